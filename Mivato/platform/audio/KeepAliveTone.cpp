/*
 * Fills a buffer with a sine whose phase is computed from each sample index, so rounding errors do
 * not add up.
 */
#include "platform/audio/KeepAliveTone.h"

#include <cmath>
#include <numbers>

namespace mivato {
std::vector<float> keepAliveTone(int64_t frames, double sampleRate)
{
    if (frames <= 0 || sampleRate <= 0)
        return {};
    std::vector<float> tone(static_cast<std::size_t>(frames));
    for (int64_t i = 0; i < frames; ++i) {
        // At 48000 Hz, sample 12 has phase pi/2 and reaches the peak.
        const double phase = 2 * std::numbers::pi * keepAliveFrequency * static_cast<double>(i) / sampleRate;
        tone[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(phase)) * keepAliveAmplitude;
    }
    return tone;
}
} // namespace mivato
