/*
 * Drives the stream extractor three ways: through a fake child program that records its arguments,
 * run count and process id, through its JSON parser on literal answers, and through the installed
 * yt-dlp. The fake cases follow a video id from validation to the command line, then to a stop, a
 * timeout or a failed start. The last case feeds the extractor's own argument list to the real
 * program, which fetches from an HTTP server living on the test's thread, so waits there have to
 * keep the event loop turning. That case skips when yt-dlp is absent.
 */
#include "platform/net/VideoStreamExtractor.h"

#include "base/Cancellation.h"
#include "support/AwaitTask.h"
#include "support/FakeStreamExtractor.h"
#include "support/LocalHTTPServer.h"
#include "support/MediaFixtures.h"
#include "support/RangedContent.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace mivato::test;

namespace {
// An entry in /proc outlasts the exit until the parent reaps the child, so true means the process
// was both ended and collected, not left as a zombie. This relies on Linux's /proc.
bool processIsGone(long pid)
{
    return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Runs the real yt-dlp while this thread keeps serving the local server.
QByteArray runRealExtractor(const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")), arguments);
    // qWaitFor processes events between its checks, which lets the server on this thread answer
    // the child. A blocking waitForFinished would leave the child's request unanswered. start()
    // leaves NotRunning at once, so the condition does not hold before the child has run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 90'000));
    // The streamed message is evaluated when the comparison fails, so standard error is read just
    // for a failure report.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}
} // namespace

TEST(VideoStreamExtractorTest, OnlyTheCanonicalLinkReachesTheProgramAfterTheEndOfOptions)
{
    FakeStreamExtractor fake;
    const VideoStreamExtractor extractor(fake.program());
    // An identifier may begin with "-"; it must never read as an option.
    run(extractor.extract(QStringLiteral("-oabcdefghi"), {}));
    // The order matters as well as the content: "--" followed by the link closes the list, and the
    // real-program test below edits the list from its end on that basis.
    EXPECT_EQ(fake.arguments(),
        QStringList({ "--ignore-config", "--no-playlist", "--no-warnings", "-J", "--",
            "https://www.youtube.com/watch?v=-oabcdefghi" }));

    // Both rules of an id are covered: "--exec=rm" has 9 characters and "abcdefghijkl" 12 instead
    // of 11, while the other two have 11 but contain a space or a slash.
    for (const QString& notAnID : { QStringLiteral("--exec=rm"), QStringLiteral("abc def ghi"),
             QStringLiteral("abcdefghijkl"), QStringLiteral("abcdefghi/k") }) {
        try {
            run(extractor.extract(notAnID, {}));
            ADD_FAILURE() << notAnID.toStdString();
        } catch (const StreamExtractorError& error) {
            EXPECT_EQ(error.kind(), StreamExtractorErrorKind::failed);
        }
    }
    // The one run is that of the valid id above, so the four bad ids were refused before a process
    // was started.
    EXPECT_EQ(fake.runCount(), 1);
}

TEST(VideoStreamExtractorTest, ReadsNumberedStreamsWithTheirHeadersTheTitleAndLiveness)
{
    // Of five formats two survive: "251-drc" and "sb0" are not plain numbers and "18" has no url.
    // The remaining 140 and 139 keep the order of the answer.
    const VideoStreamInfo info = VideoStreamExtractor::parseInfo(R"({
        "title": "A talk", "is_live": false,
        "formats": [
          {"format_id": "251-drc", "url": "https://a.example/drc"},
          {"format_id": "140", "url": "https://a.example/140", "http_headers": {"User-Agent": "UA", "Accept": "*/*"}},
          {"format_id": "sb0", "url": "https://a.example/sb"},
          {"format_id": "139", "url": "https://a.example/139"},
          {"format_id": "18"}
        ]})");
    EXPECT_EQ(info.title, QStringLiteral("A talk"));
    EXPECT_FALSE(info.isLive);
    ASSERT_EQ(info.streams.size(), 2);
    EXPECT_EQ(info.streams[0].formatTag, 140);
    EXPECT_EQ(info.streams[0].location, QStringLiteral("https://a.example/140"));
    EXPECT_EQ(info.streams[0].httpHeaders.size(), 2u);
    EXPECT_EQ(info.streams[1].formatTag, 139);

    // Either live_status or is_live is enough to mark a stream as live, and an empty or absent
    // formats list is not an error.
    EXPECT_TRUE(VideoStreamExtractor::parseInfo(R"({"live_status": "is_live", "formats": []})").isLive);
    EXPECT_TRUE(VideoStreamExtractor::parseInfo(R"({"is_live": true})").isLive);
    // A null title gives an empty optional instead of a type error.
    EXPECT_FALSE(VideoStreamExtractor::parseInfo(R"({"title": null})").title);
    EXPECT_THROW(VideoStreamExtractor::parseInfo("ERROR: not json"), StreamExtractorError);
}

TEST(VideoStreamExtractorTest, AStopKillsTheChildAndEndsAsACancellation)
{
    FakeStreamExtractor fake;
    fake.hang(30);
    const VideoStreamExtractor extractor(fake.program());
    std::stop_source stop;
    // The timer fires from this thread's event loop, so the stop arrives while run() is waiting
    // for the extraction.
    QTimer::singleShot(300, [&] { stop.request_stop(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(run(extractor.extract(QStringLiteral("abcdefghijk"), stop.get_token())), CancellationError);
    // The bound sits far above the 300 ms of the stop to allow for a slow machine.
    EXPECT_LT(clock.elapsed(), 5000);
    // Guards the dereference below. No wait comes before the check, so the child has to be reaped
    // by the time extract() ends.
    ASSERT_TRUE(fake.lastProcessID());
    EXPECT_TRUE(processIsGone(*fake.lastProcessID()));
}

TEST(VideoStreamExtractorTest, AnExtractorThatOverrunsItsTimeIsKilledAndReportedUnreachable)
{
    FakeStreamExtractor fake;
    fake.hang(30);
    // A 400 ms limit replaces the default, so the hanging child overruns quickly.
    const VideoStreamExtractor extractor(fake.program(), std::chrono::milliseconds(400));
    try {
        run(extractor.extract(QStringLiteral("abcdefghijk"), {}));
        ADD_FAILURE() << "no error";
    } catch (const StreamExtractorError& error) {
        EXPECT_EQ(error.kind(), StreamExtractorErrorKind::unreachable);
    }
    ASSERT_TRUE(fake.lastProcessID());
    EXPECT_TRUE(processIsGone(*fake.lastProcessID()));

    // A program that cannot be started is reported as failed, which keeps it distinct from the
    // unreachable of a timeout.
    const VideoStreamExtractor missing(QStringLiteral("/nonexistent/yt-dlp"));
    try {
        run(missing.extract(QStringLiteral("abcdefghijk"), {}));
        ADD_FAILURE() << "no error";
    } catch (const StreamExtractorError& error) {
        EXPECT_EQ(error.kind(), StreamExtractorErrorKind::failed);
    }
}

TEST(VideoStreamExtractorTest, TheRealExtractorAcceptsOurOptionsAndItsAnswerIsReadable)
{
    if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty())
        GTEST_SKIP() << "yt-dlp is not installed (scripts/setup.sh installs it)";
    MediaFixtures media;
    // lavfi synthesises a one-second 440 Hz tone, so no input file is needed, and faststart puts
    // the index at the front of the file, ahead of the audio data.
    const QString audio = media.ffmpeg(QStringLiteral("hello.m4a"),
        { "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac", "-movflags", "+faststart" });
    QFile file(audio);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    LocalHTTPServer server;
    // The handler holds content by reference. content is declared before the server and so
    // outlives it.
    server.setHandler([&](const LocalHTTPServer::Request& request) { return rangedReply(content, request); });
    const QString local = server.url(QStringLiteral("/hello.m4a")).toString();

    // The adapter's option set, with the site's link swapped for a local file.
    QStringList arguments = VideoStreamExtractor::arguments(QStringLiteral("abcdefghijk"));
    arguments.last() = local;
    const QByteArray generic = runRealExtractor(arguments);
    EXPECT_NO_THROW(VideoStreamExtractor::parseInfo(generic));
    // With exceptions turned off, bad JSON gives a discarded value, which the is_object() check
    // turns into a test failure before the indexing.
    const nlohmann::json document = nlohmann::json::parse(generic.toStdString(), nullptr, false);
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document["formats"][0]["url"], local.toStdString());

    // A saved answer of the site's shape, replayed offline: ids, locations and title survive.
    QTemporaryDir dir;
    const QString infoPath = dir.filePath(QStringLiteral("info.json"));
    QFile info(infoPath);
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    // Both formats point at the same local file, and the f= query tells them apart, so a location
    // paired with the wrong id is noticed below.
    const std::string saved = nlohmann::json {
        { "id", "abcdefghijk" }, { "title", "Local title" }, { "extractor", "youtube" }, { "extractor_key", "Youtube" },
        { "webpage_url", "https://www.youtube.com/watch?v=abcdefghijk" },
        { "formats",
            { { { "format_id", "140" }, { "url", local.toStdString() + "?f=140" }, { "ext", "m4a" },
                  { "vcodec", "none" }, { "acodec", "mp4a.40.2" } },
                { { "format_id", "139" }, { "url", local.toStdString() + "?f=139" }, { "ext", "m4a" },
                    { "vcodec", "none" }, { "acodec", "mp4a.40.5" } } } }
    }.dump();
    info.write(saved.data(), qint64(saved.size()));
    // Closing flushes the buffered bytes, so the child process reads a complete file.
    info.close();
    QStringList replay = VideoStreamExtractor::arguments(QStringLiteral("abcdefghijk"));
    // The first removal drops the link and the second the "--". Were "--" left in place,
    // --load-info-json would be read as a link and not as an option.
    replay.removeLast();
    replay.removeLast();
    replay << QStringLiteral("--load-info-json") << infoPath;
    const VideoStreamInfo parsed = VideoStreamExtractor::parseInfo(runRealExtractor(replay));
    EXPECT_EQ(parsed.title, QStringLiteral("Local title"));
    ASSERT_EQ(parsed.streams.size(), 2);
    QList<int> tags;
    for (const VideoStream& stream : parsed.streams) {
        tags.append(stream.formatTag);
        EXPECT_EQ(stream.location, local + QStringLiteral("?f=%1").arg(stream.formatTag));
    }
    // The program may reorder formats, so the tags are compared sorted.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, QList<int>({ 139, 140 }));
}
