#pragma once
// Averages each run of `groupSize` consecutive samples into one: interleaved
// channels become mono this way, and a stream can be thinned to a lower rate.
// A trailing run shorter than the group is dropped; a group size below 1 or
// larger than the input gives nothing. Pure; callable from any thread.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mivato {
std::vector<float> decimateByAveraging(const float* samples, std::size_t count, int64_t groupSize);
std::vector<float> decimateByAveraging(const std::vector<float>& samples, int64_t groupSize);
} // namespace mivato
