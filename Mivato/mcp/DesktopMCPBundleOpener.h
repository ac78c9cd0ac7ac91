#pragma once
// Opens the bundle with the desktop's default application for its type.
// Main thread (it may talk to the session bus or start a launcher).
#include "mcp/MCPDesktopBundleOpening.h"

namespace mivato {
class DesktopMCPBundleOpener : public MCPDesktopBundleOpening {
public:
    bool open(const QString& bundlePath) override;
};
} // namespace mivato
