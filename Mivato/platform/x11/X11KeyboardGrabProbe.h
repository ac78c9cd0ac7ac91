#pragma once
// Tells whether another X client holds an active keyboard grab (a password
// prompt, a screen locker, a remote-desktop viewer): while it does, every key
// goes to that client alone. The probe asks the server to grab the keyboard
// for an unmapped window of our own. The server checks for a foreign grab
// before it checks viewability, so it answers AlreadyGrabbed under a foreign
// grab and GrabNotViewable otherwise; the probe itself never takes the
// keyboard or moves the focus. X does not name a grab's holder.
//
// The server answers AlreadyGrabbed only for another client's grab, so a
// probe on the connection that holds the shortcut grabs does not count a
// shortcut key being held (an activated passive grab) as foreign; the
// shortcut source probes on its own connection for that reason. Likewise a
// popup of the application's own (a menu, a combo box's list, a tray menu
// drawn by us) grabs the keyboard on the application's connection: asked on
// that connection, the server does not answer AlreadyGrabbed for it, so a grab
// seen on both connections is neither of ours.
//
//     X11KeyboardGrabProbe probe;           // $DISPLAY; or X11KeyboardGrabProbe(":7")
//     bool held = probe.isForeignGrabActive();
//
// Thread rule: GUI thread only.
#include <QString>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace mivato {
class X11KeyboardGrabProbe {
public:
    explicit X11KeyboardGrabProbe(QString displayName = {});
    ~X11KeyboardGrabProbe();
    X11KeyboardGrabProbe(const X11KeyboardGrabProbe&) = delete;
    X11KeyboardGrabProbe& operator=(const X11KeyboardGrabProbe&) = delete;

    // False without a display.
    bool isForeignGrabActive();

    // The probe on a connection of the caller's, with an unmapped window of
    // that connection.
    static bool isForeignGrabActive(xcb_connection_t* connection, std::uint32_t unmappedWindow);

    // The probe on a working connection of someone else's (the application's),
    // with a window made for the question and destroyed after it.
    static bool isForeignGrabActive(xcb_connection_t* connection);

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
