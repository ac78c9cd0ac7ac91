#pragma once
// Where the system track's voice turns up again in the microphone track, found
// in three passes over the two tracks, neither of which is ever held whole:
//   1. the length of each track and the mean of its 10 ms envelope;
//   2. the envelopes, read side by side with their means taken out, correlated
//      at lags of 0 to 500 ms (the coarse delay);
//   3. the few seconds in the middle of both tracks that the fine search
//      around the coarse delay compares, sample by sample.
// The answer is the one the search over the whole call in memory gives.
//
//     const auto search = EchoDelaySearch::find(microphone, system, 16000);
//     if (search.readable && search.delay) ...
//
// Thread rule: blocking as the tracks are (file tracks decode); stateless.
#include "calls/SampleTrack.h"

#include <cstddef>
#include <optional>

namespace mivato::EchoDelaySearch {
struct Outcome {
    // Both tracks were read to their ends, and neither was empty.
    bool readable = false;
    std::size_t microphoneCount = 0; // samples
    // None below 3 s of either track, or without a clear enough match.
    std::optional<int> delay;
};

Outcome find(const SampleTrack& microphone, const SampleTrack& system, double sampleRate);
} // namespace mivato::EchoDelaySearch
