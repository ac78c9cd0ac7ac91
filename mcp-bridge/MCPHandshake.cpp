/*
 * Runs the bridge's request loop: a reader thread supplies the lines of standard input, each line
 * is parsed and routed, and the route decides whether a reply is written here, the message goes to
 * the call proxy, or nothing happens. Replies made here go out on the loop's own thread through
 * the process-wide writer. The proxy is built once, before the first line is taken; if that fails
 * with a connect error, the loop still runs and answers forwarded requests with that stored error.
 */
#include "MCPHandshake.h"

#include "MCPBridgeLog.h"
#include "MCPDispatchLogic.h"
#include "MCPHelperRoute.h"
#include "MCPIncoming.h"
#include "MCPJSONEncoder.h"
#include "MCPStdio.h"
#include "common/MCPYouTubeAvailability.h"

#include <unistd.h>

namespace mivato::MCPHandshake {

namespace {

template <typename Message> void writeMessage(const Message& message)
{
    // Only the encoding is guarded: a message that cannot be encoded costs its own reply and
    // leaves a log line, and the loop goes on to the next input line.
    std::string line;
    try {
        line = mcpJSONEncoder().encode(message);
    } catch (...) {
        MCPBridgeLog::warning("reply dropped: " + std::string(MCPBridgeLog::describeCurrentException()));
        return;
    }
    MCPStdio::stdoutWriter().writeLine(line);
}

template <class... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

bool includeYouTube()
{
    static const bool value = MCPYouTubeAvailability::isAvailable;
    return value;
}

std::variant<std::shared_ptr<MCPCallProxy>, MCPConnectError> makeCallProxy()
{
    // Building the client checks the socket path but does not connect, so an application that is
    // not running is no failure at this point. Only MCPConnectError becomes a value; other
    // exceptions leave the function.
    try {
        auto client = std::make_shared<const MCPSocketClient>(
            MCPSocketClient::defaultDataHome(), MCPAppLauncher::forRunningBridge());
        return std::make_shared<MCPCallProxy>(std::move(client), MCPStdio::stdoutWriter());
    } catch (const MCPConnectError& error) {
        return error;
    }
}

void runRequestLoop()
{
    const auto proxy = makeCallProxy();
    MCPClientInfo clientInfo { unknownClientName, std::nullopt };
    const auto lines = MCPStdio::lineStream(STDIN_FILENO);
    while (const auto line = lines->next()) {
        const MCPIncoming incoming = MCPIncoming::parse(*line);
        // Done before the message is routed, so calls forwarded from here on carry the announced
        // client. An initialize without readable client info leaves the earlier value in place.
        if (const auto* request = incoming.request(); request && request->method == "initialize")
            if (auto announced = MCPDispatchLogic::clientInfo(*request))
                clientInfo = std::move(*announced);
        std::visit(Overloaded {
                       [](const MCPHelperRoute::Reply& reply) { writeMessage(reply.response); },
                       [](const MCPHelperRoute::ReplyWithoutID& reply) {
                           writeMessage(MCPDispatchLogic::errorLineWithoutID(reply.error));
                       },
                       [&](const MCPHelperRoute::ForwardToApplication& forward) {
                           if (const auto* built = std::get_if<std::shared_ptr<MCPCallProxy>>(&proxy)) {
                               (*built)->forward(forward.incoming, clientInfo);
                           } else if (const auto* request = forward.incoming.request()) {
                               // Reached only when the message is a request: without a proxy, a
                               // forwarded message of another kind has no id to answer under and
                               // is passed over.
                               const auto& failure = std::get<MCPConnectError>(proxy);
                               writeMessage(
                                   MCPResponse::error(request->id, MCPError::internalError(failure.description())));
                           }
                       },
                       [](const MCPHelperRoute::Ignore&) {},
                   },
            MCPHelperRoute::route(incoming, includeYouTube()).value);
    }
}

} // namespace mivato::MCPHandshake
