#include "MCPCancellationRegistry.h"

#include "MCPUUID.h"

namespace mivato {

std::string MCPCancellationRegistry::registerCall(const std::string& externalID, std::optional<MCPValue> progressToken)
{
    std::string wireID = MCPUUID::random().uuidString();
    m_calls.insert_or_assign(wireID, Call { externalID, std::move(progressToken), false });
    m_wireIDsByExternalID.insert_or_assign(externalID, wireID);
    return wireID;
}

std::optional<std::string> MCPCancellationRegistry::wireID(const std::string& externalID) const
{
    const auto found = m_wireIDsByExternalID.find(externalID);
    if (found == m_wireIDsByExternalID.end())
        return std::nullopt;
    return found->second;
}

void MCPCancellationRegistry::markCancelled(const std::string& wireID)
{
    if (const auto found = m_calls.find(wireID); found != m_calls.end())
        found->second.cancelled = true;
}

void MCPCancellationRegistry::remove(const std::string& wireID)
{
    const auto found = m_calls.find(wireID);
    if (found == m_calls.end())
        return;
    m_wireIDsByExternalID.erase(found->second.externalID);
    m_calls.erase(found);
}

bool MCPCancellationRegistry::isLive(const std::string& wireID) const
{
    const auto found = m_calls.find(wireID);
    return found == m_calls.end() || !found->second.cancelled;
}

std::optional<MCPNotification> MCPCancellationRegistry::progressNotification(const MCPWireProgress& progress) const
{
    const auto found = m_calls.find(progress.requestID);
    if (found == m_calls.end() || found->second.cancelled || !found->second.progressToken)
        return std::nullopt;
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
