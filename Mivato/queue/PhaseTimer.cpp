#include "queue/PhaseTimer.h"

#include <time.h>

namespace mivato {
PhaseTimer::Clock::time_point PhaseTimer::Clock::now() noexcept
{
    timespec now {};
    // CLOCK_BOOTTIME cannot fail on any kernel this runs on; steady_clock
    // (CLOCK_MONOTONIC) would leave out the time spent suspended.
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}
} // namespace mivato
