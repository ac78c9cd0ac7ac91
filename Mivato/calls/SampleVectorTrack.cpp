/*
 * Serves a vector as successive spans, each reading keeping its own position, so several can run
 * over the same samples independently.
 */
#include "calls/SampleVectorTrack.h"

#include <algorithm>

namespace mivato {
namespace {
class VectorReading : public SampleTrack::Reading {
public:
    VectorReading(const std::vector<float>& samples, std::size_t blockSize)
        : samples_(samples)
        , blockSize_(blockSize)
    {
    }
    std::optional<std::span<const float>> next() override
    {
        // The last block is cut to what remains: 1500 samples in blocks of 700 give 700, 700, 100
        // and then 0, which signals the end.
        const std::size_t count = std::min(blockSize_, samples_.size() - at_);
        const std::span<const float> block(samples_.data() + at_, count);
        at_ += count;
        return block;
    }

private:
    const std::vector<float>& samples_;
    std::size_t blockSize_;
    std::size_t at_ = 0;
};
} // namespace

// A block size of 0 is raised to 1, since an empty block would read as the end.
SampleVectorTrack::SampleVectorTrack(const std::vector<float>& samples, std::size_t blockSize)
    : samples_(samples)
    , blockSize_(std::max<std::size_t>(blockSize, 1))
{
}

std::unique_ptr<SampleTrack::Reading> SampleVectorTrack::open() const
{
    return std::make_unique<VectorReading>(samples_, blockSize_);
}
} // namespace mivato
