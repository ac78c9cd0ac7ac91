/*
 * Passes the URL to Qt's desktop services and returns their answer.
 */
#include "platform/desktop/DefaultApplication.h"

#include <QDesktopServices>

namespace mivato {
bool openInDefaultApplication(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
} // namespace mivato
