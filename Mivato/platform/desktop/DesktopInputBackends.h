#pragma once
// Which desktop the shortcuts and the paste talk to, decided once at start:
// an X11 display keeps the X11 backends (XWayland included); a Wayland session
// whose desktop offers the GlobalShortcuts and RemoteDesktop portals uses the
// portal backends. Everything above gets the same two interfaces either way.
//
//     auto backends = makeDesktopInputBackends();
//     EventTapHotkeyMonitor monitor(bindings, std::move(backends.hotkeySource));
//     ClipboardPasteDelivery delivery(*backends.clipboard, monitor);
//
// Thread rule: GUI thread (the portal question goes over the session bus).
#include "platform/input/HotkeyEventSource.h"
#include "platform/input/PasteClipboard.h"

#include <QString>
#include <functional>
#include <memory>

namespace mivato {
enum class DesktopInputBackend { x11, portal };

struct DesktopSessionFacts {
    QString waylandDisplay; // $WAYLAND_DISPLAY
    QString sessionType; // $XDG_SESSION_TYPE
    bool shortcutsPortal = false; // GlobalShortcuts
    bool remoteDesktopPortal = false; // RemoteDesktop

    bool isWayland() const;
    bool portalsOffered() const { return shortcutsPortal && remoteDesktopPortal; }
};

// The choice itself, on the facts alone.
DesktopInputBackend chooseDesktopInputBackend(const DesktopSessionFacts& facts);

// The facts of this process's session; the portals are asked only in a
// Wayland session.
DesktopSessionFacts currentDesktopSessionFacts();

struct DesktopInputBackends {
    DesktopInputBackend kind = DesktopInputBackend::x11;
    std::unique_ptr<HotkeyEventSource> hotkeySource;
    std::unique_ptr<PasteClipboard> clipboard;
};

// The shortcut settings' note on what this backend cannot bind, in the
// interface language; empty for X11, which binds every trigger.
QString inexpressibleTriggersNote(DesktopInputBackend backend);

// Both backends of the current session. A given `hotkeySource` maker (tests)
// replaces the source of the chosen kind.
DesktopInputBackends makeDesktopInputBackends(
    const std::function<std::unique_ptr<HotkeyEventSource>()>& hotkeySource = {});
} // namespace mivato
