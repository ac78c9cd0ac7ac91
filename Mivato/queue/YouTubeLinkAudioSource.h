#pragma once
// The queue's link source for the video site: it checks the link, asks the
// stream extractor (yt-dlp) for the video's audio stream (format 139, else
// 140) and fetches it in 5 MiB ranges, one connection for all of them, into
// "audio.m4a" in the job's temporary-media folder, retrying a failed range up
// to three times after 0.5, 1 and 2 s. The bytes land in "audio.m4a.part"
// and take the final name only once the transfer has ended and the media
// inspection has accepted them, so a stopped run never leaves a cut file that
// a later run would take for finished audio. A finished "audio.m4a" of an
// earlier run (a dictation stopped the job during transcription) is reused
// without any request.
//
// Stream locations come from outside: only https ones are fetched (plain
// http to a loopback address under a test host). Neither the extractor's
// answer nor a stream location is ever logged.
//
//     auto source = YouTubeLinkAudioSource::make(temporaryMedia);   // none when links are off
//     TranscriptionQueue queue(transcriber, transcripts, queueStore, temporaryMedia, source.get(), ...);
//
// Thread rule: a GUI-thread object whose calls are coroutines resuming on
// the calling thread; transfers and the inspection run on worker threads. A
// download and title look-ups may run side by side.
#include "history/TemporaryMediaStoring.h"
#include "platform/net/VideoStreamExtractor.h"
#include "queue/LinkAudioSource.h"
#include "queue/YouTubeAudioSourceError.h"
#include "speech/decoding/MediaProbeOutcome.h"

#include <QList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class YouTubeLinkAudioSource : public LinkAudioSource {
public:
    static constexpr qint64 rangeSize = 5'242'880;
    static constexpr int attemptsPerRange = 4;

    struct Options {
        QString extractorProgram; // empty: yt-dlp on PATH
        std::chrono::milliseconds extractorTimeLimit = VideoStreamExtractor::defaultTimeLimit;
        // The wait after the first failed attempt; it doubles after each.
        std::chrono::milliseconds firstRetryDelay { 500 };
        // MediaProbe::inspect when empty.
        std::function<QCoro::Task<MediaProbeOutcome>(QString path)> inspect;
    };

    // The application's source, or none while this build offers no link
    // transcription. `storage` must outlive it.
    static std::unique_ptr<LinkAudioSource> make(TemporaryMediaStoring& storage);

    explicit YouTubeLinkAudioSource(TemporaryMediaStoring& storage);
    YouTubeLinkAudioSource(TemporaryMediaStoring& storage, Options options);

    QCoro::Task<LinkAudioDownload> download(
        QString url, QUuid jobID, ProgressHandler progress, std::stop_token cancel) override;
    QCoro::Task<std::optional<QString>> fetchTitle(QString url) override;

    // 139 when listed, else 140 when listed, else none.
    static std::optional<int> pickAudioStreamTag(const QList<VideoStream>& streams);
    static YouTubeAudioSourceError youTubeAudioSourceError(const StreamExtractorError& error);

private:
    struct AudioStream {
        VideoStream stream;
        std::optional<QString> title;
    };
    QCoro::Task<std::optional<LinkAudioDownload>> cachedDownload(QUuid jobID);
    QCoro::Task<LinkAudioDownload> fetch(QString url, QUuid jobID, ProgressHandler progress, std::stop_token cancel);
    QCoro::Task<AudioStream> extractAudioStream(QString videoID, std::stop_token cancel);
    QCoro::Task<qint64> downloadInRanges(
        VideoStream stream, QString destination, ProgressHandler progress, std::stop_token cancel);
    QCoro::Task<MediaProbeOutcome> inspect(QString path);

    TemporaryMediaStoring& storage_;
    Options options_;
    VideoStreamExtractor extractor_;
};
} // namespace mivato
