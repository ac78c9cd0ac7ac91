#pragma once
// The video-site stream extractor: Debian's `yt-dlp`, run as a child process
// with an argument list (never through a shell). Given a validated video
// identifier it answers with the video's streams (numeric format tag,
// location, the request headers the site expects) and its title, or throws
// StreamExtractorError with the extractor's verdict.
//
// Only the identifier reaches the program, inside the canonical watch link
// rebuilt here and after "--", so an identifier that begins with "-" is never
// read as an option. "--ignore-config" keeps user and system configuration
// files from adding commands, cookies or output templates. The program's
// answer carries signed stream locations; nothing of it is logged.
//
//     const VideoStreamExtractor extractor;                     // yt-dlp found on PATH once
//     auto extracting = extractor.extract(QStringLiteral("dQw4w9WgXcQ"), stop);
//     const VideoStreamInfo info = co_await extracting;         // or StreamExtractorError
//
// Thread rule: call from a thread with an event loop; the coroutine resumes
// there. A stop requested on the token, or the time limit, kills the child;
// a stop ends the call with CancellationError.
#include "platform/net/HttpFileDownload.h"
#include "platform/net/StreamExtractorError.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <stop_token>

namespace mivato {
struct VideoStream {
    int formatTag = 0;
    QString location;
    HttpFileDownload::Headers httpHeaders; // to send with every request for this stream
};

struct VideoStreamInfo {
    QList<VideoStream> streams; // only those whose format tag is a number, in the extractor's order
    std::optional<QString> title;
    bool isLive = false;
};

class VideoStreamExtractor {
public:
    static constexpr std::chrono::seconds defaultTimeLimit { 120 };

    // `program` empty: the `yt-dlp` found on PATH at the first use of this
    // class in the process (none when it is not installed).
    explicit VideoStreamExtractor(QString program = {}, std::chrono::milliseconds timeLimit = defaultTimeLimit);

    QCoro::Task<VideoStreamInfo> extract(QString videoID, std::stop_token stop) const;

    const QString& program() const { return program_; }

    // The argument list for one identifier; it must already be validated.
    static QStringList arguments(const QString& videoID);
    // The extractor's "ERROR: …" lines onto its verdicts; the last error line counts.
    static StreamExtractorError errorFromOutput(const QString& standardError, int exitCode);
    // Reads the program's JSON answer; throws StreamExtractorError(failed) when it is no video's.
    static VideoStreamInfo parseInfo(const QByteArray& json);

private:
    QString program_;
    std::chrono::milliseconds timeLimit_;
};
} // namespace mivato
