#include "mcp/MCPRequestDispatch.h"

#include "MCPCallResult.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace mivato::MCPRequestDispatch {
namespace {
// Finishes the slot when the call is dropped unfinished (its posted event
// never ran, or its coroutine was destroyed), so the connection never waits
// forever.
struct CompletionGuard {
    CompletionGuard(std::shared_ptr<MCPCallSlot> slot, std::string requestID)
        : slot(std::move(slot))
        , requestID(std::move(requestID))
    {
    }
    CompletionGuard(const CompletionGuard&) = delete;
    CompletionGuard& operator=(const CompletionGuard&) = delete;
    std::shared_ptr<MCPCallSlot> slot;
    std::string requestID;
    ~CompletionGuard()
    {
        if (!slot->isFinished())
            slot->finish(response(requestID, MCPToolOutcome::failed(MCPToolError(std::string(noOutcomeMessage)))));
    }
};

QCoro::Task<void> run(std::shared_ptr<MCPToolServiceBox> box, MCPWireRequest request,
    std::shared_ptr<CompletionGuard> guard, std::stop_token stop)
{
    MCPToolOutcome outcome = MCPToolOutcome::failed(MCPToolError(std::string(unavailableMessage)));
    if (QPointer<MCPToolService> service = box->toolService) {
        auto slot = guard->slot;
        auto task = service->handle(
            request, [slot](const MCPWireProgress& progress) { slot->report(progress); }, std::move(stop));
        outcome = co_await task;
    }
    guard->slot->finish(response(request.requestID, outcome));
}
} // namespace

MCPWireResponse response(const std::string& requestID, const MCPToolOutcome& outcome)
{
    MCPValue value = MCPValue::object({ { "content", MCPValue::Array {} }, { "isError", true } });
    try {
        const std::string bytes = mcpJSONEncoder().encode(MCPCallResult::fromOutcome(outcome));
        value = mcpJSONDecoder().decodeValue(bytes);
    } catch (...) {
        // the fallback value stands
    }
    return MCPWireResponse::result(requestID, std::move(value));
}

MCPSocketServer::RequestHandler handlerFor(std::shared_ptr<MCPToolServiceBox> box)
{
    return [box](const MCPWireRequest& request, std::shared_ptr<MCPCallSlot> slot) {
        auto stop = std::make_shared<std::stop_source>();
        slot->setCancelAction([stop] { stop->request_stop(); });
        auto guard = std::make_shared<CompletionGuard>(slot, request.requestID);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [box, request, guard, stop] {
                auto task = run(box, request, guard, stop->get_token());
                // Runs on by itself; the guard answers if it is ever dropped.
            },
            Qt::QueuedConnection);
    };
}

} // namespace mivato::MCPRequestDispatch
