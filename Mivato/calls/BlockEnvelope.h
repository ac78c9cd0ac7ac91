#pragma once
// The envelope of a signal handed over in pieces of any size: the root mean
// square of each whole block of `blockSize` samples (a shorter tail counts
// for nothing), and the running mean of those values. The delay search and
// the guard of the echo filter compare such envelopes with their mean taken
// out; the mean is known after one pass, the values are taken in the next.
//
//     BlockEnvelope envelope(160);
//     std::vector<double> values;
//     envelope.add(block, values);          // appends the blocks this one completes
//     const double mean = envelope.mean();  // of every value so far
//
// Thread rule: a plain value.
#include <cstddef>
#include <span>
#include <vector>

namespace mivato {
class BlockEnvelope {
public:
    explicit BlockEnvelope(int blockSize);

    void add(std::span<const float> samples, std::vector<double>& values);
    // The same without handing out the values, for their mean alone.
    void add(std::span<const float> samples);
    std::size_t count() const { return count_; }
    // 0 before the first whole block.
    double mean() const { return count_ == 0 ? 0 : total_ / double(count_); }

private:
    template <typename Take> void addEach(std::span<const float> samples, Take&& take);

    std::size_t blockSize_;
    double power_ = 0; // of the block being filled
    std::size_t filled_ = 0;
    double total_ = 0;
    std::size_t count_ = 0;
};
} // namespace mivato
