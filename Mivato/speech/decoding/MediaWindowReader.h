#pragma once
// Decodes a media file to 16 kHz mono a piece at a time and hands it on in
// recognition windows, with the completed fraction after each window. Blocking:
// run it on the transcriber's worker.
#include "speech/decoding/AudioWindowStream.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace mivato {
class FFmpegAudioReader;

class MediaWindowReader {
public:
    // Opens the file. Throws std::runtime_error naming the file when it
    // cannot be opened.
    explicit MediaWindowReader(const QString& path);
    ~MediaWindowReader();
    MediaWindowReader(const MediaWindowReader&) = delete;
    MediaWindowReader& operator=(const MediaWindowReader&) = delete;

    // Declared duration in seconds; 0 when unknown.
    double duration() const;

    using WindowHandler = std::function<void(const AudioWindow& window)>;
    // Passes every window to `onWindow`, in order, then calls `progress` with
    // the share of the declared duration covered so far (never above 1; not
    // at all when the duration is unknown); 1 after the last window, when there was one. A stop
    // requested on `cancel` ends the reading between windows with
    // CancellationError. A read failure throws std::runtime_error.
    void read(AudioWindowStream& windows, const std::stop_token& cancel, const WindowHandler& onWindow,
        const std::function<void(double)>& progress);

private:
    QString fileName_;
    std::unique_ptr<FFmpegAudioReader> reader_;
};
} // namespace mivato
