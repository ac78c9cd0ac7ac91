/*
 * Debounces a polled flag: a reading that differs from the stable state opens a candidate, which
 * becomes the new state once later polls have disagreed for long enough.
 */
#include "dictation/SecureInputStabilityTracker.h"

namespace mivato {
std::optional<SecureInputState> SecureInputStabilityTracker::observe(
    bool isActive, std::optional<QString> holder, double now)
{
    if (isActive == state.isActive) {
        candidateSince.reset();
        candidateBlamedProcess.reset();
        return std::nullopt;
    }
    if (!candidateSince) {
        candidateSince = now;
        candidateBlamedProcess = std::move(holder);
        return std::nullopt;
    }
    if (holder)
        candidateBlamedProcess = std::move(holder);
    // First differing poll at 10 s: those at 11 and 12 return nothing, 13 reports.
    if (now - *candidateSince < stabilitySeconds)
        return std::nullopt;
    state = isActive ? SecureInputState::active(candidateBlamedProcess) : SecureInputState::inactive();
    candidateSince.reset();
    candidateBlamedProcess.reset();
    return state;
}
} // namespace mivato
