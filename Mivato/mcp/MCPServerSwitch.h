#pragma once
// Keeps the MCP socket server running exactly while the user's MCP switch
// ("mcpEnabled") is on. At most one server exists; switching off stops it
// and removes the socket, switching on again builds a new one.
//
//     MCPServerSwitch mcpSwitch(preferences, socketFolder, box, helperPath);
//     mcpSwitch.update();               // at launch
//     mcpSwitch.setMCPEnabled(false);   // from the MCP screen
//
// A failed start is logged and kept in lastStartError() for the screen; it
// is retried at the next update. Main thread only.
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolServiceBox.h"
#include "settings/AppPreferences.h"

#include <QString>
#include <memory>
#include <optional>

namespace mivato {
class MCPServerSwitch {
public:
    // `socketFolder` absent: the data folder could not be named.
    MCPServerSwitch(AppPreferences preferences, std::optional<QString> socketFolder,
        std::shared_ptr<MCPToolServiceBox> box, std::string expectedPeerExecutable);

    void update();
    void setMCPEnabled(bool enabled);

    const MCPSocketServer* server() const { return server_.get(); }
    const std::optional<QString>& lastStartError() const { return lastStartError_; }

private:
    AppPreferences preferences_;
    std::optional<QString> socketFolder_;
    std::shared_ptr<MCPToolServiceBox> box_;
    std::string expectedPeerExecutable_;
    std::unique_ptr<MCPSocketServer> server_;
    std::optional<QString> lastStartError_;
};
} // namespace mivato
