/*
 * Transforms arrays in place in two stages: a reordering by bit-reversed index, then butterfly
 * passes whose span doubles from 2 up to the full size. Both stages read tables that must have
 * been filled beforehand, and the two directions share them, differing in the sign of the sine and
 * a final scaling.
 */
#include "calls/FourierTransform.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace mivato {
std::optional<FourierTransform> FourierTransform::make(int size)
{
    // A power of two has a single bit set, so clearing its lowest one leaves zero: 8 & 7 is 0,
    // while 6 & 5 is 4 and is refused.
    if (size < 2 || (size & (size - 1)) != 0)
        return std::nullopt;
    FourierTransform t;
    t.size = size;
    const int half = size / 2;
    t.cosine.resize(std::size_t(half));
    t.sine.resize(std::size_t(half));
    for (int k = 0; k < half; ++k) {
        const double angle = -2.0 * std::numbers::pi * double(k) / double(size);
        t.cosine[std::size_t(k)] = float(std::cos(angle));
        t.sine[std::size_t(k)] = float(std::sin(angle));
    }
    int bits = 0;
    while ((1 << bits) < size)
        ++bits;
    t.reversedIndices.resize(std::size_t(size));
    for (int i = 0; i < size; ++i) {
        // With size 8 there are three bits, so index 1 (001) maps to 4 (100) and 3 (011) to 6
        // (110).
        int reversed = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (1 << b))
                reversed |= 1 << (bits - 1 - b);
        t.reversedIndices[std::size_t(i)] = reversed;
    }
    return t;
}

void FourierTransform::transform(std::vector<float>& real, std::vector<float>& imaginary, bool inverse) const
{
    for (int i = 0; i < size; ++i) {
        const int j = reversedIndices[std::size_t(i)];
        // Reversal is its own inverse, so each pair comes up twice; swapping only when i < j keeps
        // the second meeting from undoing the first.
        if (i < j) {
            std::swap(real[std::size_t(i)], real[std::size_t(j)]);
            std::swap(imaginary[std::size_t(i)], imaginary[std::size_t(j)]);
        }
    }
    for (int span = 2; span <= size; span *= 2) {
        const int half = span / 2;
        // Shorter spans use every step-th table entry: for size 8 and span 4, k = 1 reads entry 2,
        // the angle -π/2.
        const int step = size / span;
        for (int start = 0; start < size; start += span) {
            for (int k = 0; k < half; ++k) {
                const float wr = cosine[std::size_t(k * step)];
                const float wi = inverse ? -sine[std::size_t(k * step)] : sine[std::size_t(k * step)];
                const std::size_t a = std::size_t(start + k);
                const std::size_t b = a + std::size_t(half);
                const float tr = wr * real[b] - wi * imaginary[b];
                const float ti = wr * imaginary[b] + wi * real[b];
                // The b outputs are written first because they need the old values at a.
                real[b] = real[a] - tr;
                imaginary[b] = imaginary[a] - ti;
                real[a] += tr;
                imaginary[a] += ti;
            }
        }
    }
    if (inverse) {
        const float scale = 1.0f / float(size);
        for (int i = 0; i < size; ++i) {
            real[std::size_t(i)] *= scale;
            imaginary[std::size_t(i)] *= scale;
        }
    }
}
} // namespace mivato
