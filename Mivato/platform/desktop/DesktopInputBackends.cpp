/*
 * Reads the session's environment, asks for the portals where that makes sense, and builds a
 * matching pair of hotkey source and clipboard. The choice depends on the gathered facts alone,
 * and these are read afresh on each call. Only a Wayland session with both portals gets the portal
 * pair; any other mix gets the X11 pair.
 */
#include "platform/desktop/DesktopInputBackends.h"

#include "base/Log.h"
#include "platform/wayland/PortalHotkeySource.h"
#include "platform/wayland/PortalKeyTable.h"
#include "platform/wayland/WlCopyClipboard.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"

#include <QGuiApplication>

namespace mivato {
namespace {
// The connection Qt draws our windows on, where it grabs the keyboard for our
// own menus and lists; none when Qt does not draw through X11.
xcb_connection_t* applicationX11Connection()
{
    // Null before the application object exists, and also when Qt runs on another platform plugin
    // such as Wayland.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
} // namespace

bool DesktopSessionFacts::isWayland() const
{
    // Both signs are needed: WAYLAND_DISPLAY set to wayland-0 with a session type of x11 is not
    // Wayland.
    return !waylandDisplay.isEmpty() && sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

QString inexpressibleTriggersNote(DesktopInputBackend backend)
{
    return backend == DesktopInputBackend::portal ? PortalKeyTable::inexpressibleTriggersNote() : QString();
}

DesktopInputBackend chooseDesktopInputBackend(const DesktopSessionFacts& facts)
{
    // One portal is not enough: shortcuts offered without remote desktop still gives x11.
    return facts.isWayland() && facts.portalsOffered() ? DesktopInputBackend::portal : DesktopInputBackend::x11;
}

DesktopSessionFacts currentDesktopSessionFacts()
{
    DesktopSessionFacts facts;
    facts.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    facts.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    // This test reads just the two strings set above, so it can come before the portal flags,
    // which stay false outside Wayland.
    if (facts.isWayland()) {
        facts.shortcutsPortal = PortalHotkeySource::shortcutsPortalOffered();
        facts.remoteDesktopPortal = PortalHotkeySource::remoteDesktopPortalOffered();
        // With both portals missing, the message names GlobalShortcuts only.
        if (!facts.portalsOffered())
            qCCritical(log::hotkey).noquote()
                << QStringLiteral("this Wayland desktop offers no %1 portal — shortcuts and paste work only in X11 "
                                  "(XWayland) windows")
                       .arg(!facts.shortcutsPortal ? QStringLiteral("GlobalShortcuts (GNOME 43 has none)")
                                                   : QStringLiteral("RemoteDesktop"));
    }
    return facts;
}

DesktopInputBackends makeDesktopInputBackends(const std::function<std::unique_ptr<HotkeyEventSource>()>& hotkeySource)
{
    DesktopInputBackends backends;
    backends.kind = chooseDesktopInputBackend(currentDesktopSessionFacts());
    if (backends.kind == DesktopInputBackend::portal) {
        // A given maker replaces the source alone; the clipboard still follows the chosen kind.
        backends.hotkeySource = hotkeySource ? hotkeySource() : std::make_unique<PortalHotkeySource>();
        backends.clipboard = std::make_unique<WlCopyClipboard>();
    } else {
        backends.hotkeySource
            = hotkeySource ? hotkeySource() : std::make_unique<X11HotkeySource>(QString(), applicationX11Connection);
        backends.clipboard = std::make_unique<X11Clipboard>();
    }
    return backends;
}
} // namespace mivato
