/*
 * Drives readings to their end by pulling blocks, with an empty block meaning the end and a
 * missing one a failure.
 */
#include "calls/SampleTrack.h"

#include <array>
#include <cstddef>

namespace mivato {
bool SampleTrack::readBlocks(const SampleTrack& track, const std::function<bool(std::span<const float>)>& take)
{
    const auto reading = track.open();
    if (!reading)
        return false;
    for (;;) {
        const auto block = reading->next();
        if (!block)
            return false;
        // A refusal by `take` is an early stop, not a failure, so it also answers true.
        if (block->empty() || !take(*block))
            return true;
    }
}

bool SampleTrack::readBlocksSideBySide(
    const SampleTrack& first, const SampleTrack& second, const std::function<void(int, std::span<const float>)>& take)
{
    std::array<std::unique_ptr<Reading>, 2> readings { first.open(), second.open() };
    if (!readings[0] || !readings[1])
        return false;
    std::array<std::size_t, 2> given { 0, 0 };
    std::array<bool, 2> ended { false, false };
    while (!ended[0] || !ended[1]) {
        // A tie goes to the first track. After it gives 700 samples against 0, the second is read
        // next; once one has ended, the other is read alone to its end.
        const int side = ended[0] || (!ended[1] && given[1] < given[0]) ? 1 : 0;
        const auto block = readings[std::size_t(side)]->next();
        if (!block)
            return false;
        given[std::size_t(side)] += block->size();
        if (block->empty()) {
            ended[std::size_t(side)] = true;
            // Whatever the ended side held is no longer read.
            readings[std::size_t(side)].reset();
        }
        take(side, *block);
    }
    return true;
}
} // namespace mivato
