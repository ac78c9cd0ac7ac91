#pragma once
// Whether the interface avoids see-through fills. Linux desktops offer no
// such accessibility setting, so this is one value for the whole process,
// off until someone sets it. Blocks and badges read it at paint time.
// Any thread may read it; set it on the GUI thread (setting repaints every widget).

namespace mivato {
bool reduceTransparency();
void setReduceTransparency(bool on);
} // namespace mivato
