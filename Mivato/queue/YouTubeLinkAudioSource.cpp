/*
 * Turns a video link and a job ID into an inspected audio file in the job's folder. download wraps
 * fetch to turn errors after a stop into cancellation; fetch tries cachedDownload, then runs
 * extractAudioStream, downloadInRanges and inspect, and finishes with a rename. downloadInRanges
 * requests one range at a time through fetchWithRetry, which runs each attemptRange off the
 * calling thread. These layers share the open file and the connection, so two attempts must not
 * overlap. attemptRange reports through AttemptOutcome, which lets its caller choose between a
 * retry and an exception.
 */
#include "queue/YouTubeLinkAudioSource.h"

#include "base/CancellableSleep.h"
#include "base/Cancellation.h"
#include "base/FileSystemError.h"
#include "base/OffThread.h"
#include "base/TestHost.h"
#include "common/MCPYouTubeAvailability.h"
#include "platform/net/HttpFileDownload.h"
#include "queue/ByteRangeLogic.h"
#include "queue/PhaseTimer.h"
#include "queue/TimingLog.h"
#include "queue/TranscriptionTimingLogic.h"
#include "queue/YouTubeLinkLogic.h"
#include "speech/decoding/MediaProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>
#include <memory>

namespace mivato {
namespace {
// cachedDownload takes a file of this name as a candidate for reuse, so nothing but the final
// rename in fetch may create it.
const QString audioFileName = QStringLiteral("audio.m4a");
const QString partialSuffix = QStringLiteral(".part");
constexpr int requestTimeoutSeconds = 60;

// What one range request brought; its body is already in the file.
struct RangeAnswer {
    long status = 0;
    std::optional<QString> contentRange;
    // Counts the bytes of this attempt alone; downloadInRanges adds them to the range's offset.
    qint64 bodyLength = 0;
    bool wholeFile = false; // 200 without a Content-Range: the body is the file from its start
};

// How one attempt ended. An HTTP error status also arrives as an answer, so it is not retried; a
// transfer that broke off has no answer and none of the flags, and that is the case fetchWithRetry
// repeats.
struct AttemptOutcome {
    std::optional<RangeAnswer> answer;
    bool cancelled = false;
    bool rangeMismatch = false;
    std::optional<QString> writeError;
    QString failure; // the transfer's own description when it failed
};

// One request on the calling (worker) thread, on the file's connection. The
// body is written at `offset` as it arrives; a failed earlier attempt's bytes
// are cut off first.
AttemptOutcome attemptRange(
    const VideoStream& stream, qint64 offset, QFile& file, HttpFileDownload& connection, const std::stop_token& cancel)
{
    AttemptOutcome outcome;
    // A file that is `offset` long already is not cut: on ext4, cutting a
    // file to nothing makes its close wait until every block written since is
    // allocated and flushed, a tenth of a second or more for a large file.
    if ((file.size() != offset && !file.resize(offset)) || !file.seek(offset)) {
        outcome.writeError = file.errorString();
        return outcome;
    }
    HttpFileDownload::Options options;
    options.rangeStart = offset;
    // Both ends of an HTTP range are inclusive, hence the minus one: offset 0 asks for bytes 0 to
    // 5242879, and the next range starts at 5242880.
    options.rangeEnd = offset + YouTubeLinkAudioSource::rangeSize - 1;
    options.headers = stream.httpHeaders;
    options.stallSeconds = requestTimeoutSeconds;

    // These belong to one attempt. A retry starts with fresh values, because the server may answer
    // it in a different form than the attempt before.
    bool decided = false;
    bool wholeFile = false;
    qint64 bodyLength = 0;
    // Judges the response once, at its first piece of body and before any byte is written.
    // Returning false makes receive turn the body down, with the reason left in outcome.
    const auto decide = [&](const HttpFileDownload::Response& response) {
        decided = true;
        const auto contentRange = response.header("content-range");
        if (response.status == 206) {
            // Appending bytes from another place than asked for would corrupt the file.
            const auto start = contentRange ? contentRangeStart(QString::fromStdString(*contentRange)) : std::nullopt;
            // A missing or unreadable Content-Range gives an empty optional, which compares
            // unequal to every offset, so it too counts as a mismatch.
            if (start != offset) {
                outcome.rangeMismatch = true;
                return false;
            }
        } else if (response.status == 200 && !contentRange) {
            wholeFile = true;
            // The body begins at byte 0 of the audio, so the ranges collected so far are dropped;
            // written at offset, it would repeat them.
            if (offset > 0 && (!file.resize(0) || !file.seek(0))) {
                outcome.writeError = file.errorString();
                return false;
            }
        }
        return true;
    };
    const auto receive = [&](const HttpFileDownload::Response& response, const char* data, std::size_t size) {
        if (response.status < 200 || response.status > 299)
            return false; // an error page is no audio
        if (!decided && !decide(response))
            return false;
        // A short write counts as failed, since bodyLength would otherwise claim bytes the file
        // does not hold and the next offset would leave a gap.
        if (file.write(data, qint64(size)) != qint64(size)) {
            outcome.writeError = file.errorString();
            return false;
        }
        bodyLength += qint64(size);
        return true;
    };
    const HttpFileDownload::Result result = connection.get(stream.location.toStdString(), options, receive, cancel);
    // Checked before the transfer's result: these are the reasons for which receive itself refused
    // the body, and they must not be mistaken for a connection failure and retried.
    if (outcome.writeError || outcome.rangeMismatch)
        return outcome;
    const long status = result.response.status ? result.response.status : result.status;
    // A status of 0 is not an error status, so a transfer that fails without any status stays a
    // failure to retry. With a 403, receive refuses the error page, yet the outcome is still an
    // answer carrying 403, and downloadInRanges reports it as "HTTP 403".
    const bool errorStatus = status != 0 && (status < 200 || status > 299);
    // Comes before the other results so that a stop is reported as a stop even if an error status
    // had already arrived.
    if (result.failure == HttpFileDownload::Result::Failure::cancelled) {
        outcome.cancelled = true;
        return outcome;
    }
    if (result.failure != HttpFileDownload::Result::Failure::none && !errorStatus) {
        outcome.failure = QString::fromStdString(result.error);
        return outcome;
    }
    // No body came, so nothing was written and only a whole-file answer matters.
    if (!decided)
        wholeFile = status == 200 && !result.response.header("content-range");
    RangeAnswer answer;
    answer.status = status;
    if (const auto contentRange = result.response.header("content-range"))
        answer.contentRange = QString::fromStdString(*contentRange);
    answer.bodyLength = bodyLength;
    answer.wholeFile = wholeFile;
    outcome.answer = answer;
    return outcome;
}

// One range with up to three retries after growing waits. Attempts follow
// one another, so they may share the file's connection whichever pool thread
// each runs on.
QCoro::Task<RangeAnswer> fetchWithRetry(VideoStream stream, qint64 offset, QFile* file,
    std::shared_ptr<HttpFileDownload> connection, std::stop_token cancel, std::chrono::milliseconds firstDelay)
{
    // The loop has no condition because each way out is a return or a throw; the check against
    // attemptsPerRange bounds it.
    for (int attempt = 1;; ++attempt) {
        // The file is passed as a plain pointer: it lives in downloadInRanges, which waits for
        // this coroutine before it touches or closes the file. The stream, connection and stop
        // token are copied into the task.
        auto sending = runOffThread([stream, offset, file, connection, cancel] {
            return attemptRange(stream, offset, *file, *connection, cancel);
        });
        const AttemptOutcome outcome = co_await sending;
        // Write errors and mismatched ranges are thrown at once, without using up the retries.
        if (outcome.writeError)
            throw FileSystemError(FileSystemError::Kind::writeFailed, file->fileName(), *outcome.writeError);
        if (outcome.rangeMismatch)
            throw YouTubeAudioSourceError::network(QStringLiteral("HTTP 206"));
        if (outcome.answer)
            co_return *outcome.answer;
        // Asks the token as well, since a stop may come just as the transfer fails for another
        // reason; without this the run would go on to wait for a retry.
        if (outcome.cancelled || cancel.stop_requested())
            throw CancellationError();
        // Stands before the wait, so the last attempt fails without a pointless delay.
        if (attempt == YouTubeLinkAudioSource::attemptsPerRange)
            throw YouTubeAudioSourceError::network(outcome.failure);
        logTimingLine(QStringLiteral("youtube.retry: offset %1, attempt %2").arg(offset).arg(attempt));
        // The shift doubles the wait: with a first delay of 500 ms, attempt 1 gives 500 * 1,
        // attempt 2 gives 500 * 2 and attempt 3 gives 500 * 4.
        auto waiting = sleepCancellably(firstDelay * (1 << (attempt - 1)), cancel);
        co_await waiting;
        throwIfCancelled(cancel);
    }
}

void logDownloadThroughput(qint64 bytes, TranscriptionTimingLogic::Duration duration)
{
    const double seconds = TranscriptionTimingLogic::seconds(duration);
    // Guards the division below. As an example, 7000000 bytes in 2 s are logged as 6.7 MB and 3418
    // KB/s, both in units based on 1024.
    if (seconds <= 0)
        return;
    logTimingLine(QString::asprintf(
        "youtube.bytes: %.1f MB | %.0f KB/s", double(bytes) / 1048576.0, double(bytes) / 1024.0 / seconds));
}

// Stream locations are the extractor's, so outside input.
bool isAcceptableStreamLocation(const QString& location)
{
    const QUrl url(location, QUrl::StrictMode);
    // A location without a host is refused even if it parses, which keeps out local files and
    // relative paths.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isTestHost() && QHostAddress(url.host()).isLoopback();
}

void removeIfPresent(const QString& path)
{
    // exists() follows symbolic links and is false for one whose target is gone; the second test
    // catches such a link, which would still occupy the name.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        QFile file(path);
        if (!file.remove())
            throw FileSystemError(FileSystemError::Kind::removeFailed, path, file.errorString());
    }
}

// The shared gate of fetch and fetchTitle: an empty result means that the extractor is never
// started for this link.
std::optional<QString> videoIDOf(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString host = url.host().toLower();
    if (!url.isValid() || !YouTubeLinkLogic::isVideoSiteHost(host))
        return std::nullopt;
    return youTubeVideoID(url, host);
}
} // namespace

std::unique_ptr<LinkAudioSource> YouTubeLinkAudioSource::make(TemporaryMediaStoring& storage)
{
    if (!MCPYouTubeAvailability::isAvailable)
        return nullptr;
    return std::make_unique<YouTubeLinkAudioSource>(storage);
}

YouTubeLinkAudioSource::YouTubeLinkAudioSource(TemporaryMediaStoring& storage)
    : YouTubeLinkAudioSource(storage, Options())
{
}

// extractor_ is built from options_, as the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so options_ must stay declared ahead of
// extractor_.
YouTubeLinkAudioSource::YouTubeLinkAudioSource(TemporaryMediaStoring& storage, Options options)
    : storage_(storage)
    , options_(std::move(options))
    , extractor_(options_.extractorProgram, options_.extractorTimeLimit)
{
}

QCoro::Task<LinkAudioDownload> YouTubeLinkAudioSource::download(
    QString url, QUuid jobID, ProgressHandler progress, std::stop_token cancel)
{
    try {
        // The token is copied rather than moved because the handler below still has to ask it.
        auto fetching = fetch(std::move(url), jobID, std::move(progress), cancel);
        co_return co_await fetching;
    } catch (const CancellationError&) {
        throw;
    } catch (...) {
        // A stopped run goes back to its queue, whatever the extractor or the
        // transfer made of being cut off.
        if (cancel.stop_requested())
            throw CancellationError();
        throw;
    }
}

QCoro::Task<LinkAudioDownload> YouTubeLinkAudioSource::fetch(
    QString url, QUuid jobID, ProgressHandler progress, std::stop_token cancel)
{
    // Runs before the link is even parsed, so a finished file is used whatever the link looks
    // like. The timers start after it and measure real downloads only.
    auto looking = cachedDownload(jobID);
    if (std::optional<LinkAudioDownload> cached = co_await looking)
        co_return *cached;

    const PhaseTimer downloadTimer;
    const std::optional<QString> videoID = videoIDOf(url);
    if (!videoID)
        throw YouTubeAudioSourceError(YouTubeAudioSourceError::Kind::invalidLink);

    const PhaseTimer extractTimer;
    auto extracting = extractAudioStream(*videoID, cancel);
    const AudioStream audio = co_await extracting;
    logSinglePhaseTiming(QStringLiteral("youtube.extract"), QStringLiteral("extract"), extractTimer.elapsed());

    const PhaseTimer fetchTimer;
    // Unlike in cachedDownload, a failure to make the folder is passed on here, because there is
    // nowhere to put the audio.
    const QDir folder(storage_.makeJobDirectory(jobID));
    const QString destination = folder.filePath(audioFileName);
    const QString partial = destination + partialSuffix;
    // A file still under the final name is one that cachedDownload did not accept. It goes before
    // the transfer, so that a run that fails later does not leave it behind.
    removeIfPresent(destination);
    if (!isAcceptableStreamLocation(audio.stream.location))
        throw YouTubeAudioSourceError::extraction(QStringLiteral("the audio stream is not offered over https"));

    const PhaseTimer transferTimer;
    auto transferring = downloadInRanges(audio.stream, partial, progress, cancel);
    const qint64 bytes = co_await transferring;
    logDownloadThroughput(bytes, transferTimer.elapsed());
    // A stop during the last range can come too late for the transfer to notice; this check and
    // the one after the inspection keep such a run from being finished.
    throwIfCancelled(cancel);

    auto inspecting = inspect(partial);
    const MediaProbeOutcome outcome = co_await inspecting;
    throwIfCancelled(cancel);
    const MediaProbeOutcome::Accepted* accepted = outcome.acceptance();
    // The rejected ".part" file stays on disk; the next run's downloadInRanges removes it before
    // writing.
    if (!accepted)
        throw YouTubeAudioSourceError(YouTubeAudioSourceError::Kind::damagedDownload);
    // QFile::rename does not overwrite, so the name must be free again at this moment, even though
    // it was cleared before the transfer.
    removeIfPresent(destination);
    QFile finished(partial);
    if (!finished.rename(destination))
        throw FileSystemError(FileSystemError::Kind::writeFailed, destination, finished.errorString());

    logTimingLine(TranscriptionTimingLogic::summaryLine(QStringLiteral("youtube.fetch"),
        { { QStringLiteral("fetch+probe"), fetchTimer.elapsed() } }, downloadTimer.elapsed(), accepted->duration,
        QStringLiteral("fetch+probe")));
    co_return LinkAudioDownload { destination, accepted->duration, audio.title };
}

// Looks for audio finished by an earlier run. An empty result means that fetch downloads afresh,
// so a missing or rejected file is not an error here.
QCoro::Task<std::optional<LinkAudioDownload>> YouTubeLinkAudioSource::cachedDownload(QUuid jobID)
{
    QString folder;
    try {
        folder = storage_.makeJobDirectory(jobID);
    } catch (const std::exception&) {
        // Kept quiet because fetch makes the same call again and reports the failure if it
        // persists.
        co_return std::nullopt;
    }
    // Only the final name counts: a ".part" file is a transfer that never ended.
    const QString path = QDir(folder).filePath(audioFileName);
    if (!QFileInfo(path).isFile())
        co_return std::nullopt;
    auto inspecting = inspect(path);
    const MediaProbeOutcome outcome = co_await inspecting;
    // The title stays empty: it comes from the extractor, which is not asked on this path.
    if (const MediaProbeOutcome::Accepted* accepted = outcome.acceptance())
        co_return LinkAudioDownload { path, accepted->duration, std::nullopt };
    co_return std::nullopt;
}

QCoro::Task<YouTubeLinkAudioSource::AudioStream> YouTubeLinkAudioSource::extractAudioStream(
    QString videoID, std::stop_token cancel)
{
    VideoStreamInfo info;
    try {
        auto extracting = extractor_.extract(videoID, cancel);
        info = co_await extracting;
    } catch (const CancellationError&) {
        // Listed ahead of the general handler, so that a stop cannot come out as a network error.
        throw;
    } catch (const StreamExtractorError& error) {
        throw youTubeAudioSourceError(error);
    } catch (const std::exception& error) {
        throw YouTubeAudioSourceError::network(QString::fromUtf8(error.what()));
    }
    // Tested before the streams, so a live video is refused as live even when it lists a format
    // that could be fetched.
    if (info.isLive)
        throw YouTubeAudioSourceError(YouTubeAudioSourceError::Kind::liveStream);
    const std::optional<int> tag = pickAudioStreamTag(info.streams);
    if (!tag)
        throw YouTubeAudioSourceError(YouTubeAudioSourceError::Kind::noAudioStream);
    // Cannot reach the end of the list, as the tag was just picked from the same list; that makes
    // the dereference below valid. With several entries of one tag, the first wins.
    const auto stream = std::find_if(
        info.streams.begin(), info.streams.end(), [&](const VideoStream& s) { return s.formatTag == *tag; });
    logTimingLine(QStringLiteral("youtube.stream: itag %1").arg(*tag));
    co_return AudioStream { *stream, info.title };
}

// Fetches the ranges in order and returns the length of the audio. With a total of 7000000, the
// first answer brings 5242880 bytes and progress of about 0.75, the second brings 1757120, and
// received equals the total. The file is closed when the body of this coroutine ends, before fetch
// goes on to inspect and rename it.
QCoro::Task<qint64> YouTubeLinkAudioSource::downloadInRanges(
    VideoStream stream, QString destination, ProgressHandler progress, std::stop_token cancel)
{
    // The transfer of a stopped run is removed rather than cut, for the
    // close's sake (see attemptRange).
    QFile::remove(destination);
    QFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileSystemError(FileSystemError::Kind::createFailed, destination, file.errorString());
    // Every range of the file goes out on one connection while the server keeps it open.
    const auto connection = std::make_shared<HttpFileDownload>();
    qint64 offset = 0;
    std::optional<qint64> total;
    bool noTotalYet = true;
    for (;;) {
        throwIfCancelled(cancel);
        auto requesting = fetchWithRetry(stream, offset, &file, connection, cancel, options_.firstRetryDelay);
        const RangeAnswer answer = co_await requesting;
        if (answer.status < 200 || answer.status > 299)
            throw YouTubeAudioSourceError::network(QStringLiteral("HTTP %1").arg(answer.status));
        // Nothing is left to ask for, and bodyLength alone is the file's length because the
        // earlier ranges were dropped. Progress is not reported for such an answer.
        if (answer.wholeFile)
            co_return answer.bodyLength;
        const qint64 received = offset + answer.bodyLength;
        if (answer.contentRange) {
            if (const auto length = contentRangeTotalLength(*answer.contentRange)) {
                total = length;
                noTotalYet = false;
            }
        }
        // A total of zero would divide by zero, and the cap keeps progress at 1.0 or below if more
        // arrives than was announced.
        if (!noTotalYet && total && *total > 0 && progress)
            progress(std::min(1.0, double(received) / double(*total)));
        // An empty body ends the loop as well: the offset would not move, and the same range would
        // be requested forever.
        if (answer.bodyLength == 0 || (!noTotalYet && total && received >= *total))
            co_return received;
        offset = received;
    }
}

QCoro::Task<MediaProbeOutcome> YouTubeLinkAudioSource::inspect(QString path)
{
    if (options_.inspect)
        return options_.inspect(std::move(path));
    return MediaProbe::inspect(std::move(path));
}

// A title is optional, so each failure, from a foreign link to an extractor error, becomes an
// empty result. The empty stop token can never be triggered, so a look-up cannot be cancelled from
// here.
QCoro::Task<std::optional<QString>> YouTubeLinkAudioSource::fetchTitle(QString url)
{
    const std::optional<QString> videoID = videoIDOf(url);
    if (!videoID)
        co_return std::nullopt;
    try {
        auto extracting = extractor_.extract(*videoID, {});
        const VideoStreamInfo info = co_await extracting;
        co_return info.title;
    } catch (...) {
        co_return std::nullopt;
    }
}

std::optional<int> YouTubeLinkAudioSource::pickAudioStreamTag(const QList<VideoStream>& streams)
{
    // The outer loop goes over the preferences, so the order of the list does not matter: tags
    // 140, 251, 139 give 139.
    for (const int preferred : { 139, 140 }) {
        if (std::any_of(streams.begin(), streams.end(), [&](const VideoStream& s) { return s.formatTag == preferred; }))
            return preferred;
    }
    return std::nullopt;
}

// Maps the extractor's error kinds to those shown to the user. Kinds with no wording of their own
// become extraction errors with the kind's name as detail, and only an unreachable site becomes a
// network error, whose message blames the connection.
YouTubeAudioSourceError YouTubeLinkAudioSource::youTubeAudioSourceError(const StreamExtractorError& error)
{
    using From = StreamExtractorErrorKind;
    using To = YouTubeAudioSourceErrorKind;
    switch (error.kind()) {
    case From::maxRetriesExceeded:
        return YouTubeAudioSourceError::extraction(QStringLiteral("maxRetriesExceeded"));
    case From::htmlParseError:
        return YouTubeAudioSourceError::extraction(QStringLiteral("htmlParseError"));
    case From::extractError:
        return YouTubeAudioSourceError::extraction(QStringLiteral("extractError"));
    case From::regexMatchError:
        return YouTubeAudioSourceError::extraction(QStringLiteral("regexMatchError"));
    case From::videoUnavailable:
        return YouTubeAudioSourceError(To::videoUnavailable);
    case From::ageRestricted:
        return YouTubeAudioSourceError(To::ageRestricted);
    case From::liveStream:
        return YouTubeAudioSourceError(To::liveStream);
    case From::videoPrivate:
        return YouTubeAudioSourceError(To::videoPrivate);
    case From::recordingUnavailable:
        return YouTubeAudioSourceError::extraction(QStringLiteral("recordingUnavailable"));
    case From::membersOnly:
        return YouTubeAudioSourceError(To::membersOnly);
    case From::regionBlocked:
        return YouTubeAudioSourceError(To::regionBlocked);
    case From::unreachable:
        return YouTubeAudioSourceError::network(error.detail);
    case From::failed:
        break;
    }
    // The extractor program itself failed (missing, killed, no usable
    // answer): no connection problem, so not worded as one.
    return YouTubeAudioSourceError::extraction(error.detail);
}
} // namespace mivato
