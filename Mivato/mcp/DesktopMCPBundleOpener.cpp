/*
 * Turns the bundle's path into a local file URL and returns the launcher's answer unchanged.
 */
#include "mcp/DesktopMCPBundleOpener.h"

#include "platform/desktop/DefaultApplication.h"

#include <QUrl>

namespace mivato {
bool DesktopMCPBundleOpener::open(const QString& bundlePath)
{
    return openInDefaultApplication(QUrl::fromLocalFile(bundlePath));
}
} // namespace mivato
