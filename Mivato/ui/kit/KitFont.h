#pragma once
// The system font at a fixed size and weight. Sizes are in points of the
// design, which the kit maps one to one onto device-independent pixels.
#include <QFont>

namespace mivato {
QFont kitFont(int size, QFont::Weight weight = QFont::Normal);
QFont kitMonospacedFont(int size, QFont::Weight weight = QFont::Normal);
} // namespace mivato
