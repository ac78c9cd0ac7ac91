/*
 * Filters the microphone against the delayed system track by reading the tracks again for each
 * pass instead of keeping them. Each pass yields what the next one needs: first the far end's
 * level and envelope mean, then the weights and the microphone's envelope mean, then the output
 * with the guard's verdict. One FilterState links the two sweeps, so their order is fixed.
 */
#include "calls/EchoSuppressionPasses.h"

#include "calls/BlockEnvelope.h"
#include "calls/DelayedTrack.h"
#include "calls/EchoGuard.h"
#include "calls/EchoSuppressionLogic.h"
#include "calls/EchoSweep.h"

#include <algorithm>
#include <cmath>

namespace mivato::EchoSuppressionPasses {
using namespace EchoSuppressionLogic;

Outcome run(const SampleTrack& microphone, const SampleTrack& system, std::size_t microphoneCount, int delay,
    const std::function<void(std::span<const float>)>& output)
{
    const std::size_t n = microphoneCount;
    // Turned away here because the loudness below is divided by n.
    if (n == 0)
        return Outcome::rejected;
    // A negative delay counts as 0; converted to an unsigned size as it stands, it would become a
    // huge one.
    const DelayedTrack farEnd(system, std::size_t(std::max(delay, 0)), n);

    double farEndPower = 0;
    BlockEnvelope farEndEnvelope(hopSize);
    const bool farEndRead = SampleTrack::readBlocks(farEnd, [&](std::span<const float> block) {
        for (const float sample : block)
            farEndPower += double(sample) * double(sample);
        farEndEnvelope.add(block);
        return true;
    });
    if (!farEndRead)
        return Outcome::unreadable;
    const Pass pass = makePass(n, std::sqrt(farEndPower / double(n)));
    FilterState state = makeFilterState();

    BlockEnvelope microphoneEnvelope(hopSize);
    EchoSweep adapting(pass, state, false, hopSize);
    const bool adapted = adapting.runOver(
        microphone, farEnd,
        [&](int side, std::span<const float> block) {
            // Only the microphone is measured, as the far end's mean is known from the first pass.
            if (side == 0)
                microphoneEnvelope.add(block);
        },
        [](std::span<const float>) {});
    if (!adapted)
        return Outcome::unreadable;

    // The sweep's output starts with the frame of zeros in front of the
    // signals and runs past their end; the result is the microphone's length.
    EchoGuard guard(microphoneEnvelope.mean(), farEndEnvelope.mean());
    EchoSweep suppressing(pass, state, true, hopSize);
    std::size_t position = 0;
    const bool suppressed = suppressing.runOver(
        microphone, farEnd,
        [&](int side, std::span<const float> block) {
            if (side == 0)
                guard.addMicrophone(block);
            else
                guard.addFarEnd(block);
        },
        [&](std::span<const float> made) {
            const std::size_t start = position;
            position += made.size();
            // Cuts each block to output positions 512 up to 512 + n. With n = 1000, the block 0 to
            // 512 leaves nothing, and the block 1024 to 1536 is cut at 1512, so 488 samples go on.
            const std::size_t from = std::clamp(std::size_t(hopSize), start, position);
            const std::size_t to = std::clamp(std::size_t(hopSize) + n, start, position);
            if (to <= from)
                return;
            const auto result = made.subspan(from - start, to - from);
            guard.addResult(result);
            output(result);
        });
    // By now `output` may already have received part of the result.
    if (!suppressed)
        return Outcome::unreadable;
    return guard.accepts() ? Outcome::accepted : Outcome::rejected;
}
} // namespace mivato::EchoSuppressionPasses
