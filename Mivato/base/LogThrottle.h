#pragma once
// Lets a repeated log line through at most once per interval, so an event any
// local process can cause at will (a refused connection) cannot flood the
// log. The line that passes says how many were held back before it.
//
//     LogThrottle throttle(std::chrono::seconds(60));
//     if (const auto heldBack = throttle.admit())
//         qCCritical(...) << text << (*heldBack ? " (" + QString::number(*heldBack) + " more not logged)" : "");
//
// Thread-safe.
#include <chrono>
#include <mutex>
#include <optional>

namespace mivato {
class LogThrottle {
public:
    explicit LogThrottle(std::chrono::steady_clock::duration interval);

    // The number of lines held back since the last one that passed; none
    // when this one is held back too.
    std::optional<int> admit();

private:
    const std::chrono::steady_clock::duration interval_;
    std::mutex lock_;
    std::optional<std::chrono::steady_clock::time_point> lastPassed_;
    int heldBack_ = 0;
};
} // namespace mivato
