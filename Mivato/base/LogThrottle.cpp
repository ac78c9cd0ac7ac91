/*
 * Measures each interval from the last line that passed, so held-back lines do not extend it.
 */
#include "base/LogThrottle.h"

namespace mivato {

LogThrottle::LogThrottle(std::chrono::steady_clock::duration interval)
    : interval_(interval)
{
}

std::optional<int> LogThrottle::admit()
{
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard guard(lock_);
    // The first call passes, and so does one exactly an interval later.
    if (lastPassed_ && now - *lastPassed_ < interval_) {
        ++heldBack_;
        return std::nullopt;
    }
    lastPassed_ = now;
    const int heldBack = heldBack_;
    heldBack_ = 0;
    return heldBack;
}

} // namespace mivato
