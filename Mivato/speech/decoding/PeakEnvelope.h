#pragma once
// The loudest absolute sample of every fixed-length window of a signal. Window
// i covers the time from i × windowDuration to (i + 1) × windowDuration; the
// last window may hold fewer samples and is present when it holds any.
#include <cstddef>
#include <vector>

namespace mivato {
struct PeakEnvelope {
    std::vector<float> peaks;
    double windowDuration = 0; // seconds, as requested

    PeakEnvelope() = default;
    PeakEnvelope(std::vector<float> peaks, double windowDuration);
    // Envelope of samples in memory. A sample rate or window that is not above
    // 0, or no samples, give no peaks (the window duration is kept).
    PeakEnvelope(const float* samples, std::size_t count, double sampleRate, double windowDuration);
    PeakEnvelope(const std::vector<float>& samples, double sampleRate, double windowDuration);

    // Seconds the windows cover: number of peaks × window duration.
    double coveredDuration() const;

    friend bool operator==(const PeakEnvelope&, const PeakEnvelope&) = default;

    // Builds an envelope from samples that arrive in pieces; windows run on
    // across the pieces.
    class Builder {
    public:
        Builder(double sampleRate, double windowDuration);
        void reserve(std::size_t peakCount);
        void add(const float* samples, std::size_t count);
        // The envelope so far, with the open last window closed.
        PeakEnvelope finish() &&;

    private:
        double windowDuration_;
        std::size_t windowSize_;
        std::vector<float> peaks_;
        float runningPeak_ = 0;
        std::size_t runningCount_ = 0;
    };
};
} // namespace mivato
