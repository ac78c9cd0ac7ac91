#include "platform/wayland/PortalSessionTeardown.h"

#include "platform/wayland/DesktopPortal.h"
#include "platform/wayland/RemoteDesktopPortal.h"

#include <QDBusConnection>

namespace mivato::PortalSessionTeardown {
void finish(const QString& keyboardSession, const std::vector<std::pair<std::uint32_t, bool>>& keys,
    const QStringList& sessions)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!keyboardSession.isEmpty())
        for (const auto& [evdevCode, pressed] : keys)
            bus.call(RemoteDesktopPortal::keyMessage(keyboardSession, evdevCode, pressed), QDBus::Block, 1000);
    // KDE's backend may hold a closed session a moment longer; the next
    // source's start waits for that (KdePortalQuirks::releaseSession), so
    // the teardown does not.
    for (const QString& handle : sessions)
        if (!handle.isEmpty())
            bus.call(DesktopPortal::closeMessage(handle), QDBus::Block, 2000);
}
} // namespace mivato::PortalSessionTeardown
