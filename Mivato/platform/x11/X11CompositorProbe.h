#pragma once
// Tells whether a compositing manager runs on the display: the one that does
// owns the selection _NET_WM_CM_S<screen>. Without one, a translucent window
// shows black where it should be see-through, so translucent surfaces fall
// back to opaque ones.
//
//     const bool translucentOK = x11CompositorPresent();   // $DISPLAY; or x11CompositorPresent(":7")
//
// Thread rule: any thread; each call opens and closes its own connection.
#include <QString>

namespace mivato {
// False without a display.
bool x11CompositorPresent(const QString& displayName = {});
} // namespace mivato
