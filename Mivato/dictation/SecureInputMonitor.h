#pragma once
// Watches, once a second, whether another program holds the keyboard (on X11:
// an active keyboard grab by another client, which sends every key to that
// client alone), and reports each change that lasted 3 s to `onStateChange`.
// `explanation` is the sentence shown to the user meanwhile.
//
//     SecureInputMonitor monitor([probe] { return probe->isForeignGrabActive(); });
//     monitor.onStateChange = [&](const SecureInputState& s) { ... };
//     monitor.start();
//
// GUI thread only.
#include "dictation/SecureInputStabilityTracker.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace mivato {
class SecureInputMonitor final : public QObject {
    Q_OBJECT
public:
    static constexpr int pollIntervalMs = 1000;

    // `isActive` is the probe; `uptime` gives seconds (the monotonic clock
    // when none). X does not name a grab's holder, so the holder is none.
    explicit SecureInputMonitor(
        std::function<bool()> isActive, std::function<double()> uptime = {}, QObject* parent = nullptr);

    std::function<void(const SecureInputState&)> onStateChange;

    // Polls at once and then every second; a second start keeps the tracker.
    void start();
    void poll();

    static std::optional<QString> explanation(const SecureInputState& state, bool usesOnlyModifierTriggers);

    const SecureInputStabilityTracker& tracker() const { return tracker_; }

private:
    std::function<bool()> isActive_;
    std::function<double()> uptime_;
    SecureInputStabilityTracker tracker_;
    QTimer timer_;
};
} // namespace mivato
