#pragma once
// How registering the bridge in one AI client ended.
#include <QString>

namespace mivato {
struct MCPInstallOutcome {
    enum class Kind {
        failed, // nothing was registered; `message` says why
        installedViaCLI, // the client's tool registered it
        installedViaFallbackEdit, // no tool; the configuration file was edited
        openedDesktopInstaller, // the extension bundle was handed to the desktop
    };
    Kind kind = Kind::failed;
    QString message;
    friend bool operator==(const MCPInstallOutcome&, const MCPInstallOutcome&) = default;
};
} // namespace mivato
