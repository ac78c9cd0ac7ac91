/*
 * Removes a delayed copy of one signal from another in the frequency domain with an adaptive
 * filter, and gives whole-vector access to the block-by-block passes. makePass() fixes window,
 * threshold and frame count, makeFilterState() starts with zero weights, and filterFrame()
 * advances the shared FilterState by one frame per call, so frames must come in time order. An
 * adapting sweep has to run before a suppressing one on the same state: with zero weights the
 * predicted echo is zero and practically nothing is taken out.
 */
#include "calls/EchoSuppressionLogic.h"

#include "calls/BlockEnvelope.h"
#include "calls/EchoDelaySearch.h"
#include "calls/EchoGuard.h"
#include "calls/EchoSuppressionPasses.h"
#include "calls/EchoSweep.h"
#include "calls/SampleVectorTrack.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace mivato::EchoSuppressionLogic {
EchoEstimate echoEstimate(int bin, const FilterState& state)
{
    EchoEstimate estimate;
    const std::size_t n = std::size_t(state.binCount);
    for (int k = 0; k < partitionCount; ++k) {
        // Adding partitionCount keeps the index from going negative: at position 1, k = 3 gives (1
        // − 3 + 4) % 4 = 2, the slot written three frames ago.
        const int slot = (state.position - k + partitionCount) % partitionCount;
        const std::size_t x = std::size_t(slot) * n + std::size_t(bin);
        const std::size_t w = std::size_t(k) * n + std::size_t(bin);
        const float xr = state.historyReal[x];
        const float xi = state.historyImaginary[x];
        const float wr = state.weightsReal[w];
        const float wi = state.weightsImaginary[w];
        estimate.real += xr * wr - xi * wi;
        estimate.imaginary += xi * wr + xr * wi;
        estimate.farEndPower += xr * xr + xi * xi;
    }
    return estimate;
}
} // namespace mivato::EchoSuppressionLogic

namespace mivato::EchoSuppressionLogic {
FilterState makeFilterState()
{
    FilterState state;
    state.binCount = filterBinCount;
    const std::size_t count = std::size_t(partitionCount * filterBinCount);
    state.weightsReal.assign(count, 0);
    state.weightsImaginary.assign(count, 0);
    state.historyReal.assign(count, 0);
    state.historyImaginary.assign(count, 0);
    return state;
}

void filterFrame(std::vector<float>& microphoneReal, std::vector<float>& microphoneImaginary,
    const std::vector<float>& farEndReal, const std::vector<float>& farEndImaginary, bool farEndActive, bool suppress,
    FilterState& state)
{
    const int bins = state.binCount;
    // The ring moves on and stores the spectrum for quiet frames too. Partitions find their
    // spectrum by age, so skipping a frame here would shift the delay that each weight stands for.
    state.position = (state.position + 1) % partitionCount;
    const std::size_t slot = std::size_t(state.position) * std::size_t(bins);
    for (int i = 0; i < bins; ++i) {
        state.historyReal[slot + std::size_t(i)] = farEndReal[std::size_t(i)];
        state.historyImaginary[slot + std::size_t(i)] = farEndImaginary[std::size_t(i)];
    }
    // A quiet far end leaves both the weights and the microphone spectrum untouched, so in a
    // suppressing sweep such a frame passes through unfiltered.
    if (!farEndActive)
        return;

    float farPower = 0;
    for (int i = 0; i < bins; ++i)
        farPower += farEndReal[std::size_t(i)] * farEndReal[std::size_t(i)]
            + farEndImaginary[std::size_t(i)] * farEndImaginary[std::size_t(i)];

    const int size = (bins - 1) * 2;
    for (int i = 0; i < bins; ++i) {
        const EchoEstimate e = echoEstimate(i, state);
        const float rr = microphoneReal[std::size_t(i)] - e.real;
        const float ri = microphoneImaginary[std::size_t(i)] - e.imaginary;
        if (suppress) {
            const float residual = rr * rr + ri * ri;
            const float echo = e.real * e.real + e.imaginary * e.imaginary;
            // Residual 1 and echo 100 give 1 / (9 + 1) = 0.1; without echo the gain is about 1,
            // and it never falls below 0.05. The tiny constant prevents 0 / 0 in a bin where both
            // are zero.
            const float gain = std::max(0.05f, residual / (0.09f * echo + residual + 1.1754944e-38f));
            microphoneReal[std::size_t(i)] = rr * gain;
            microphoneImaginary[std::size_t(i)] = ri * gain;
            // Bins 1 to 511 are mirrored as conjugates into 1023 to 513, as the spectrum of a real
            // signal requires; bins 0 and 512 have no partner.
            if (i >= 1 && i <= bins - 2) {
                microphoneReal[std::size_t(size - i)] = rr * gain;
                microphoneImaginary[std::size_t(size - i)] = -ri * gain;
            }
            continue;
        }
        // Dividing the step by the bin's own far-end power over four frames makes adaptation
        // independent of loudness. The 1 % share of the frame's mean bin power keeps the step
        // bounded where this bin is nearly empty.
        const float o = 0.01f * farPower / float(bins) + e.farEndPower;
        // Written as a negation so that a NaN power skips the update just as zero does.
        if (!(o > 0))
            continue;
        const float step = 0.5f / o;
        // One residual corrects all four partitions, each against the far-end spectrum of its own
        // age.
        for (int j = 0; j < partitionCount; ++j) {
            const int historySlot = (state.position - j + partitionCount) % partitionCount;
            const std::size_t x = std::size_t(historySlot) * std::size_t(bins) + std::size_t(i);
            const std::size_t w = std::size_t(j) * std::size_t(bins) + std::size_t(i);
            const float xr = state.historyReal[x];
            const float xi = state.historyImaginary[x];
            // R · conj(X)
            float wr = state.weightsReal[w] + step * (rr * xr + ri * xi);
            float wi = state.weightsImaginary[w] + step * (ri * xr - rr * xi);
            const float magnitude = std::sqrt(wr * wr + wi * wi);
            // Caps the weight's length at 4 and keeps its phase: (6, 8) has magnitude 10 and
            // becomes (2.4, 3.2).
            if (magnitude > 4) {
                wr *= 4 / magnitude;
                wi *= 4 / magnitude;
            }
            state.weightsReal[w] = wr;
            state.weightsImaginary[w] = wi;
        }
    }
}

// Feeds both vectors through an EchoSweep and gathers what it hands out. What the sweep learns
// stays in `state`, so a run without output prepares the state for a later run with output.
std::vector<float> Pass::run(const std::vector<float>& microphone, const std::vector<float>& farEnd, FilterState& state,
    bool produceOutput, std::size_t leadingZeros) const
{
    EchoSweep sweep(*this, state, produceOutput, leadingZeros);
    std::vector<float> output;
    if (produceOutput)
        output.reserve(std::size_t(length));
    sweep.runOver(
        SampleVectorTrack(microphone), SampleVectorTrack(farEnd), [](int, std::span<const float>) {},
        [&output](std::span<const float> made) { output.insert(output.end(), made.begin(), made.end()); });
    return output;
}

Pass makePass(std::size_t count, double farEndRMS)
{
    Pass pass { *FourierTransform::make(frameSize), std::vector<float>(frameSize), 0, 0, 0 };
    // A frame is active above a tenth of the far end's overall level, 20 dB below it.
    pass.threshold = float(0.1 * farEndRMS);
    // Rounded up to whole hops, plus two to cover the zeros in front and the tail. A count of 1000
    // gives 2 + 2 = 4 frames and a length of 4·512 + 1024 = 3072.
    pass.frameCount = int((count + hopSize - 1) / hopSize) + 2;
    pass.length = pass.frameCount * hopSize + frameSize;
    // The window is applied before the transform and again when overlapping, which multiplies out
    // to a Hann window; two of those half a frame apart sum to 1, so the overlap adds no ripple.
    for (int i = 0; i < frameSize; ++i)
        pass.window[std::size_t(i)]
            = float(std::sqrt(0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(frameSize))));
    return pass;
}

std::optional<int> estimateDelay(
    const std::vector<float>& microphone, const std::vector<float>& system, double sampleRate)
{
    return EchoDelaySearch::find(SampleVectorTrack(microphone), SampleVectorTrack(system), sampleRate).delay;
}

std::optional<std::vector<float>> suppress(
    const std::vector<float>& microphone, const std::vector<float>& system, int delay)
{
    std::vector<float> result;
    result.reserve(microphone.size());
    const auto outcome
        = EchoSuppressionPasses::run(SampleVectorTrack(microphone), SampleVectorTrack(system), microphone.size(), delay,
            [&result](std::span<const float> block) { result.insert(result.end(), block.begin(), block.end()); });
    // An unreadable track and a rejected result both end as none; the blocks gathered so far are
    // dropped.
    if (outcome != EchoSuppressionPasses::Outcome::accepted)
        return std::nullopt;
    return result;
}

bool guardAccepts(
    const std::vector<float>& microphone, const std::vector<float>& farEnd, const std::vector<float>& result)
{
    // The guard needs both means before its first sample, so the two signals are read once just
    // for them.
    BlockEnvelope microphoneEnvelope(hopSize), farEndEnvelope(hopSize);
    microphoneEnvelope.add(microphone);
    farEndEnvelope.add(farEnd);
    EchoGuard guard(microphoneEnvelope.mean(), farEndEnvelope.mean());
    guard.addMicrophone(microphone);
    guard.addFarEnd(farEnd);
    guard.addResult(result);
    return guard.accepts();
}
} // namespace mivato::EchoSuppressionLogic
