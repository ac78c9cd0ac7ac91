#pragma once
// Hands the Claude Desktop extension bundle to the application the desktop
// registers for it.
#include <QString>

namespace mivato {
class MCPDesktopBundleOpening {
public:
    virtual ~MCPDesktopBundleOpening() = default;
    // False when the desktop found nothing to open it with.
    virtual bool open(const QString& bundlePath) = 0;
};
} // namespace mivato
