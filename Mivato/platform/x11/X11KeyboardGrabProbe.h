#pragma once
// Tells whether another X client holds an active keyboard grab (a password
// prompt, a screen locker, a remote-desktop viewer): while it does, every key
// goes to that client alone. The probe asks the server to grab the keyboard
// for an unmapped window of our own. The server checks for a foreign grab
// before it checks viewability, so it answers AlreadyGrabbed under a foreign
// grab and GrabNotViewable otherwise; the probe itself never takes the
// keyboard or moves the focus. X does not name a grab's holder.
//
//     X11KeyboardGrabProbe probe;           // $DISPLAY; or X11KeyboardGrabProbe(":7")
//     bool held = probe.isForeignGrabActive();
//
// Thread rule: GUI thread only.
#include <QString>
#include <memory>

namespace mivato {
class X11KeyboardGrabProbe {
public:
    explicit X11KeyboardGrabProbe(QString displayName = {});
    ~X11KeyboardGrabProbe();
    X11KeyboardGrabProbe(const X11KeyboardGrabProbe&) = delete;
    X11KeyboardGrabProbe& operator=(const X11KeyboardGrabProbe&) = delete;

    // False without a display.
    bool isForeignGrabActive();

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
