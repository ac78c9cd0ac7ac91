/*
 * Asks the server for a keyboard grab that cannot succeed and reads the answer from the way it is
 * refused. The calls all end in the overload that takes a connection and a window: the member call
 * passes the long-lived pair made by the constructor, while the one-argument call makes a window
 * for a single question. Each question waits for the server's reply.
 */
#include "platform/x11/X11KeyboardGrabProbe.h"

#include <QByteArray>
#include <cstdlib>
#include <xcb/xcb.h>

namespace mivato {
namespace {
// Never mapped: a grab on it can only fail.
xcb_window_t createUnmappedWindow(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}
} // namespace

struct X11KeyboardGrabProbe::State {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    ~State()
    {
        // Closing the connection makes the server destroy the window too, so the window needs no
        // request of its own.
        if (c)
            xcb_disconnect(c);
    }
};

X11KeyboardGrabProbe::X11KeyboardGrabProbe(QString displayName)
    : state_(std::make_unique<State>())
{
    const QByteArray name = displayName.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(displayName.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even on failure, and it must still be released. state_->c
        // stays null, so the destructor does not release it again and isForeignGrabActive()
        // answers false.
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    state_->c = c;
    state_->window = createUnmappedWindow(c, screens.data->root);
    xcb_flush(c);
}

X11KeyboardGrabProbe::~X11KeyboardGrabProbe() = default;

bool X11KeyboardGrabProbe::isForeignGrabActive()
{
    State& s = *state_;
    if (!s.c || xcb_connection_has_error(s.c))
        return false;
    return isForeignGrabActive(s.c, s.window);
}

bool X11KeyboardGrabProbe::isForeignGrabActive(xcb_connection_t* c, std::uint32_t unmappedWindow)
{
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c,
        xcb_grab_keyboard(c, 0, unmappedWindow, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    // Without a reply, as after a lost connection, the status becomes NotViewable, which reads as
    // no foreign grab.
    const std::uint8_t status = reply ? reply->status : std::uint8_t(XCB_GRAB_STATUS_NOT_VIEWABLE);
    std::free(reply);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        // Cannot happen for an unmapped window; let go at once if it ever does.
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
    return status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

bool X11KeyboardGrabProbe::isForeignGrabActive(xcb_connection_t* c)
{
    // Every screen's root would do as the parent; the first one is always there.
    const xcb_window_t window = createUnmappedWindow(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
    const bool active = isForeignGrabActive(c, window);
    xcb_destroy_window(c, window);
    xcb_flush(c);
    return active;
}
} // namespace mivato
