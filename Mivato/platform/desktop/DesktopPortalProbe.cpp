/*
 * Takes an ordinary reply to a version query as yes; an error, no bus or no answer within 5000 ms
 * means no.
 */
#include "platform/desktop/DesktopPortalProbe.h"

#include "platform/desktop/DesktopPortal.h"

#include <QDBusConnection>

namespace mivato::DesktopPortalProbe {
bool offers(const QString& interface)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected()
        && bus.call(DesktopPortal::versionQuery(interface), QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}
} // namespace mivato::DesktopPortalProbe
