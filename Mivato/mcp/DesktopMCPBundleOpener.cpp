#include "mcp/DesktopMCPBundleOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace mivato {
bool DesktopMCPBundleOpener::open(const QString& bundlePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(bundlePath));
}
} // namespace mivato
