/*
 * Pulls chunks from an FFmpeg reader in one loop, decode(), and pushes them to callbacks.
 * Collecting all samples and building a peak envelope are both that loop with different callbacks,
 * using the duration callback to reserve memory before samples arrive. Both discard their partial
 * result when decode() returns false, while cancellation passes through them as an exception. The
 * duration query only inspects the file and decodes nothing through this loop.
 */
#include "speech/decoding/MediaAudioDecoder.h"

#include "base/Cancellation.h"
#include "base/Log.h"
#include "base/SpeechSampleRate.h"
#include "platform/media/FFmpegAudioReader.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace mivato::MediaAudioDecoder {
namespace {
// Collectors reserve their final size from the declared duration; a damaged
// header must not make them reserve more than the longest file we transcribe.
constexpr double longestReservedDuration = 7200;

std::size_t reservedCount(double count, double cap)
{
    // Clamping comes before the cast because converting a double outside the range of size_t is
    // undefined; an infinite count simply becomes the cap.
    return static_cast<std::size_t>(std::floor(std::clamp(count, 0.0, cap)));
}

void logFailure(const QString& path, const MediaReadError& error)
{
    qCDebug(log::speech).noquote() << "decoding" << QFileInfo(path).fileName() << "failed:" << error.detail;
}
} // namespace

bool decode(const QString& path, double maxDuration, const DurationHandler& onDuration, const SamplesHandler& onSamples,
    std::stop_token cancel, const FractionHandler& onProgress)
{
    throwIfCancelled(cancel);
    FFmpegAudioReader reader(path);
    if (reader.error()) {
        logFailure(path, *reader.error());
        return false;
    }
    const double seconds = reader.duration();
    // Written as a negated comparison so that a NaN duration is refused too.
    if (!(seconds > 0) || seconds > maxDuration)
        return false;
    if (onDuration)
        onDuration(seconds);

    const double expectedSamples = seconds * speechSampleRate;
    double deliveredSamples = 0;
    std::vector<float> chunk;
    chunk.reserve(chunkCapacity);
    for (;;) {
        throwIfCancelled(cancel);
        chunk.clear();
        const auto status = reader.read(chunk, chunkCapacity);
        // Checked before delivery, so samples that arrive together with a failure are dropped.
        if (status == FFmpegAudioReader::ReadStatus::failed) {
            logFailure(path, *reader.error());
            return false;
        }
        if (!chunk.empty()) {
            onSamples(chunk.data(), static_cast<uint32_t>(chunk.size()));
            deliveredSamples += static_cast<double>(chunk.size());
            // The last samples may come with the end status; their fraction is left to the 1.0
            // below, so completion is not reported twice. For a 10 s file, 160000 samples are
            // expected and a first chunk of 16384 reports 0.1024.
            if (onProgress && status == FFmpegAudioReader::ReadStatus::more)
                onProgress(std::min(deliveredSamples / expectedSamples, 1.0));
        }
        if (status == FFmpegAudioReader::ReadStatus::end) {
            if (onProgress)
                onProgress(1.0);
            return true;
        }
    }
}

std::optional<std::vector<float>> decodeAll(const QString& path, double maxDuration, std::stop_token cancel)
{
    std::vector<float> samples;
    const bool whole = decode(
        path, maxDuration,
        [&](double seconds) {
            // One extra second leaves room for a track slightly longer than declared: 10 s
            // reserves 176000 samples. This is only a reservation, so longer audio still fits by
            // reallocating.
            samples.reserve(reservedCount(
                seconds * speechSampleRate + speechSampleRate, (longestReservedDuration + 1) * speechSampleRate));
        },
        [&](const float* chunk, uint32_t count) { samples.insert(samples.end(), chunk, chunk + count); },
        std::move(cancel));
    if (!whole)
        return std::nullopt;
    return samples;
}

std::optional<double> duration(const QString& path)
{
    const MediaInspection inspection = FFmpegAudioReader::inspect(path);
    if (inspection.openError || !inspection.hasAudioTrack || inspection.sampleRate <= 0)
        return std::nullopt;
    return inspection.duration;
}

std::optional<PeakEnvelope> peakEnvelope(const QString& path, double windowDuration, std::stop_token cancel)
{
    PeakEnvelope::Builder builder(speechSampleRate, windowDuration);
    const bool whole = decode(
        path, noDurationLimit,
        [&](double seconds) {
            // A window holds at least one sample, so there are never more peaks than samples.
            const double cap = longestReservedDuration * speechSampleRate;
            // A window duration of zero or less would break the division; the builder then uses
            // one-sample windows, so the sample count is the estimate. The added 1 below is for a
            // partly filled last window.
            const double windows = windowDuration > 0 ? seconds / windowDuration : seconds * speechSampleRate;
            builder.reserve(reservedCount(std::min(windows, seconds * speechSampleRate) + 1, cap));
        },
        [&](const float* samples, uint32_t count) { builder.add(samples, count); }, std::move(cancel));
    if (!whole)
        return std::nullopt;
    return std::move(builder).finish();
}
} // namespace mivato::MediaAudioDecoder
