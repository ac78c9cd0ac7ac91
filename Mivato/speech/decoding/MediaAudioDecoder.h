#pragma once
// Turns any audio or video file FFmpeg can read into 16 kHz mono 32-bit float
// samples, streamed in bounded chunks, and tells a file's duration and peak
// envelope. Everything here is synchronous and runs on the calling thread,
// callbacks included: call it from a worker, never from the main thread.
//
// Streaming a file through a recogniser window by window:
//     bool whole = MediaAudioDecoder::decode(path, 7200,
//         [&](double seconds) { expected = seconds; },            // once, before any samples
//         [&](const float* samples, uint32_t count) { window.feed(samples, count); },
//         cancel,                                                   // std::stop_token
//         [&](double fraction) { progress(fraction); });           // optional
// `whole` is true only when the entire audio track was converted. A stop
// requested on `cancel` ends the call with CancellationError within one chunk.
// When the caller needs everything at once, decodeAll() collects it.
#include "speech/decoding/PeakEnvelope.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stop_token>
#include <vector>

namespace mivato::MediaAudioDecoder {
// Most samples in one chunk (about one second), unless one decoded frame alone is longer.
inline constexpr std::size_t chunkCapacity = 16384;
inline constexpr double noDurationLimit = std::numeric_limits<double>::infinity();

using DurationHandler = std::function<void(double seconds)>;
// `samples` is valid only during the call; `count` is at least 1.
using SamplesHandler = std::function<void(const float* samples, uint32_t count)>;
// The decoded share of the declared duration, 0...1; 1 exactly once at success.
using FractionHandler = std::function<void(double fraction)>;

// Decodes the file's main audio track. Returns false, without any callback,
// when the file cannot be opened or decoded, declares no positive duration, or
// is longer than `maxDuration` seconds (equal passes). Returns false after
// some chunks when reading, demuxing or decoding fails part-way: the chunks
// delivered stay delivered, but the caller must not take them for the file.
// Throws CancellationError when `cancel` is stopped.
bool decode(const QString& path, double maxDuration, const DurationHandler& onDuration, const SamplesHandler& onSamples,
    std::stop_token cancel = {}, const FractionHandler& onProgress = {});

// Every sample of the file in one list, or nothing when decode() would give false.
std::optional<std::vector<float>> decodeAll(
    const QString& path, double maxDuration = noDurationLimit, std::stop_token cancel = {});

// The duration the file declares for its audio track, in seconds; nothing when
// it cannot be opened or has no audio track. A file without frames gives 0.
std::optional<double> duration(const QString& path);

// The envelope of the whole decoded file with windows of `windowDuration`
// seconds (at least one sample each); nothing when decoding fails.
std::optional<PeakEnvelope> peakEnvelope(const QString& path, double windowDuration, std::stop_token cancel = {});
} // namespace mivato::MediaAudioDecoder
