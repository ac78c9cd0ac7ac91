#include "mcp/MCPSocketServer.h"

#include "base/Localized.h"
#include "base/Log.h"
#include "base/LogThrottle.h"
#include "mcp/MCPActiveCallRegistry.h"
#include "mcp/MCPFrameReader.h"
#include "platform/files/HeapTrim.h"

#include "MCPDecodingError.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireError.h"
#include "MCPWireFraming.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"
#include "MCPWireVersionLogic.h"
#include "MivatoMCPKit.h"

namespace mivato {
namespace {
using namespace std::chrono_literals;

// How often a connection waiting for its call looks whether the peer is still there.
constexpr auto hangUpCheck = 50ms;
// Frames at least this large leave enough freed memory behind to hand back.
constexpr std::size_t largeFrame = 1024 * 1024;

bool writeFrame(UnixSocketConnection& connection, const MCPWireOutboundFrame& frame)
{
    return connection.write(MCPWireFraming::encode(mcpJSONEncoder().encode(frame)));
}

QString heldBackNote(int heldBack)
{
    return heldBack ? QStringLiteral(" (%1 more since the last such line)").arg(heldBack) : QString();
}

// Waits for the call and writes what it produces. When the peer hangs up the
// call is cancelled: nobody is left to read its answer. False then.
bool runCall(UnixSocketConnection& connection, MCPActiveCallRegistry& calls,
    const MCPSocketServer::RequestHandler& handler, const MCPWireRequest& request)
{
    const std::string id = request.requestID;
    auto slot = std::make_shared<MCPCallSlot>();
    calls.registerCancelHandler(id, [slot] { slot->cancel(); });
    handler(request, slot);
    bool peerGone = false;
    auto lastLook = std::chrono::steady_clock::now();
    for (;;) {
        std::optional<MCPCallSlot::Event> event = slot->next(hangUpCheck);
        // Progress may keep coming; the look happens all the same.
        if (const auto now = std::chrono::steady_clock::now(); !event || now - lastLook >= hangUpCheck) {
            lastLook = now;
            if (peerGone || connection.peerHungUp(0ms)) {
                slot->cancel();
                calls.finish(id);
                return false;
            }
        }
        if (!event)
            continue;
        if (const auto* progress = std::get_if<MCPWireProgress>(&*event)) {
            if (!peerGone && !calls.isCancelled(id))
                peerGone = !writeFrame(connection, { *progress });
            continue;
        }
        const bool cancelled = calls.isCancelled(id);
        calls.finish(id);
        if (!cancelled && !peerGone)
            peerGone = !writeFrame(connection, { std::get<MCPWireResponse>(*event) });
        return !peerGone;
    }
}

// Handles one frame; false when the connection is over.
bool handleFrame(UnixSocketConnection& connection, MCPActiveCallRegistry& calls,
    const MCPSocketServer::RequestHandler& handler, MCPFrameReader::Frame frame)
{
    std::optional<MCPWireInboundFrame> inbound;
    try {
        inbound = mcpJSONDecoder().decode<MCPWireInboundFrame>(frame.payload);
    } catch (const MCPDecodingError&) {
        return false; // not ours to answer; a bad frame ends its connection without a log line
    } catch (const std::exception& error) {
        qCCritical(log::mcpSocket).noquote() << "reading an mcp frame failed: " + QString::fromUtf8(error.what());
        return false;
    }
    frame = {};
    if (const auto* cancellation = inbound->cancellation()) {
        if (cancellation->protocolVersion == MivatoMCPKit::wireProtocolVersion) {
            if (auto cancel = calls.cancel(cancellation->requestID))
                (*cancel)();
        }
        return false; // one cancellation per connection
    }
    const MCPWireRequest& request = *inbound->request();
    try {
        MCPWireVersionLogic::check(request.protocolVersion, MivatoMCPKit::wireProtocolVersion);
    } catch (const MCPWireError& error) {
        writeFrame(connection, { MCPWireResponse::error(request.requestID, error) });
        return false;
    }
    // A request still queued when its peer hung up has nobody to answer.
    if (connection.peerHungUp(0ms))
        return false;
    return runCall(connection, calls, handler, request);
}

void serveConnection(UnixSocketConnection& connection, MCPActiveCallRegistry& calls, MCPBufferBudget& budget,
    std::chrono::milliseconds frameTimeout, const MCPSocketServer::RequestHandler& handler)
{
    MCPFrameReader reader(connection, budget, frameTimeout);
    for (;;) {
        connection.markWaiting();
        auto next = reader.next();
        connection.markWorking();
        if (const auto* end = std::get_if<MCPFrameReader::End>(&next)) {
            if (*end == MCPFrameReader::End::tooLarge)
                qCCritical(log::mcpSocket).noquote() << QStringLiteral(
                    "closing mcp connection after framing error: frameTooLarge(declared: %1, limit: %2)")
                                                            .arg(reader.declaredLength())
                                                            .arg(MCPWireFraming::maxFrameLength);
            else if (*end == MCPFrameReader::End::overBudget)
                qCWarning(log::mcpSocket).noquote()
                    << "closing mcp connection: no room for its frame among the bytes buffered for all connections";
            return;
        }
        auto& frame = std::get<MCPFrameReader::Frame>(next);
        const bool large = frame.payload.size() >= largeFrame;
        const bool goesOn = handleFrame(connection, calls, handler, std::move(frame));
        if (large)
            HeapTrim::releaseFreeMemory();
        if (!goesOn)
            return;
    }
}
} // namespace

MCPSocketServer::MCPSocketServer(QString socketFolder, RequestHandler handler, std::string expectedPeerExecutable)
    : MCPSocketServer(std::move(socketFolder), std::move(handler), std::move(expectedPeerExecutable), Limits {})
{
}

MCPSocketServer::MCPSocketServer(
    QString socketFolder, RequestHandler handler, std::string expectedPeerExecutable, Limits limits)
    : calls_(std::make_shared<MCPActiveCallRegistry>())
    , budget_(std::make_shared<MCPBufferBudget>(limits.bufferedBytes))
{
    // Connection threads may outlive this object; they own what they use.
    auto onConnection = [calls = calls_, budget = budget_, timeout = limits.frameTimeout, handler = std::move(handler)](
                            std::shared_ptr<UnixSocketConnection> connection) {
        serveConnection(*connection, *calls, *budget, timeout, handler);
    };
    // Any local process can knock as often as it likes; the log must not fill with it.
    auto refusals = std::make_shared<LogThrottle>(std::chrono::minutes(1));
    auto onRejection = [refusals](const PeerVerificationError& error) {
        if (const auto heldBack = refusals->admit())
            qCCritical(log::mcpSocket).noquote()
                << "rejected mcp socket peer: " + error.localizedDescription() + heldBackNote(*heldBack);
    };
    // Told rather than just cut off, the bridge can say why its call failed.
    // The frame fits the empty send buffer of a new connection: no wait.
    auto onBusy = [refusals](UnixSocketConnection& refused, int open) {
        writeFrame(refused, { MCPWireResponse::error({}, MCPWireError::busy(busyText().toStdString())) });
        if (const auto heldBack = refusals->admit())
            qCWarning(log::mcpSocket).noquote()
                << QStringLiteral("refused mcp connection: %1 connections already open").arg(open)
                    + heldBackNote(*heldBack);
    };
    server_ = std::make_unique<UnixSocketServer>(
        UnixSocketServer::Options { std::move(socketFolder), "mcp.sock", std::move(expectedPeerExecutable),
            limits.maxConnections, limits.idleLimit },
        std::move(onConnection), std::move(onRejection), std::move(onBusy));
}

MCPSocketServer::~MCPSocketServer() = default;

QString MCPSocketServer::busyText()
{
    return Localized::string("Mivato is busy with too many connections. Try again in a moment.");
}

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

int MCPSocketServer::openConnections() const
{
    return server_->openConnections();
}

std::size_t MCPSocketServer::bufferedBytes() const
{
    return budget_->used();
}

} // namespace mivato
