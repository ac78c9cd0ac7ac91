/*
 * Drives a file reader and a caller-supplied window stream together: each decoded chunk is
 * appended, then every window it completes is handled before more is read. After the end of the
 * file the stream's tail is drained the same way. Errors leave as exceptions, both from opening in
 * the constructor and from reading.
 */
#include "speech/decoding/MediaWindowReader.h"

#include "base/Cancellation.h"
#include "base/SpeechSampleRate.h"
#include "platform/media/FFmpegAudioReader.h"

#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace mivato {
namespace {
constexpr std::size_t readStep = 16384;

std::runtime_error readFailure(const QString& fileName, const std::optional<MediaReadError>& error)
{
    const QString detail = error && !error->detail.isEmpty() ? error->detail : QStringLiteral("unreadable");
    return std::runtime_error(("could not read " + fileName + ": " + detail).toStdString());
}
} // namespace

MediaWindowReader::MediaWindowReader(const QString& path)
    : fileName_(QFileInfo(path).fileName())
    , reader_(std::make_unique<FFmpegAudioReader>(path))
{
    if (reader_->error())
        throw readFailure(fileName_, reader_->error());
}

// Defined here because the header only forward-declares the reader, and unique_ptr needs the
// complete type to delete it.
MediaWindowReader::~MediaWindowReader() = default;

double MediaWindowReader::duration() const
{
    return reader_->duration();
}

void MediaWindowReader::read(AudioWindowStream& windows, const std::stop_token& cancel, const WindowHandler& onWindow,
    const std::function<void(double)>& progress)
{
    const double expected = duration() * speechSampleRate;
    double reported = 0;
    auto report = [&](double fraction) {
        // Progress only moves forward and repeats no value. An unknown duration gives an expected
        // count of 0, which silences it and discards the quotient computed in the handler below.
        if (progress && expected > 0 && fraction > reported)
            progress(reported = fraction);
    };
    auto handle = [&](const AudioWindow& window) {
        throwIfCancelled(cancel);
        onWindow(window);
        report(std::min(static_cast<double>(window.end()) / expected, 1.0));
    };
    std::vector<float> chunk;
    for (;;) {
        throwIfCancelled(cancel);
        chunk.clear();
        const auto status = reader_->read(chunk, readStep);
        windows.append(chunk);
        // One chunk can complete several windows. This runs before the failure check, so windows
        // completed by the last good samples are still delivered, but the unfinished tail is not.
        while (std::optional<AudioWindow> window = windows.next())
            handle(*window);
        if (status == FFmpegAudioReader::ReadStatus::failed)
            throw readFailure(fileName_, reader_->error());
        if (status == FFmpegAudioReader::ReadStatus::end)
            break;
    }
    while (std::optional<AudioWindow> window = windows.finish())
        handle(*window);
    // A declared duration longer than the real audio would leave progress short of 1. If it
    // already reached 1, report() ignores this call.
    if (reported > 0)
        report(1.0);
}
} // namespace mivato
