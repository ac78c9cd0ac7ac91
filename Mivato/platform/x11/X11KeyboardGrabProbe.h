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
// shortcut source probes on its own connection for that reason.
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

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
