#include "mcp/MCPSocketServer.h"

#include "base/Log.h"
#include "mcp/MCPActiveCallRegistry.h"

#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireError.h"
#include "MCPWireFraming.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"
#include "MCPWireVersionLogic.h"
#include "MivatoMCPKit.h"

#include <vector>

namespace mivato {
namespace {
constexpr std::size_t readSize = 65'536;

bool writeFrame(UnixSocketConnection& connection, const MCPWireOutboundFrame& frame)
{
    return connection.write(MCPWireFraming::encode(mcpJSONEncoder().encode(frame)));
}

// Waits for the call and writes what it produces. A write to a peer that went
// away fails quietly; the call still runs to its end.
void runCall(UnixSocketConnection& connection, MCPActiveCallRegistry& calls,
    const MCPSocketServer::RequestHandler& handler, const MCPWireRequest& request)
{
    const std::string id = request.requestID;
    auto slot = std::make_shared<MCPCallSlot>();
    calls.registerCancelHandler(id, [slot] { slot->cancel(); });
    handler(request, slot);
    bool peerGone = false;
    for (;;) {
        MCPCallSlot::Event event = slot->next();
        if (const auto* progress = std::get_if<MCPWireProgress>(&event)) {
            if (!peerGone && !calls.isCancelled(id))
                peerGone = !writeFrame(connection, { *progress });
            continue;
        }
        const bool cancelled = calls.isCancelled(id);
        calls.finish(id);
        if (!cancelled && !peerGone)
            writeFrame(connection, { std::get<MCPWireResponse>(event) });
        return;
    }
}

void serveConnection(
    UnixSocketConnection& connection, MCPActiveCallRegistry& calls, const MCPSocketServer::RequestHandler& handler)
{
    std::vector<char> buffer(readSize);
    std::string pending;
    for (;;) {
        std::optional<MCPWireFraming::Frame> frame;
        try {
            frame = MCPWireFraming::decode(pending);
        } catch (const MCPWireError& error) {
            qCCritical(log::mcpSocket).noquote()
                << QStringLiteral("closing mcp connection after framing error: frameTooLarge(declared: %1, limit: %2)")
                       .arg(error.declared())
                       .arg(error.limit());
            return;
        }
        if (!frame) {
            const std::size_t got = connection.read(buffer.data(), buffer.size());
            if (got == 0)
                return;
            pending.append(buffer.data(), got);
            continue;
        }
        pending = std::move(frame->remainder);

        std::optional<MCPWireInboundFrame> inbound;
        try {
            inbound = mcpJSONDecoder().decode<MCPWireInboundFrame>(frame->payload);
        } catch (...) {
            return; // not ours to answer
        }
        if (const auto* cancellation = inbound->cancellation()) {
            if (cancellation->protocolVersion == MivatoMCPKit::wireProtocolVersion) {
                if (auto cancel = calls.cancel(cancellation->requestID))
                    (*cancel)();
            }
            return; // one cancellation per connection
        }
        const MCPWireRequest& request = *inbound->request();
        try {
            MCPWireVersionLogic::check(request.protocolVersion, MivatoMCPKit::wireProtocolVersion);
        } catch (const MCPWireError& error) {
            writeFrame(connection, { MCPWireResponse::error(request.requestID, error) });
            return;
        }
        runCall(connection, calls, handler, request);
    }
}
} // namespace

MCPSocketServer::MCPSocketServer(QString socketFolder, RequestHandler handler, std::string expectedPeerExecutable)
    : calls_(std::make_shared<MCPActiveCallRegistry>())
{
    // Connection threads may outlive this object; they own what they use.
    auto calls = calls_;
    auto onConnection = [calls, handler = std::move(handler)](std::shared_ptr<UnixSocketConnection> connection) {
        serveConnection(*connection, *calls, handler);
    };
    auto onRejection = [](const PeerVerificationError& error) {
        qCCritical(log::mcpSocket).noquote() << "rejected mcp socket peer: " + error.localizedDescription();
    };
    server_ = std::make_unique<UnixSocketServer>(
        UnixSocketServer::Options { std::move(socketFolder), "mcp.sock", std::move(expectedPeerExecutable) },
        std::move(onConnection), std::move(onRejection));
}

MCPSocketServer::~MCPSocketServer() = default;

void MCPSocketServer::start()
{
    server_->start();
    qCInfo(log::mcpSocket).noquote() << "mcp socket listening at " + server_->socketPath();
}

void MCPSocketServer::stop()
{
    server_->stop();
}

QString MCPSocketServer::socketPath() const
{
    return server_->socketPath();
}

bool MCPSocketServer::isListening() const
{
    return server_->isListening();
}

} // namespace mivato
