#pragma once
// The X11 source of global shortcuts. It watches every client's key and button
// events through a RECORD context on a connection of its own, read by a thread
// of its own; keeps bound keys and buttons from the front application with
// passive grabs on the root window; posts keys through XTEST with the grabs
// lifted; and probes held keys with QueryKeymap and held buttons with the
// XInput2 pointer query (the core pointer mask only knows buttons 1 to 5).
//
//     X11HotkeySource source;                 // $DISPLAY; or X11HotkeySource(":7")
//     source.onEvent = ...;
//     if (auto failure = source.open()) ...   // noInputAccess: no X11, or no RECORD or XTEST
//
// Key codes are translated through the current keyboard mapping, which is read
// again, and every grab made again, when the server reports a mapping change
// (xmodmap, setxkbmap, a layout switch).
//
// A keyboard grab taken on the application's own connection (Qt's, for a
// menu or a combo box's list) is ours, not another program's: the source asks
// `applicationConnection` for it at each probe, since that connection may be
// gone before the source is.
//
// Thread rule: GUI thread only (see HotkeyEventSource); the reader thread is
// internal and hands its events to the GUI thread in order.
#include "platform/input/HotkeyEventSource.h"

#include <functional>
#include <memory>

struct xcb_connection_t;

namespace mivato {
class X11HotkeySource final : public HotkeyEventSource {
public:
    // An empty display name means $DISPLAY.
    explicit X11HotkeySource(QString displayName = {}, std::function<xcb_connection_t*()> applicationConnection = {});
    ~X11HotkeySource() override;
    X11HotkeySource(const X11HotkeySource&) = delete;
    X11HotkeySource& operator=(const X11HotkeySource&) = delete;

    std::optional<OpenFailure> open() override;
    void close() override;
    bool isOpen() const override;
    bool isAlive() const override;
    void setGrabs(const std::vector<Grab>& grabs) override;
    void postKeys(const std::vector<KeyStroke>& strokes) override;
    bool areKeysHeld() override;
    bool isKeyDown(std::int64_t code) override;
    bool isButtonDown(std::int64_t number) override;
    bool isForeignKeyboardGrabActive() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
