#include "platform/wayland/PortalSessionTeardown.h"

#include "platform/wayland/DesktopPortal.h"
#include "platform/wayland/KdePortalQuirks.h"
#include "platform/wayland/RemoteDesktopPortal.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QThread>

namespace mivato::PortalSessionTeardown {
void finish(const QString& keyboardSession, const std::vector<std::pair<std::uint32_t, bool>>& keys,
    const QStringList& sessions)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!keyboardSession.isEmpty())
        for (const auto& [evdevCode, pressed] : keys)
            bus.call(RemoteDesktopPortal::keyMessage(keyboardSession, evdevCode, pressed), QDBus::Block, 1000);
    for (const QString& handle : sessions) {
        if (handle.isEmpty())
            continue;
        bus.call(DesktopPortal::closeMessage(handle), QDBus::Block, 2000);
        const QDeadlineTimer deadline(KdePortalQuirks::releaseWait);
        while (!deadline.hasExpired()
            && bus.call(KdePortalQuirks::backendProbeMessage(handle), QDBus::Block, 500).type()
                == QDBusMessage::ReplyMessage)
            QThread::msleep(KdePortalQuirks::releaseProbeInterval.count());
    }
}
} // namespace mivato::PortalSessionTeardown
