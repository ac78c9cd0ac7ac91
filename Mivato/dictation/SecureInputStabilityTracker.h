#pragma once
// Smooths the polled keyboard-hold state: a change is reported only once it
// has lasted 3 s, so short flickers never reach the user.
#include "dictation/SecureInputState.h"

namespace mivato {
struct SecureInputStabilityTracker {
    static constexpr double stabilitySeconds = 3.0;

    SecureInputState state;
    std::optional<double> candidateSince;
    std::optional<QString> candidateBlamedProcess;

    // One poll at `now` (seconds of uptime); the new stable state, if any.
    std::optional<SecureInputState> observe(bool isActive, std::optional<QString> holder, double now);
};
} // namespace mivato
