/*
 * Reduces samples to the largest absolute value in each window of equal sample count. The builder
 * does this incrementally, and the constructors taking samples run it over a single block, so
 * streamed and whole input give the same peaks.
 */
#include "speech/decoding/PeakEnvelope.h"

#include <algorithm>
#include <cmath>

namespace mivato {
namespace {
std::size_t windowSizeFor(double sampleRate, double windowDuration)
{
    const double size = std::floor(sampleRate * windowDuration);
    // Fractions of a sample are cut off, and anything below 1, or NaN, becomes one sample, so the
    // builder's counter can always reach the window size.
    return size >= 1 ? static_cast<std::size_t>(size) : 1;
}
} // namespace

PeakEnvelope::PeakEnvelope(std::vector<float> peaks, double windowDuration)
    : peaks(std::move(peaks))
    , windowDuration(windowDuration)
{
}

PeakEnvelope::PeakEnvelope(const float* samples, std::size_t count, double sampleRate, double windowDuration)
    : windowDuration(windowDuration)
{
    if (!(sampleRate > 0) || !(windowDuration > 0) || count == 0)
        return;
    Builder builder(sampleRate, windowDuration);
    builder.reserve(count / windowSizeFor(sampleRate, windowDuration) + 1);
    builder.add(samples, count);
    peaks = std::move(builder).finish().peaks;
}

PeakEnvelope::PeakEnvelope(const std::vector<float>& samples, double sampleRate, double windowDuration)
    : PeakEnvelope(samples.data(), samples.size(), sampleRate, windowDuration)
{
}

double PeakEnvelope::coveredDuration() const
{
    // A partial last window counts in full: 10000 samples at 16000 Hz with 0.25 s windows give 3
    // peaks and 0.75 s, though the audio lasts 0.625 s.
    return static_cast<double>(peaks.size()) * windowDuration;
}

PeakEnvelope::Builder::Builder(double sampleRate, double windowDuration)
    : windowDuration_(windowDuration)
    , windowSize_(windowSizeFor(sampleRate, windowDuration))
{
}

void PeakEnvelope::Builder::reserve(std::size_t peakCount)
{
    peaks_.reserve(peakCount);
}

void PeakEnvelope::Builder::add(const float* samples, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        runningPeak_ = std::max(runningPeak_, std::fabs(samples[i]));
        // The running peak and count persist between calls, so chunk boundaries need not match
        // window boundaries.
        if (++runningCount_ == windowSize_) {
            peaks_.push_back(runningPeak_);
            runningPeak_ = 0;
            runningCount_ = 0;
        }
    }
}

PeakEnvelope PeakEnvelope::Builder::finish() &&
{
    if (runningCount_ > 0)
        peaks_.push_back(runningPeak_);
    return PeakEnvelope(std::move(peaks_), windowDuration_);
}
} // namespace mivato
