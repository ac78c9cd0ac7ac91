#pragma once
// The monotonic clock and the timers of the hotkey monitor, behind one seam so
// that its timing rules can be driven by a test's own clock.
#include <functional>

namespace mivato {
class HotkeyClock {
public:
    using TimerId = int; // 0 is never a timer

    virtual ~HotkeyClock() = default;
    // Seconds of a monotonic clock.
    virtual double now() = 0;
    // Calls `fire` on the GUI thread after `seconds`, and again every
    // `seconds` when repeating, until stopped.
    virtual TimerId startTimer(double seconds, bool repeating, std::function<void()> fire) = 0;
    // Stopping 0 or a timer that already fired once and does not repeat does nothing.
    virtual void stopTimer(TimerId id) = 0;
};
} // namespace mivato
