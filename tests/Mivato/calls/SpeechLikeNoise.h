#pragma once
// A stand-in for a voice in the echo tests: noise that comes and goes like
// syllables (bursts of 150 to 400 ms with pauses between), from `from` to
// `to` seconds of a 16 kHz track, so its envelope has a shape to find. The
// same seed gives the same track.
#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace mivato::test {
inline std::vector<float> speechLike(double seconds, unsigned seed, double from = 0, double to = 1e9)
{
    constexpr int rate = 16000;
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, 0.1f);
    std::uniform_real_distribution<double> length(0.15, 0.4);
    std::vector<float> samples(std::size_t(seconds * rate), 0.0f);
    for (double t = from; t < std::min(seconds, to);) {
        const double burst = length(random);
        const double gain = 0.5 + length(random);
        for (std::size_t i = std::size_t(t * rate); i < std::min(samples.size(), std::size_t((t + burst) * rate)); ++i)
            samples[i] = float(gain) * noise(random);
        t += burst + length(random);
    }
    return samples;
}
} // namespace mivato::test
