#pragma once
// A slim vertical scroll indicator in place of the platform's bar with
// arrows: a rounded grey handle on a clear track, readable on light and dark
// alike, so it needs no repaint when the scheme changes.
//
//     makeSlimScrollBar(scrollArea->verticalScrollBar());
//
// GUI thread only.
class QScrollBar;

namespace mivato {
void makeSlimScrollBar(QScrollBar* bar);
} // namespace mivato
