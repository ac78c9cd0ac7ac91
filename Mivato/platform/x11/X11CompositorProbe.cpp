/*
 * Opens a connection for this one question and asks whether any window owns the compositing
 * manager's selection on the default screen.
 */
#include "platform/x11/X11CompositorProbe.h"

#include <QByteArray>
#include <cstdlib>
#include <xcb/xcb.h>

namespace mivato {
bool x11CompositorPresent(const QString& displayName)
{
    const QByteArray name = displayName.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(displayName.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    // The selection is named after the screen, so display `:0.1` gives number 1 and the name
    // `_NET_WM_CM_S1`.
    const QByteArray atomName = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, std::uint16_t(atomName.size()), atomName.constData()), nullptr);
    bool present = false;
    // only_if_exists: no atom means no manager ever claimed it.
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner
            = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        // A failed reply counts as no compositor.
        present = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    xcb_disconnect(c);
    return present;
}
} // namespace mivato
