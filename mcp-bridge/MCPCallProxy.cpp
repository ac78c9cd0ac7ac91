/*
 * Carries tool calls from the client to the application and queues the answers for output.
 * startToolCall takes a place, registers the call and starts a thread; runCall sends the request
 * over the socket and passes progress to deliverProgress, and finishCall queues or drops the
 * response. cancel marks calls in the same registry, which mutex_ guards, so that checking a call
 * and queueing its output are one step. Running calls hold the proxy weakly and stop reporting
 * once it is gone.
 */
#include "MCPCallProxy.h"

#include "MCPBridgeLog.h"
#include "MCPError.h"
#include "MCPHelperRoute.h"
#include "MCPJSONEncoder.h"
#include "MCPResponse.h"
#include "MCPWireError.h"
#include "MCPWireRequest.h"
#include "MivatoMCPKit.h"
#include "common/MCPWorkerThread.h"

#include <system_error>
#include <vector>

namespace mivato {

namespace {

// A response that cannot be written (a NaN from the application, say) is
// dropped; standard error says so.
std::optional<std::string> encoded(const MCPResponse& response)
{
    try {
        return mcpJSONEncoder().encode(response);
    } catch (...) {
        MCPBridgeLog::warning("response to request " + response.id.text()
            + " dropped: " + std::string(MCPBridgeLog::describeCurrentException()));
        return std::nullopt;
    }
}

std::string descriptionOf(const std::exception_ptr& failure)
{
    // Rethrowing is the way to get at the type behind an exception_ptr.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Mivato MCP wire error";
    }
}

MCPResponse internalError(const MCPRequestID& id, std::string message)
{
    return MCPResponse::error(id, MCPError::internalError(std::move(message)));
}

} // namespace

MCPCallProxy::MCPCallProxy(std::shared_ptr<const MCPSocketClient> socketClient, MCPLineWriter& writer)
    : socketClient_(std::move(socketClient))
    , writer_(writer)
    , output_(writer)
    , callPlaces_(std::make_shared<std::counting_semaphore<maxCallsInFlight>>(maxCallsInFlight))
{
}

void MCPCallProxy::forward(const MCPIncoming& incoming, const MCPClientInfo& clientInfo)
{
    // Other methods fall through and are ignored.
    if (const auto* request = incoming.request(); request && request->method == MCPHelperRoute::toolsCallMethod)
        startToolCall(request->id, request->params, clientInfo);
    else if (const auto* notification = incoming.notification();
             notification && notification->method == MCPHelperRoute::cancelledNotificationMethod)
        cancel(notification->params);
}

void MCPCallProxy::startToolCall(
    const MCPRequestID& id, const std::optional<MCPValue>& params, const MCPClientInfo& clientInfo)
{
    const MCPValue* name = params ? params->member("name") : nullptr;
    if (name == nullptr || name->stringValue() == nullptr) {
        // Answered directly through the writer: no place is taken and no call registered yet, so
        // finishCall would have nothing to undo.
        if (auto line = encoded(MCPResponse::error(id, MCPError::invalidParams("tools/call requires params.name"))))
            writer_.writeLine(*line);
        return;
    }
    const MCPValue* arguments = params->member("arguments");
    std::optional<MCPValue> progressToken;
    if (const MCPValue* meta = params->member("_meta"))
        if (const MCPValue* token = meta->member("progressToken"))
            progressToken = *token;

    // Waits before mutex_ is taken: finishCall needs that lock to free a place, so waiting under
    // it could block for good. With 64 places taken, the 65th call waits here until a response is
    // written or dropped.
    callPlaces_->acquire();
    CallIdentity identity { id, {}, id.text() };
    {
        const std::lock_guard lock(mutex_);
        identity.wireID = registry_.registerCall(identity.externalKey, std::move(progressToken));
    }
    try {
        // The job gets copies, because it can outlive the incoming message that name and arguments
        // point into. Absent arguments become an empty object.
        MCPWorkerThread::start("mcp-sock-client",
            [proxy = weak_from_this(), identity, tool = *name->stringValue(),
                arguments = arguments ? *arguments : MCPValue(MCPValue::Object {}),
                clientInfo] { runCall(proxy, identity, tool, arguments, clientInfo); });
    } catch (const std::system_error& error) {
        // Without a thread nothing else would end the call, so it is answered here, and its place
        // and registry entry are given back.
        finishCall(identity, encoded(internalError(id, error.what())));
    }
}

void MCPCallProxy::cancel(const std::optional<MCPValue>& params)
{
    const MCPValue* requestID = params ? params->member("requestId") : nullptr;
    if (requestID == nullptr)
        return;
    std::string key;
    // Must give the same text as the key stored at registration: the number 7 and the string "7"
    // both look up 7. Other kinds of id are ignored.
    if (const auto number = requestID->intValue())
        key = std::to_string(*number);
    else if (const auto* text = requestID->stringValue())
        key = *text;
    else
        return;

    std::vector<std::string> cancelled;
    {
        const std::lock_guard lock(mutex_);
        // The key's entry names the latest call under that id. A client that
        // reused the id may still have an earlier call running whose key entry
        // went with the later call; it is found by its own entry.
        if (const auto wireID = registry_.wireID(key)) {
            cancelled.push_back(*wireID);
        } else {
            for (const auto& [wireID, call] : registry_.calls())
                if (call.externalID == key && !call.cancelled)
                    cancelled.push_back(wireID);
        }
        for (const auto& wireID : cancelled)
            registry_.markCancelled(wireID);
    }
    // Sent after the lock is released, so the socket client cannot hold up progress and responses
    // of other calls. The marks are set by then, so a response that still arrives is dropped.
    for (const auto& wireID : cancelled)
        socketClient_->sendCancellation(wireID);
}

void MCPCallProxy::runCall(const std::weak_ptr<MCPCallProxy>& weakProxy, const CallIdentity& identity,
    const std::string& tool, const MCPValue& arguments, const MCPClientInfo& clientInfo)
{
    std::shared_ptr<const MCPSocketClient> client;
    // The strong reference ends with this statement; during the long send below the thread keeps
    // the socket client alive but not the proxy.
    if (auto proxy = weakProxy.lock())
        client = proxy->socketClient_;
    else
        return;
    const MCPWireRequest request { MivatoMCPKit::wireProtocolVersion, clientInfo, tool, arguments, identity.wireID };
    std::optional<MCPResponse> response;
    try {
        // Progress is handled on this thread, before the next frame is read,
        // so that a call's messages keep the order of its frames.
        const auto wireResponse = client->send(request, [&weakProxy](const MCPWireProgress& progress) {
            if (auto proxy = weakProxy.lock())
                proxy->deliverProgress(progress);
        });
        if (const auto* result = wireResponse.resultValue())
            response = MCPResponse::result(identity.requestID, *result);
        else
            response = internalError(identity.requestID, wireResponse.errorValue()->description());
    } catch (...) {
        // A failed send still gives the client an answer to its request, and its exception does
        // not leave the thread's body.
        response = internalError(identity.requestID, descriptionOf(std::current_exception()));
    }
    if (auto proxy = weakProxy.lock())
        proxy->finishCall(identity, encoded(*response));
}

void MCPCallProxy::deliverProgress(const MCPWireProgress& progress)
{
    std::optional<MCPNotification> notification;
    {
        const std::lock_guard lock(mutex_);
        notification = registry_.progressNotification(progress);
        if (!notification)
            return;
        // A notification that cannot be encoded is lost alone; the exception stays here instead of
        // passing into the socket client's send.
        try {
            // Queued under the lock, so that a cancellation either comes
            // before (and silences it) or after (and silences what follows).
            output_.post(mcpJSONEncoder().encode(*notification));
        } catch (...) {
            MCPBridgeLog::warning(
                "progress notification dropped: " + std::string(MCPBridgeLog::describeCurrentException()));
        }
    }
}

void MCPCallProxy::finishCall(const CallIdentity& identity, std::optional<std::string> encodedResponse)
{
    // Held across check, queueing and removal, so a cancellation either comes first and silences
    // the response or finds the call already gone.
    const std::lock_guard lock(mutex_);
    // A queued response keeps its place until it is written, so a client that reads nothing runs
    // out of places. With no response to write, the place is freed at once.
    if (encodedResponse && registry_.isLive(identity.wireID))
        output_.post(std::move(*encodedResponse), [places = callPlaces_] { places->release(); });
    else
        callPlaces_->release();
    registry_.remove(identity.wireID);
}

} // namespace mivato
