#pragma once
// Pure steps of the call echo filter, which removes the far side's voice from
// the microphone track in short-time spectra. The filter keeps the last four
// far-end spectra in a ring and models the echo path as four partitions of
// complex weights, one per frame of delay.
#include "calls/FourierTransform.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace mivato::EchoSuppressionLogic {
struct FilterState {
    int binCount = 0; // N, bins per spectrum
    // Partition k, bin i at k * N + i.
    std::vector<float> weightsReal;
    std::vector<float> weightsImaginary;
    // Ring slot s, bin i at s * N + i.
    std::vector<float> historyReal;
    std::vector<float> historyImaginary;
    int position = 0; // slot of the newest far-end spectrum, 0…3
};

struct EchoEstimate {
    float real = 0;
    float imaginary = 0;
    float farEndPower = 0; // summed over the four delays
};

inline constexpr int partitionCount = 4;

// The predicted echo of bin i, the sum over the delays k of X_k · W_k, where
// X_k is the far-end spectrum k frames old, and the far-end power of that bin.
// The caller keeps 0 <= i < N, the arrays at 4·N values and position in 0…3.
EchoEstimate echoEstimate(int bin, const FilterState& state);

inline constexpr int frameSize = 1024; // samples per transform
inline constexpr int hopSize = 512;
inline constexpr int filterBinCount = frameSize / 2 + 1;
inline constexpr double envelopeFrameSeconds = 0.01;
inline constexpr int minimumEnvelopeFrames = 300; // 3 s of 10 ms frames
inline constexpr int maximumCoarseLag = 50; // frames, 500 ms
inline constexpr double coarseThreshold = 0.3;
inline constexpr double fineThreshold = 0.2;
inline constexpr int fineWindowSamples = 48000;

// A fresh filter: 513 bins, weights and history all zero, position 0.
FilterState makeFilterState();

// One sweep over the padded signals in 1024-sample frames with a hop of 512.
struct Pass {
    FourierTransform transform;
    std::vector<float> window; // square root of a periodic Hann window
    float threshold = 0; // far-end RMS above which a frame counts as active
    int frameCount = 0;
    int length = 0; // samples of the output
    // Adapts the weights (no output: an empty vector comes back), or
    // suppresses with the weights as they stand and returns the overlap-added
    // result. Both signals are read as if `leadingZeros` zeros stood in front
    // of them, so a long call is not copied only to be padded. The same sweep
    // as EchoSweep's over blocks, run over the two vectors.
    std::vector<float> run(const std::vector<float>& microphone, const std::vector<float>& farEnd, FilterState& state,
        bool produceOutput, std::size_t leadingZeros = 0) const;
};

// The sweep over a microphone of `count` samples (before the 512 zeros in
// front) against a far end of root mean square `farEndRMS`.
Pass makePass(std::size_t count, double farEndRMS);

// Spectra of 1024 bins; bins 0…512 are used. Stores the far end in the
// history, then either suppresses the echo in `microphone` (made conjugate
// symmetric again) or adapts the weights.
void filterFrame(std::vector<float>& microphoneReal, std::vector<float>& microphoneImaginary,
    const std::vector<float>& farEndReal, const std::vector<float>& farEndImaginary, bool farEndActive, bool suppress,
    FilterState& state);

// The functions below take whole signals in memory and run the same passes
// as the clean-up of a recorded call (EchoDelaySearch, EchoSuppressionPasses),
// which reads its tracks block by block instead.

// Where the system track's voice turns up again in the microphone track, in
// samples; none below 3 s of either, or without a clear enough match.
std::optional<int> estimateDelay(
    const std::vector<float>& microphone, const std::vector<float>& system, double sampleRate);

// The microphone with the system track, moved later by `delay`, filtered out;
// none when the result does not really hold less of the far side (the guard),
// so a degraded copy is never used in place of the recording.
std::optional<std::vector<float>> suppress(
    const std::vector<float>& microphone, const std::vector<float>& system, int delay);

// Whether a suppression result is worth using: the microphone followed the
// far end (envelope correlation u >= 0.1), the result follows it clearly less
// (below 0.9 u), and the result is not louder than the microphone.
bool guardAccepts(
    const std::vector<float>& microphone, const std::vector<float>& farEnd, const std::vector<float>& result);
} // namespace mivato::EchoSuppressionLogic
