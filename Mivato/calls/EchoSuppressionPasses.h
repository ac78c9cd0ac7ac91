#pragma once
// The echo filter over a whole call in three passes over the two tracks, none
// of which holds more of the call than a block or two:
//   1. the far end (the system track moved later by the delay and cut to the
//      microphone's length): its loudness, which sets when a frame counts as
//      active, and the mean of its envelope for the guard;
//   2. the sweep that adapts the filter's weights to the echo path;
//   3. the sweep that suppresses the echo with those weights, handing the
//      result out block by block as it is made, while the guard judges it.
// Whether the result is worth using is known only after the last block; a
// caller that writes it as it comes throws it away when it is not.
//
//     const auto outcome = EchoSuppressionPasses::run(microphone, system, count, delay,
//         [&](std::span<const float> block) { writer->append({block.begin(), block.end()}, 16000); });
//
// Thread rule: blocking as the tracks are (file tracks decode); stateless.
#include "calls/SampleTrack.h"

#include <cstddef>
#include <functional>
#include <span>

namespace mivato::EchoSuppressionPasses {
enum class Outcome {
    unreadable, // a track could not be read through
    rejected, // the guard found the result no better than the microphone
    accepted,
};

// `microphoneCount` is the microphone track's length in samples; `output` gets
// that many samples in all, in order.
Outcome run(const SampleTrack& microphone, const SampleTrack& system, std::size_t microphoneCount, int delay,
    const std::function<void(std::span<const float>)>& output);
} // namespace mivato::EchoSuppressionPasses
