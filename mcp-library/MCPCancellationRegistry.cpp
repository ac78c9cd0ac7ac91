/*
 * Keeps each call's record under its wire id in one map and points external ids at wire ids in a
 * second. A call enters both maps through registerCall, may be flagged by markCancelled, and
 * leaves through remove. In between, isLive and progressNotification consult the record to decide
 * what may still go out.
 */
#include "MCPCancellationRegistry.h"

#include "MCPUUID.h"

namespace mivato {

std::string MCPCancellationRegistry::registerCall(const std::string& externalID, std::optional<MCPValue> progressToken)
{
    std::string wireID = MCPUUID::random().uuidString();
    calls_.insert_or_assign(wireID, Call { externalID, std::move(progressToken), false });
    wireIDsByExternalID_.insert_or_assign(externalID, wireID);
    return wireID;
}

std::optional<std::string> MCPCancellationRegistry::wireID(const std::string& externalID) const
{
    const auto found = wireIDsByExternalID_.find(externalID);
    if (found == wireIDsByExternalID_.end())
        return std::nullopt;
    return found->second;
}

void MCPCancellationRegistry::markCancelled(const std::string& wireID)
{
    // Only the flag changes and the record stays: isLive treats an unknown wire id as live, so
    // erasing here would let the cancelled call's response through.
    if (const auto found = calls_.find(wireID); found != calls_.end())
        found->second.cancelled = true;
}

void MCPCancellationRegistry::remove(const std::string& wireID)
{
    const auto found = calls_.find(wireID);
    if (found == calls_.end())
        return;
    // The external id is read from the record, so this erase has to come before the record itself
    // goes.
    wireIDsByExternalID_.erase(found->second.externalID);
    calls_.erase(found);
}

bool MCPCancellationRegistry::isLive(const std::string& wireID) const
{
    const auto found = calls_.find(wireID);
    return found == calls_.end() || !found->second.cancelled;
}

std::optional<MCPNotification> MCPCancellationRegistry::progressNotification(const MCPWireProgress& progress) const
{
    const auto found = calls_.find(progress.requestID);
    if (found == calls_.end() || found->second.cancelled || !found->second.progressToken)
        return std::nullopt;
    // Progress is a fraction of the fixed total 1.0, so 0.25 means a quarter done.
    MCPValue::Object params {
        { "progressToken", *found->second.progressToken },
        { "progress", progress.fraction },
        { "total", 1.0 },
    };
    if (progress.message)
        params.emplace("message", *progress.message);
    std::optional<MCPNotification> notification(std::in_place);
    notification->method = "notifications/progress";
    notification->params.emplace(std::move(params));
    return notification;
}

} // namespace mivato
