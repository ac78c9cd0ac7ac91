/*
 * Buffers appended samples and cuts them from the front, with a rule chosen at construction
 * setting each window's length and the step to the next. Appending only stores; the caller then
 * drains next() until it gives nothing, and calls finish() repeatedly once the input has ended.
 * Positions count from the start of the stream, so windows stay placeable after their samples are
 * dropped.
 */
#include "speech/decoding/AudioWindowStream.h"

#include "base/SpeechSampleRate.h"

#include <algorithm>
#include <cmath>

namespace mivato {
namespace {
constexpr std::size_t quietFrame = speechSampleRate / 20; // 0.05 s
} // namespace

AudioWindowStream::AudioWindowStream(std::size_t windowLength, CutRule rule)
    : windowLength_(std::max<std::size_t>(windowLength, 1))
    , rule_(std::move(rule))
{
}

AudioWindowStream AudioWindowStream::fixed(std::size_t length, std::size_t step)
{
    return AudioWindowStream(length, [length, step](std::span<const float>) {
        return Cut { length, std::clamp<std::size_t>(step, 1, length) };
    });
}

AudioWindowStream AudioWindowStream::quietCut(std::size_t length, std::size_t search)
{
    return AudioWindowStream(length, [length, search](std::span<const float> buffered) {
        const std::size_t from = length - std::min(search, length - 1);
        std::size_t best = length;
        float bestPeak = INFINITY;
        // With length 16000, search 1600 and frames of 800, the frames start at 14400 and 15200,
        // so the cut falls at 14800 or 15600, mid-frame with quiet on both sides. Equal peaks keep
        // the earlier frame; a search too short for one frame cuts at the full length.
        for (std::size_t frame = from; frame + quietFrame <= length; frame += quietFrame) {
            float peak = 0;
            for (std::size_t i = frame; i < frame + quietFrame; ++i)
                peak = std::max(peak, std::fabs(buffered[i]));
            if (peak < bestPeak) {
                bestPeak = peak;
                best = frame + quietFrame / 2;
            }
        }
        return Cut { best, best };
    });
}

void AudioWindowStream::append(std::span<const float> samples)
{
    buffer_.insert(buffer_.end(), samples.begin(), samples.end());
}

std::optional<AudioWindow> AudioWindowStream::next()
{
    if (buffer_.size() <= windowLength_)
        return std::nullopt;
    Cut cut = rule_(buffer_);
    cut.length = std::clamp<std::size_t>(cut.length, 1, windowLength_);
    // At least 1 keeps draining loops from spinning forever; at most the window's length keeps
    // samples from being skipped between windows.
    cut.advance = std::clamp<std::size_t>(cut.advance, 1, cut.length);
    AudioWindow window { bufferStart_, std::vector<float>(buffer_.begin(), buffer_.begin() + cut.length) };
    coveredUntil_ = window.end();
    buffer_.erase(buffer_.begin(), buffer_.begin() + cut.advance);
    bufferStart_ += static_cast<std::int64_t>(cut.advance);
    return window;
}

std::optional<AudioWindow> AudioWindowStream::finish()
{
    // More than a window may still be buffered, so full windows go out before the shorter tail.
    // With fixed(4, 2) and 5 samples, next() gives 0 to 4 and the tail is 2 to 5.
    if (std::optional<AudioWindow> window = next())
        return window;
    const std::int64_t end = bufferStart_ + static_cast<std::int64_t>(buffer_.size());
    if (buffer_.empty() || end <= coveredUntil_)
        return std::nullopt;
    AudioWindow window { bufferStart_, std::move(buffer_) };
    buffer_.clear();
    bufferStart_ = coveredUntil_ = end;
    return window;
}
} // namespace mivato
