#pragma once
// Samples already in memory read as a track, in blocks of `blockSize` that
// point into the vector: the whole-call functions of the echo filter run the
// same passes as the clean-up of a recorded call, and tests choose the blocks.
//
//     SampleVectorTrack track(samples, 700);     // the vector must outlive the track
//
// Thread rule: a plain view; it copies nothing.
#include "calls/SampleTrack.h"

#include <cstddef>
#include <vector>

namespace mivato {
class SampleVectorTrack : public SampleTrack {
public:
    static constexpr std::size_t defaultBlockSize = 16384;

    explicit SampleVectorTrack(const std::vector<float>& samples, std::size_t blockSize = defaultBlockSize);
    std::unique_ptr<Reading> open() const override;

private:
    const std::vector<float>& samples_;
    std::size_t blockSize_;
};
} // namespace mivato
