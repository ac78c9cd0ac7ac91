#pragma once
// A monotonic clock and delayed jobs on one serial context: the capture's
// control worker, the PulseAudio main-loop thread, or a test's fake clock.
// The timing rules of selection debounce, list coalescing and recovery are
// written against this, so they can be driven step by step in tests.
//
//     auto pending = scheduler.schedule(0.3, [] { fire(); });
//     pending->cancel();                       // the job will not run
//
// Thread rule: `schedule` and the jobs run on the scheduler's own context;
// `cancel` may be called from there too.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class ScheduledJob {
public:
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_ { false };
};

class DelayScheduler {
public:
    virtual ~DelayScheduler() = default;
    // Seconds on a monotonic clock.
    virtual double now() = 0;
    // Runs `job` about `seconds` from now, unless it is cancelled first.
    virtual std::shared_ptr<ScheduledJob> schedule(double seconds, std::function<void()> job) = 0;
};

// Seconds since the previous time, infinite when there is none or the clock
// reads earlier than it (a clock that went back never holds work back).
double secondsSince(const std::optional<double>& previous, double now);
} // namespace mivato
