/*
 * Presents a track shifted later and fitted to a fixed length without copying it. Each reading
 * gives zeros for the delay, then the source's blocks, then zeros again if the source runs out
 * early; `at_` counts the samples given so far and selects the stage.
 */
#include "calls/DelayedTrack.h"

#include <algorithm>
#include <vector>

namespace mivato {
namespace {
constexpr std::size_t zeroBlock = 16384;

class DelayedReading : public SampleTrack::Reading {
public:
    DelayedReading(std::unique_ptr<SampleTrack::Reading> source, std::size_t delay, std::size_t length)
        : source_(std::move(source))
        , delay_(delay)
        , length_(length)
    {
    }

    std::optional<std::span<const float>> next() override
    {
        if (at_ >= length_)
            return std::span<const float>();
        if (at_ >= delay_ && source_) {
            const auto block = source_->next();
            if (!block)
                return std::nullopt;
            if (!block->empty()) {
                // The block that crosses the end is cut, so the total is exactly `length_`.
                const std::size_t count = std::min(block->size(), length_ - at_);
                at_ += count;
                return block->first(count);
            }
            // A system track shorter than the microphone's ends in silence.
            source_.reset();
        }
        // With a delay of 3200, a length of 40000 and a source of 20000 samples, this gives 3200
        // zeros first and, after the source, blocks of 16384 and 416. A delay beyond the length
        // gives zeros throughout.
        const std::size_t until = at_ < delay_ ? std::min(delay_, length_) : length_;
        const std::size_t count = std::min(zeroBlock, until - at_);
        at_ += count;
        return std::span<const float>(zeros_.data(), count);
    }

private:
    std::unique_ptr<SampleTrack::Reading> source_;
    std::size_t delay_;
    std::size_t length_;
    std::size_t at_ = 0;
    std::vector<float> zeros_ = std::vector<float>(zeroBlock, 0.0f);
};
} // namespace

DelayedTrack::DelayedTrack(const SampleTrack& source, std::size_t delay, std::size_t length)
    : source_(source)
    , delay_(delay)
    , length_(length)
{
}

std::unique_ptr<SampleTrack::Reading> DelayedTrack::open() const
{
    auto source = source_.open();
    if (!source)
        return nullptr;
    return std::make_unique<DelayedReading>(std::move(source), delay_, length_);
}
} // namespace mivato
