/*
 * Turns samples arriving in pieces of any size into one root mean square per full block, carrying
 * a part-filled block over to the next call.
 */
#include "calls/BlockEnvelope.h"

#include <algorithm>
#include <cmath>

namespace mivato {
BlockEnvelope::BlockEnvelope(int blockSize)
    : blockSize_(blockSize > 0 ? std::size_t(blockSize) : 0)
{
}

template <typename Take> void BlockEnvelope::addEach(std::span<const float> samples, Take&& take)
{
    // With size 0 the loop below would take no samples and never end.
    if (blockSize_ == 0)
        return;
    while (!samples.empty()) {
        // Summed in a local, in the same order as sample by sample.
        const std::size_t count = std::min(samples.size(), blockSize_ - filled_);
        double power = power_;
        for (const float sample : samples.first(count))
            power += double(sample) * double(sample);
        samples = samples.subspan(count);
        filled_ += count;
        power_ = power;
        // With blocks of 160 and 100 already filled, a piece of 200 gives 60 to this block; the
        // other 140 wait.
        if (filled_ < blockSize_)
            return;
        const double value = std::sqrt(power_ / double(blockSize_));
        total_ += value;
        ++count_;
        power_ = 0;
        filled_ = 0;
        take(value);
    }
}

void BlockEnvelope::add(std::span<const float> samples, std::vector<double>& values)
{
    addEach(samples, [&values](double value) { values.push_back(value); });
}

void BlockEnvelope::add(std::span<const float> samples)
{
    addEach(samples, [](double) {});
}
} // namespace mivato
