#pragma once
#include "MCPCancellationRegistry.h"
#include "MCPClientInfo.h"
#include "MCPIncoming.h"
#include "MCPLineWriter.h"
#include "MCPOutputQueue.h"
#include "MCPRequestID.h"
#include "MCPSocketClient.h"
#include "MCPValue.h"

#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>

namespace mivato {

// Carries "tools/call" requests and "notifications/cancelled" notifications to
// the application and turns what comes back into MCP messages. Each call runs
// on a thread of its own; the registry is shared under one lock.
class MCPCallProxy : public std::enable_shared_from_this<MCPCallProxy> {
public:
    struct CallIdentity {
        MCPRequestID requestID; // echoed back in the response, in its own kind
        std::string wireID; // the call's id on the socket
        std::string externalKey; // the request id as text: 7 and "7" are one key
    };

    // Calls at once, from start until their response is written or dropped.
    static constexpr std::ptrdiff_t maxCallsInFlight = 64;

    MCPCallProxy(std::shared_ptr<const MCPSocketClient> socketClient, MCPLineWriter& writer);

    // Starts a call (or answers −32602 when it names no tool) or handles a
    // cancellation, and returns without waiting for any call to finish, except
    // for a free place when maxCallsInFlight calls run: a client that floods
    // calls and reads nothing then stalls on its own input.
    void forward(const MCPIncoming& incoming, const MCPClientInfo& clientInfo);

private:
    void startToolCall(const MCPRequestID& id, const std::optional<MCPValue>& params, const MCPClientInfo& clientInfo);
    void cancel(const std::optional<MCPValue>& params);
    static void runCall(const std::weak_ptr<MCPCallProxy>& proxy, const CallIdentity& identity, const std::string& tool,
        const MCPValue& arguments, const MCPClientInfo& clientInfo);
    void deliverProgress(const MCPWireProgress& progress);
    // Queues the call's response unless the client cancelled it, then forgets
    // the call.
    void finishCall(const CallIdentity& identity, std::optional<std::string> encodedResponse);

    const std::shared_ptr<const MCPSocketClient> socketClient_;
    MCPLineWriter& writer_;
    MCPOutputQueue output_;
    // Shared with the output thread, which frees a place once a response is out.
    std::shared_ptr<std::counting_semaphore<maxCallsInFlight>> callPlaces_;
    std::mutex mutex_;
    MCPCancellationRegistry registry_;
};

} // namespace mivato
