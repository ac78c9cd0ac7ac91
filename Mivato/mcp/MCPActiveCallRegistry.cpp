/*
 * Keeps handlers by id and cancelled ids under one mutex, so a registration and a cancellation see
 * each other whichever comes first. cancel leaves running the handler to its caller.
 */
#include "mcp/MCPActiveCallRegistry.h"

namespace mivato {

void MCPActiveCallRegistry::registerCancelHandler(const std::string& requestID, Handler handler)
{
    bool cancelled = false;
    {
        std::lock_guard guard(lock_);
        cancelHandlers_[requestID] = handler;
        // Read under the same lock as the store above: a cancellation has either left its mark
        // here or will find the handler.
        cancelled = cancelledIDs_.contains(requestID);
    }
    if (cancelled && handler)
        handler();
}

std::optional<MCPActiveCallRegistry::Handler> MCPActiveCallRegistry::cancel(const std::string& requestID)
{
    std::lock_guard guard(lock_);
    // Only a newly marked id joins the order; a 201st entry there pushes out the oldest mark.
    if (cancelledIDs_.insert(requestID).second) {
        cancelledOrder_.push_back(requestID);
        while (cancelledOrder_.size() > cancelledCapacity) {
            cancelledIDs_.erase(cancelledOrder_.front());
            cancelledOrder_.pop_front();
        }
    }
    const auto found = cancelHandlers_.find(requestID);
    if (found == cancelHandlers_.end())
        return std::nullopt;
    return found->second;
}

bool MCPActiveCallRegistry::isCancelled(const std::string& requestID) const
{
    std::lock_guard guard(lock_);
    return cancelledIDs_.contains(requestID);
}

void MCPActiveCallRegistry::finish(const std::string& requestID)
{
    std::lock_guard guard(lock_);
    cancelHandlers_.erase(requestID);
    cancelledIDs_.erase(requestID);
}

} // namespace mivato
