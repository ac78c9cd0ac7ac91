/*
 * Brings the socket server in line with the stored preference. update() reads the preference and
 * then stops, keeps or builds the server; setMCPEnabled() stores the new value first, because
 * update() looks only at the preference.
 */
#include "mcp/MCPServerSwitch.h"

#include "base/Log.h"
#include "mcp/MCPRequestDispatch.h"
#include "platform/net/SocketServerError.h"

namespace mivato {

MCPServerSwitch::MCPServerSwitch(AppPreferences preferences, std::optional<QString> socketFolder,
    std::shared_ptr<MCPToolServiceBox> box, std::string expectedPeerExecutable)
    : preferences_(preferences)
    , socketFolder_(std::move(socketFolder))
    , box_(std::move(box))
    , expectedPeerExecutable_(std::move(expectedPeerExecutable))
{
}

void MCPServerSwitch::update()
{
    if (!preferences_.mcpEnabled()) {
        if (server_)
            server_->stop();
        server_.reset();
        return;
    }
    if (server_)
        return;
    if (!socketFolder_) {
        const QString message = QStringLiteral("mcp socket not started: the socket directory is unavailable");
        qCCritical(log::environment).noquote() << message;
        lastStartError_ = message;
        return;
    }
    // Without a tool service there is nothing to serve: no error is recorded, and a later update()
    // tries again.
    if (!box_ || !box_->toolService)
        return;
    // Held in a local until start() has returned, so a failed start leaves server_ null and the
    // next update() does not take it for running.
    auto server = std::make_unique<MCPSocketServer>(
        *socketFolder_, MCPRequestDispatch::handlerFor(box_), expectedPeerExecutable_);
    try {
        server->start();
    } catch (const SocketServerError& error) {
        qCCritical(log::environment).noquote() << "mcp socket failed to start: " + error.localizedDescription();
        lastStartError_ = error.localizedDescription();
        return;
    }
    lastStartError_.reset();
    server_ = std::move(server);
}

void MCPServerSwitch::setMCPEnabled(bool enabled)
{
    preferences_.setMCPEnabled(enabled);
    update();
}

} // namespace mivato
