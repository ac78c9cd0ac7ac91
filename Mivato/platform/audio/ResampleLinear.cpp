/*
 * Walks the output samples, maps each back to a fractional position in the input and blends the
 * two neighbours there.
 */
#include "platform/audio/ResampleLinear.h"

#include <cmath>
#include <cstddef>

namespace mivato {
std::vector<float> resampleLinear(const std::vector<float>& samples, double sourceRate, double targetRate)
{
    if (sourceRate <= 0 || targetRate <= 0 || sourceRate == targetRate || samples.size() < 2)
        return samples;
    const double ratio = targetRate / sourceRate;
    // The length scales with the rate and is rounded: two samples from 48000 to 8000 Hz give 0.33,
    // so nothing.
    const double wanted = std::round(ratio * static_cast<double>(samples.size()));
    if (wanted < 1)
        return {};
    const auto n = static_cast<std::size_t>(wanted);
    const std::size_t last = samples.size() - 1;
    std::vector<float> result(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double position = static_cast<double>(i) / ratio;
        const auto k = static_cast<std::size_t>(position);
        // Going from 8000 to 16000 Hz, four samples become eight: output 3 sits at 1.5, halfway
        // between samples 1 and 2, while output 7 sits at 3.5, past the last pair, and repeats the
        // last sample.
        if (k < last) {
            const auto fraction = static_cast<float>(position - static_cast<double>(k));
            result[i] = samples[k] + (samples[k + 1] - samples[k]) * fraction;
        } else {
            result[i] = samples[last];
        }
    }
    return result;
}
} // namespace mivato
