#pragma once
// The calls running on a socket server's connections and the cancellations
// received for them, shared by all connection threads. A cancellation may come
// before its request, while it runs or after it ended; the newest 200 cancelled
// ids are remembered.
//
//     registry.registerCancelHandler(id, stop);   // fires stop at once if id was cancelled
//     if (auto handler = registry.cancel(id)) handler();
//     registry.finish(id);
//
// Every operation is thread-safe; handlers are called with no lock held.
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace mivato {
class MCPActiveCallRegistry {
public:
    using Handler = std::function<void()>;
    static constexpr std::size_t cancelledCapacity = 200;

    // Replaces an earlier handler of the id. When the id is already cancelled
    // the handler runs at once, so a cancellation that overtook its request
    // still stops the call.
    void registerCancelHandler(const std::string& requestID, Handler handler);
    // Records the id as cancelled and hands back its handler, which stays.
    std::optional<Handler> cancel(const std::string& requestID);
    bool isCancelled(const std::string& requestID) const;
    // The call is over: its handler and its cancelled mark go; the id keeps
    // its place in the order until trimmed.
    void finish(const std::string& requestID);

private:
    mutable std::mutex lock_;
    std::map<std::string, Handler> cancelHandlers_;
    std::set<std::string> cancelledIDs_;
    std::deque<std::string> cancelledOrder_;
};
} // namespace mivato
