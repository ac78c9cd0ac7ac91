#include "platform/desktop/DesktopInputBackends.h"

#include "base/Log.h"
#include "platform/desktop/PortalHotkeySource.h"
#include "platform/desktop/WlCopyClipboard.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"

namespace mivato {
DesktopInputBackend chooseDesktopInputBackend(const DesktopSessionFacts& facts)
{
    const bool wayland = !facts.waylandDisplay.isEmpty()
        && facts.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    return wayland && facts.portalsOffered ? DesktopInputBackend::portal : DesktopInputBackend::x11;
}

DesktopSessionFacts currentDesktopSessionFacts()
{
    DesktopSessionFacts facts;
    facts.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    facts.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    if (!facts.waylandDisplay.isEmpty()
        && facts.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0) {
        facts.portalsOffered = PortalHotkeySource::portalsOffered();
        if (!facts.portalsOffered)
            qCCritical(log::hotkey).noquote() << QStringLiteral(
                "this Wayland desktop offers no global-shortcuts or remote-desktop portal — shortcuts and paste "
                "work only in X11 windows");
    }
    return facts;
}

DesktopInputBackends makeDesktopInputBackends(const std::function<std::unique_ptr<HotkeyEventSource>()>& hotkeySource)
{
    DesktopInputBackends backends;
    backends.kind = chooseDesktopInputBackend(currentDesktopSessionFacts());
    if (backends.kind == DesktopInputBackend::portal) {
        backends.hotkeySource = hotkeySource ? hotkeySource() : std::make_unique<PortalHotkeySource>();
        backends.clipboard = std::make_unique<WlCopyClipboard>();
    } else {
        backends.hotkeySource = hotkeySource ? hotkeySource() : std::make_unique<X11HotkeySource>();
        backends.clipboard = std::make_unique<X11Clipboard>();
    }
    return backends;
}
} // namespace mivato
