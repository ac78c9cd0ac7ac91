/*
 * Sums each complete group and multiplies the sum by the group's reciprocal. The vector overload
 * forwards to the pointer one, so both share its edge cases.
 */
#include "platform/audio/DecimateByAveraging.h"

namespace mivato {
std::vector<float> decimateByAveraging(const float* samples, std::size_t count, int64_t groupSize)
{
    std::vector<float> result;
    // The sign test comes first because a negative size cast to size_t would become huge.
    if (groupSize <= 0 || count < static_cast<std::size_t>(groupSize))
        return result;
    const auto n = static_cast<std::size_t>(groupSize);
    // The reciprocal as a float, so one channel passes through bit for bit.
    const float scale = 1.0f / static_cast<float>(groupSize);
    // Integer division drops the tail: 7 samples in groups of 2 give 3 results.
    result.resize(count / n);
    for (std::size_t j = 0; j < result.size(); ++j) {
        float sum = 0;
        for (std::size_t k = 0; k < n; ++k)
            sum += samples[j * n + k];
        result[j] = sum * scale;
    }
    return result;
}

std::vector<float> decimateByAveraging(const std::vector<float>& samples, int64_t groupSize)
{
    return decimateByAveraging(samples.data(), samples.size(), groupSize);
}
} // namespace mivato
