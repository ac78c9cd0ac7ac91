#include "mcp/MCPRequestDispatch.h"

#include "base/Log.h"

#include "MCPCallResult.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <cmath>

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

// JSON has no NaN or infinity: the frame carrying such a value could never be
// written, and the client would wait for an answer that never comes.
bool isWritable(const MCPValue& value)
{
    if (value.kind() == MCPValue::Kind::Double)
        return std::isfinite(*value.doubleValue());
    if (const auto* elements = value.arrayValue())
        return std::all_of(
            elements->begin(), elements->end(), [](const MCPValue& element) { return isWritable(element); });
    if (const auto* members = value.objectValue())
        return std::all_of(
            members->begin(), members->end(), [](const auto& member) { return isWritable(member.second); });
    return true;
}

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
    const MCPCallResult result = MCPCallResult::fromOutcome(outcome);
    if (result.structuredContent && !isWritable(*result.structuredContent)) {
        qCWarning(log::mcpSocket).noquote()
            << "mcp call result holds a NaN or infinite number; answered with an empty error result";
        return MCPWireResponse::result(
            requestID, MCPValue::object({ { "content", MCPValue::Array {} }, { "isError", true } }));
    }
    return MCPWireResponse::result(requestID, result.toValue());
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
