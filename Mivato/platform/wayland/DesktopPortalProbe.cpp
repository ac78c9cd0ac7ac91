/*
 * Sends one blocking version query over the session bus and counts only a normal reply, not an
 * error or a timeout, as an offer.
 */
#include "platform/wayland/DesktopPortalProbe.h"

#include "platform/wayland/DesktopPortal.h"

#include <QDBusConnection>

namespace mivato::DesktopPortalProbe {
bool offers(const QString& interface)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected()
        && bus.call(DesktopPortal::versionQuery(interface), QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}
} // namespace mivato::DesktopPortalProbe
