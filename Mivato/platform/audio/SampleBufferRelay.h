#pragma once
// Turns one delivered buffer of interleaved float samples into mono samples
// in the capture's buffer state, and says when audio first flows, when the
// first non-zero sample arrives, and (once per capture) when a buffer comes
// in a format it cannot use.
//
//     SampleBufferRelay relay(state);
//     relay.onAudioFlowing = [] { ... };         // set before the first delivery
//     relay.deliver(16000, 2, data, frames * 2);
//
// Thread rule: `deliver` on one thread at a time (the main-loop thread, or
// the control worker while it drains a closing stream under the loop lock).
// The callbacks are called on that thread, after the state's lock is left.
#include "platform/audio/AudioCaptureError.h"
#include "platform/audio/CaptureBufferState.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace mivato {
class SampleBufferRelay {
public:
    explicit SampleBufferRelay(CaptureBufferState& state);

    std::function<void()> onAudioFlowing;
    std::function<void()> onMicrophoneLive;
    std::function<void(const AudioCaptureError&)> onUnusableFormat;

    void deliver(double sampleRate, int64_t channels, const float* samples, std::size_t count);

private:
    CaptureBufferState& state_;
};
} // namespace mivato
