#pragma once
// Cuts a stream of 16 kHz mono samples into recognition windows, so a long
// file is recognised a window at a time and never held whole in memory.
//
// Samples are appended as they are decoded; `next` hands out a window once
// more than a window's length is buffered (so the last window is known to be
// last only at `finish`). The cut rule decides how much of the buffer the
// window takes and how far the stream then advances: advancing less than the
// window's length makes neighbouring windows overlap.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace mivato {
struct AudioWindow {
    std::int64_t start = 0; // in samples from the start of the stream
    std::vector<float> samples;
    std::int64_t end() const { return start + static_cast<std::int64_t>(samples.size()); }
};

class AudioWindowStream {
public:
    struct Cut {
        std::size_t length; // samples the window takes from the buffer's start
        std::size_t advance; // samples dropped afterwards (1 ... length)
    };
    // Called with more than `windowLength` buffered samples.
    using CutRule = std::function<Cut(std::span<const float> buffered)>;

    AudioWindowStream(std::size_t windowLength, CutRule rule);

    // Windows of exactly `length`, starting every `step` samples.
    static AudioWindowStream fixed(std::size_t length, std::size_t step);
    // Windows of at most `length` that end in the quietest 0.05 s within the
    // last `search` samples, so a word is rarely cut in two; no overlap.
    static AudioWindowStream quietCut(std::size_t length, std::size_t search);

    void append(std::span<const float> samples);
    // The next complete window, if enough is buffered.
    std::optional<AudioWindow> next();
    // After the stream ended: the remaining windows, one per call, then nothing.
    std::optional<AudioWindow> finish();

private:
    std::size_t windowLength_;
    CutRule rule_;
    std::vector<float> buffer_;
    std::int64_t bufferStart_ = 0;
    std::int64_t coveredUntil_ = 0;
};
} // namespace mivato
