/*
 * Retries an attempt through the scheduler until it yields an outcome or the tries run out, then
 * reports exactly one result, unless cancelled before that. Each run either completes or schedules
 * the next one.
 */
#include "platform/audio/SessionRecoveryCoordinator.h"
#include "base/Localized.h"

namespace mivato {
SessionRecoveryCoordinator::SessionRecoveryCoordinator(DelayScheduler& scheduler)
    : scheduler_(scheduler)
    , self_(std::make_shared<SessionRecoveryCoordinator*>(this))
{
}

QString SessionRecoveryCoordinator::failureMessage()
{
    return Localized::string(
        "The audio input device changed and recording could not resume. Your speech so far was kept.");
}

void SessionRecoveryCoordinator::begin(
    std::function<std::optional<DeviceChangeOutcome>()> attempt, std::function<void(DeviceChangeOutcome)> complete)
{
    if (isRecovering_)
        return;
    attemptOnce_ = std::move(attempt);
    complete_ = std::move(complete);
    isRecovering_ = true;
    attempt_ = 0;
    run();
}

void SessionRecoveryCoordinator::run()
{
    pendingWorkItem_.reset();
    if (std::optional<DeviceChangeOutcome> outcome = attemptOnce_()) {
        // The callback is copied out because reset clears the member. Resetting before the call
        // also lets the callback begin a new recovery.
        auto complete = complete_;
        reset();
        complete(std::move(*outcome));
        return;
    }
    // The counter starts at 0 and the limit is 6, so the seventh failed try ends here.
    if (attempt_ >= lastAttemptIndex) {
        auto complete = complete_;
        reset();
        complete(DeviceChangeOutcome::failed(failureMessage()));
        return;
    }
    ++attempt_;
    std::weak_ptr<SessionRecoveryCoordinator*> weak = self_;
    pendingWorkItem_ = scheduler_.schedule(retryInterval, [weak] {
        // The weak token covers a coordinator destroyed before the delay is over, the flag one
        // that was cancelled.
        if (const auto self = weak.lock(); self && (*self)->isRecovering_)
            (*self)->run();
    });
}

// Leaves the attempt count and both callbacks in place; only reset clears those.
void SessionRecoveryCoordinator::cancel()
{
    if (pendingWorkItem_)
        pendingWorkItem_->cancel();
    pendingWorkItem_.reset();
    isRecovering_ = false;
}

void SessionRecoveryCoordinator::reset()
{
    cancel();
    attempt_ = 0;
    attemptOnce_ = nullptr;
    complete_ = nullptr;
}
} // namespace mivato
