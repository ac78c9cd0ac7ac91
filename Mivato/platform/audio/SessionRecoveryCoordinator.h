#pragma once
// Brings a capture back after its stream failed: one attempt at once and up
// to six more 0.15 s apart (the last about 0.9 s after the first). The first
// attempt that records again completes with `resumed`; after the seventh
// failure it completes with `failed` and the message for the user.
//
//     recovery.begin([&] { return attemptToRecord(); }, [&](DeviceChangeOutcome outcome) { post(outcome); });
//     recovery.cancel();                          // finish() or stop()
//
// Thread rule: confined to the scheduler's serial context (the capture's
// control worker); no lock.
#include "platform/audio/DelayScheduler.h"
#include "platform/audio/DeviceChangeOutcome.h"

#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class SessionRecoveryCoordinator {
public:
    static constexpr double retryInterval = 0.15;
    static constexpr int lastAttemptIndex = 6;

    explicit SessionRecoveryCoordinator(DelayScheduler& scheduler);

    // Nothing when a recovery is already running.
    void begin(
        std::function<std::optional<DeviceChangeOutcome>()> attempt, std::function<void(DeviceChangeOutcome)> complete);
    void cancel();
    bool isRecovering() const { return isRecovering_; }
    int attempt() const { return attempt_; }

    static QString failureMessage();

private:
    void run();
    void reset();

    DelayScheduler& scheduler_;
    int attempt_ = 0;
    std::shared_ptr<ScheduledJob> pendingWorkItem_;
    bool isRecovering_ = false;
    std::function<std::optional<DeviceChangeOutcome>()> attemptOnce_;
    std::function<void(DeviceChangeOutcome)> complete_;
    std::shared_ptr<SessionRecoveryCoordinator*> self_;
};
} // namespace mivato
