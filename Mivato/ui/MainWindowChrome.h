#pragma once
// Takes maximising and full screen away from the main window, whose width is
// fixed: the window asks the window manager for no maximise button and no
// full-screen button. The window manager may rewrite a window's hints when it
// first maps it, so `attach` applies the hints at once and once more on the
// next turn of the event loop (only while the window still exists).
//
//     MainWindowChrome::attach(window);   // before or after the window is shown
//
// GUI thread only.
class QWidget;

namespace mivato::MainWindowChrome {
// Clears the maximise and full-screen hints and keeps every other hint; a
// window shown before keeps being shown.
void apply(QWidget* window);
void attach(QWidget* window);
} // namespace mivato::MainWindowChrome
