/*
 * Turns a video identifier into stream locations by running yt-dlp once per call and reading what
 * it prints. `extract` checks the identifier and the program, starts the child and waits for it in
 * short slices while it watches the stop token and the clock. Exit code 0 sends standard output to
 * `parseInfo`; another ending of the child's own sends standard error to `errorFromOutput`, which
 * picks a kind from a table of message fragments. Both of these are static and keep no state, so
 * they also work on captured output without a child.
 */
#include "platform/net/VideoStreamExtractor.h"

#include "base/Cancellation.h"
#include "common/MCPURLPolicy.h"

#include <QCoro/QCoroProcess>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <nlohmann/json.hpp>
#include <vector>

namespace mivato {
namespace {
using Kind = StreamExtractorErrorKind;

// How the extractor words its verdicts (yt-dlp 2023.03.04: the site's own
// playability reasons, passed through, and the library's generic errors).
// The first row whose any fragment occurs in the message decides, so the
// specific rows come before the generic ones.
struct ErrorRow {
    Kind kind;
    // Compared through QLatin1String without regard to case, so a fragment must be Latin-1 text
    // and its capitals do not matter.
    std::vector<const char*> fragments;
};
// Row order matters when a message fits two rows: "Video unavailable. The uploader has not made
// this video available in your country" also holds a `videoUnavailable` fragment, but ends as
// `regionBlocked` because that row stands earlier.
const ErrorRow errorTable[] = {
    { Kind::maxRetriesExceeded, { "Giving up after" } },
    { Kind::htmlParseError, { "Failed to parse JSON", "Unable to parse", "Failed to parse" } },
    { Kind::regexMatchError, { "Unable to extract" } },
    { Kind::videoPrivate, { "Private video", "This video is private", "video is private" } },
    { Kind::ageRestricted,
        { "confirm your age", "age-restricted", "age restricted", "inappropriate for some users",
            "age_verification_required" } },
    { Kind::membersOnly, { "members-only", "members only", "Join this channel" } },
    { Kind::regionBlocked,
        { "not made this video available in your country", "not available in your country",
            "not available from your location", "geo restriction", "blocked it in your country" } },
    { Kind::recordingUnavailable, { "live stream recording is not available", "recording is not available" } },
    { Kind::liveStream, { "This live event will begin", "live event will begin", "Premieres in" } },
    { Kind::videoUnavailable,
        { "Video unavailable", "This video is unavailable", "This video is no longer available", "has been removed",
            "account associated with this video has been terminated", "Incomplete YouTube ID", "not a valid URL" } },
    // Failures to reach the site rather than verdicts on the video.
    { Kind::unreachable,
        { "Unable to download webpage", "Unable to download API page", "Unable to download JSON", "urlopen error",
            "timed out", "Connection refused", "Connection reset", "Network is unreachable",
            "Temporary failure in name resolution", "Name or service not known", "No route to host",
            "Remote end closed connection", "HTTP Error 5", "HTTP Error 429", "getaddrinfo" } },
};

// "ERROR: [youtube] <id>: <message>" → "<message>".
QString messageOf(const QString& errorLine)
{
    QString message = errorLine.mid(int(qstrlen("ERROR:"))).trimmed();
    // For "ERROR: [youtube] dQw4w9WgXcQ: Video unavailable" this leaves "Video unavailable". The
    // identifier part is optional, so a message with only the bracketed name loses just that, and
    // one without brackets stays whole.
    static const QRegularExpression prefix(QStringLiteral("^\\[[^\\]]*\\]\\s*(?:[0-9A-Za-z_-]{11}:\\s*)?"));
    message.remove(prefix);
    return message.trimmed();
}

QString canonicalWatchLink(const QString& videoID)
{
    return QStringLiteral("https://www.%1/watch?v=%2").arg(QString::fromLatin1(MCPURLPolicy::mainDomain), videoID);
}

bool hasVideoIDForm(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Za-z_-]{11}$"));
    return form.match(text).hasMatch();
}

// Only short strings of digits pass: "137" gives 137, while "sb0", an empty string or a JSON
// number gives nothing. The limit of six digits keeps the value at 999999 or less, so `std::stoi`
// cannot overflow and throw.
std::optional<int> numericTag(const nlohmann::json& id)
{
    if (!id.is_string())
        return std::nullopt;
    const std::string text = id.get<std::string>();
    if (text.empty() || text.size() > 6
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

QString programOnPath()
{
    // The search runs once per process and an empty result is kept too, so a program installed
    // later is not found until the next start.
    static const QString found = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    return found;
}
} // namespace

VideoStreamExtractor::VideoStreamExtractor(QString program, std::chrono::milliseconds timeLimit)
    : program_(program.isEmpty() ? programOnPath() : std::move(program))
    , timeLimit_(timeLimit)
{
}

QStringList VideoStreamExtractor::arguments(const QString& videoID)
{
    // `-J` makes the answer one JSON document on standard output, the form `parseInfo` expects.
    return { QStringLiteral("--ignore-config"), QStringLiteral("--no-playlist"), QStringLiteral("--no-warnings"),
        QStringLiteral("-J"), QStringLiteral("--"), canonicalWatchLink(videoID) };
}

// The parameters are taken by value so that they live in the coroutine frame across suspensions.
// `timeLimit_` is still read through `this` after the first one, so the extractor must outlive the
// call.
QCoro::Task<VideoStreamInfo> VideoStreamExtractor::extract(QString videoID, std::stop_token stop) const
{
    if (!hasVideoIDForm(videoID))
        throw StreamExtractorError(Kind::failed, QStringLiteral("not a video identifier"));
    // Checked first: a program that cannot start is otherwise only noticed
    // when the wait for its start times out.
    if (program_.isEmpty() || !QFileInfo(program_).isExecutable())
        throw StreamExtractorError(Kind::failed, QStringLiteral("yt-dlp is not installed"));
    throwIfCancelled(stop);

    QProcess process;
    process.setProgram(program_);
    process.setArguments(arguments(videoID));
    // A child that tries to read input meets its end at once instead of waiting for an answer
    // nobody gives.
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // Started before the child, so the time its start takes counts towards `timeLimit_`.
    clock.start();
    auto starting = qCoro(process).start(QIODevice::ReadWrite, std::chrono::seconds(10));
    const bool started = co_await starting;
    if (!started)
        throw StreamExtractorError(
            Kind::failed, QStringLiteral("the stream extractor could not be started: %1").arg(process.errorString()));

    // Polled rather than signalled: the stop may be requested on any thread,
    // and the child must only be touched on this one.
    bool stopped = false;
    bool timedOut = false;
    while (process.state() != QProcess::NotRunning) {
        // Returns as soon as the child ends, so the 50 ms only bound how late a stop or the time
        // limit is noticed.
        auto waiting = qCoro(process).waitForFinished(std::chrono::milliseconds(50));
        co_await waiting;
        // Looked at again before the clock, so a child that finished during this slice is not
        // reported as timed out.
        if (process.state() == QProcess::NotRunning)
            break;
        stopped = stop.stop_requested();
        timedOut = std::chrono::milliseconds(clock.elapsed()) >= timeLimit_;
        if (stopped || timedOut) {
            process.kill();
            // Gives the killed child time to end while the event loop runs. The QProcess
            // destructor waits for a child that is still running, and that wait would block the
            // thread.
            auto reaping = qCoro(process).waitForFinished(std::chrono::seconds(5));
            co_await reaping;
            break;
        }
    }
    // Cancellation comes before the time limit and the child's own result. The token is asked
    // again because the loop may end without seeing a stop requested during its last slice.
    if (stopped || stop.stop_requested())
        throw CancellationError();
    if (timedOut)
        throw StreamExtractorError(Kind::unreachable,
            QStringLiteral("the stream extractor gave no answer within %1 s")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(timeLimit_).count()));
    const QString standardError = QString::fromUtf8(process.readAllStandardError());
    // After a crash the exit code means nothing, so -1 is passed in its place.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw errorFromOutput(standardError, process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1);
    co_return parseInfo(process.readAllStandardOutput());
}

StreamExtractorError VideoStreamExtractor::errorFromOutput(const QString& standardError, int exitCode)
{
    QString errorLine;
    for (const QString& line : standardError.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("ERROR:")))
            errorLine = line;
    }
    // Without an error line there is no verdict to classify, so only the status is reported, as
    // `failed`. A line that fits no table row becomes `extractError` instead and keeps its
    // message.
    if (errorLine.isEmpty())
        return { Kind::failed, QStringLiteral("the stream extractor ended with status %1").arg(exitCode) };
    const QString message = messageOf(errorLine);
    for (const ErrorRow& row : errorTable) {
        for (const char* fragment : row.fragments) {
            if (message.contains(QLatin1String(fragment), Qt::CaseInsensitive))
                return { row.kind, message };
        }
    }
    return { Kind::extractError, message };
}

VideoStreamInfo VideoStreamExtractor::parseInfo(const QByteArray& json)
{
    // With exceptions turned off, malformed input gives a discarded value. That is not an object,
    // so it fails the same check as valid JSON of another shape, such as an array or null.
    const nlohmann::json document = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!document.is_object())
        throw StreamExtractorError(Kind::failed, QStringLiteral("the stream extractor's answer is not a video's"));
    VideoStreamInfo info;
    if (const auto title = document.find("title"); title != document.end() && title->is_string())
        info.title = QString::fromStdString(title->get<std::string>());
    const auto isLive = document.find("is_live");
    const auto liveStatus = document.find("live_status");
    // Either field is enough. Types are checked before `get`, which throws on a mismatch, so a
    // null field counts as not live.
    info.isLive = (isLive != document.end() && isLive->is_boolean() && isLive->get<bool>())
        || (liveStatus != document.end() && liveStatus->is_string() && liveStatus->get<std::string>() == "is_live");
    const auto formats = document.find("formats");
    // Missing formats are no error here: the caller gets the title and live flag with an empty
    // stream list.
    if (formats == document.end() || !formats->is_array())
        return info;
    for (const nlohmann::json& format : *formats) {
        if (!format.is_object())
            continue;
        // `contains` has to come first, because `operator[]` on a const object must not be given a
        // missing key.
        const auto tag = format.contains("format_id") ? numericTag(format["format_id"]) : std::nullopt;
        const auto url = format.find("url");
        // A format without a numeric tag or a location is skipped on its own; the rest of the list
        // is still read.
        if (!tag || url == format.end() || !url->is_string())
            continue;
        VideoStream stream;
        stream.formatTag = *tag;
        stream.location = QString::fromStdString(url->get<std::string>());
        if (const auto headers = format.find("http_headers"); headers != format.end() && headers->is_object()) {
            for (const auto& [name, value] : headers->items()) {
                if (value.is_string())
                    stream.httpHeaders.emplace_back(name, value.get<std::string>());
            }
        }
        info.streams.append(std::move(stream));
    }
    return info;
}
} // namespace mivato
