// The link source against a scripted stand-in for yt-dlp and a range-capable
// HTTP server on 127.0.0.1.
#include "queue/YouTubeLinkAudioSource.h"

#include "base/Cancellation.h"
#include "base/CanonicalUuid.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/TranscriptionQueueRunError.h"
#include "support/AwaitTask.h"
#include "support/FakeStreamExtractor.h"
#include "support/LocalHTTPServer.h"
#include "support/LogCapture.h"
#include "support/MediaFixtures.h"
#include "support/RangedContent.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// The id after "v=" is the same one that offer() puts into the extractor's answer.
const QString watchLink = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");

// The seed is fixed, so runs are alike. Random content makes a range that is repeated, lost or put
// in the wrong place show up when the file is compared.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// The extractor answers with stream locations on the local server, the server cuts its replies out
// of content, and the source stores the result in the job's folder under media. A test changes one
// of these three and looks at the file, the requests or the error.
class YouTubeLinkAudioSourceTest : public ::testing::Test {
protected:
    TempHome home;
    TemporaryMediaStorage media;
    FakeStreamExtractor extractor;
    LocalHTTPServer server;
    // The handlers read this member at the time of a request, so a test may set or replace it
    // after SetUp.
    QByteArray content;
    // Decides the download folder. A test that wants a fresh transfer after a finished one takes a
    // new id, because the finished file of the same job would simply be returned.
    QUuid jobID = QUuid::createUuid();
    int inspections = 0;

    void SetUp() override
    {
        server.setHandler([this](const LocalHTTPServer::Request& request) { return rangedReply(content, request); });
        offer({ { 139, QStringLiteral("/139.m4a") }, { 140, QStringLiteral("/140.m4a") } });
    }

    // Anything is accepted as 12.5 s of audio unless `realProbe`.
    YouTubeLinkAudioSource makeSource(bool realProbe = false, std::chrono::milliseconds firstRetryDelay = 10ms)
    {
        // The first retry delay defaults to 10 ms here, so tests with broken transfers do not
        // spend their time waiting. With realProbe the inspect option stays unset and the source
        // probes the file by its own means.
        YouTubeLinkAudioSource::Options options;
        options.extractorProgram = extractor.program();
        options.firstRetryDelay = firstRetryDelay;
        if (!realProbe)
            options.inspect = [this](QString) -> QCoro::Task<MediaProbeOutcome> {
                ++inspections;
                co_return MediaProbeOutcome::accepted(12.5, 1);
            };
        return YouTubeLinkAudioSource(media, options);
    }

    // Scripts the extractor's next answer. A location containing a colon is taken as a complete
    // address and passed on unchanged; anything else is a path on the local server.
    void offer(const QList<QPair<int, QString>>& streams, std::optional<QString> title = QStringLiteral("A talk"),
        bool live = false)
    {
        nlohmann::json formats = nlohmann::json::array();
        for (const auto& [tag, location] : streams) {
            const QString url = location.contains(QLatin1Char(':')) ? location : server.url(location).toString();
            // The second header carries a line break in its value. Sent as it stands, it would add
            // a header line of its own to the request; the first test checks that neither part
            // arrives.
            formats.push_back({ { "format_id", std::to_string(tag) }, { "url", url.toStdString() },
                { "http_headers", { { "User-Agent", "site-agent/1" }, { "X-Bad", "a\r\nInjected: yes" } } } });
        }
        nlohmann::json info { { "id", "abcdefghijk" }, { "is_live", live }, { "formats", formats } };
        // Without a title the key is left out altogether, instead of being null or empty.
        if (title)
            info["title"] = title->toStdString();
        extractor.answer(QByteArray::fromStdString(info.dump()));
    }

    QString folder() const { return QDir(media.baseDirectory()).filePath(canonicalUuidString(jobID)); }
    QString audioPath() const { return folder() + QStringLiteral("/audio.m4a"); }

    // Covers every request since the server started, so a test with several downloads skips the
    // earlier ones with mid().
    QStringList requestedRanges() const
    {
        QStringList ranges;
        for (const auto& request : server.requests())
            ranges.append(QString::fromLatin1(request.header("Range")));
        return ranges;
    }

    // The error a download ends with.
    template <typename E> std::optional<E> failure(YouTubeLinkAudioSource& source, std::stop_token stop = {})
    {
        // Runs the download and expects it to end with an E. Success or an exception of another
        // type is recorded as a failure and gives nullopt, so the caller's check of the result
        // fails as well.
        try {
            run(source.download(watchLink, jobID, {}, stop));
        } catch (const E& error) {
            // This handler has to stand before the general one, which would otherwise catch an E
            // derived from std::exception.
            return error;
        } catch (const std::exception& other) {
            ADD_FAILURE() << "another error: " << other.what();
            return std::nullopt;
        }
        ADD_FAILURE() << "no error";
        return std::nullopt;
    }
};
} // namespace

TEST_F(YouTubeLinkAudioSourceTest, FetchesTheStreamInFiveMebibyteRangesWithProgressAndTimingLines)
{
    // Two full ranges of 5,242,880 bytes and a third with the remaining 1,859,918.
    content = randomBytes(12'345'678);
    YouTubeLinkAudioSource source = makeSource();
    // Created before the download, as it has to be in place when the lines are logged.
    LogCapture log;
    QList<double> progress;
    const LinkAudioDownload download
        = run(source.download(watchLink, jobID, [&](double fraction) { progress.append(fraction); }, {}));

    EXPECT_EQ(download.filePath, audioPath());
    EXPECT_EQ(download.duration, 12.5);
    EXPECT_EQ(download.title, QStringLiteral("A talk"));
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both byte arrays, some 12 MB each,
    // on a mismatch.
    EXPECT_TRUE(readFile(audioPath()) == content);
    EXPECT_FALSE(QFileInfo::exists(audioPath() + QStringLiteral(".part")));
    // The last range is requested at full length although the file ends at byte 12,345,677; the
    // reply is simply shorter.
    EXPECT_EQ(
        requestedRanges(), QStringList({ "bytes=0-5242879", "bytes=5242880-10485759", "bytes=10485760-15728639" }));
    for (const auto& request : server.requests()) {
        // Both formats are on offer by default, and 139 is the one taken.
        EXPECT_EQ(request.path, QByteArray("/139.m4a"));
        EXPECT_EQ(request.header("User-Agent"), QByteArray("site-agent/1"));
        EXPECT_FALSE(request.hasHeader("X-Bad"));
        EXPECT_FALSE(request.hasHeader("Injected"));
    }
    ASSERT_EQ(progress.size(), 3);
    // Progress is reported once per range, as bytes received over the total: 5,242,880 /
    // 12,345,678 = 0.4247, then 10,485,760 / 12,345,678 = 0.8494.
    EXPECT_NEAR(progress[0], 0.4247, 0.001);
    EXPECT_NEAR(progress[1], 0.8494, 0.001);
    EXPECT_EQ(progress[2], 1.0);

    const QStringList lines = log.messages(QStringLiteral("timing"));
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("youtube.stream: itag 139"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("youtube.extract: extract "))) << lines[1].toStdString();
    // A megabyte counts as 1,048,576 bytes here: 12,345,678 / 1,048,576 = 11.77.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("youtube.bytes: 11.8 MB | "))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("youtube.fetch: fetch+probe "))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral("| media 12.5 |"))) << lines[3].toStdString();
    // The address of the stream must not get into the log.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("127.0.0.1"))) << line.toStdString();

    // A finished file of an earlier run comes back without the extractor or the network.
    const int runs = extractor.runCount();
    const LinkAudioDownload again = run(source.download(watchLink, jobID, {}, {}));
    // The title is missing because only the extractor knows it, and it did not run; the duration
    // comes from inspecting the file again.
    EXPECT_EQ(again, (LinkAudioDownload { audioPath(), 12.5, std::nullopt }));
    EXPECT_EQ(extractor.runCount(), runs);
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(YouTubeLinkAudioSourceTest, TheRangesOfAFileShareOneConnectionAndADroppedOneIsReplaced)
{
    content = randomBytes(12'345'678);
    YouTubeLinkAudioSource source = makeSource();
    run(source.download(watchLink, jobID, {}, {}));
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_TRUE(readFile(audioPath()) == content);

    // The connection drops in the middle of the second range: the range is
    // asked for again on a new connection, which then carries the rest.
    bool dropped = false;
    server.setHandler([&](const LocalHTTPServer::Request& request) {
        // Only the first request for the second range is cut, after 1,000,000 of its bytes; the
        // flag lets the repeated request through whole.
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        if (!dropped && request.header("Range").startsWith("bytes=5242880")) {
            dropped = true;
            reply.cutAfter = 1'000'000;
        }
        return reply;
    });
    // With the old id the finished file would be returned and no request made.
    jobID = QUuid::createUuid();
    // The server's counts go on from the first download, so the second one is measured against
    // these values.
    const qsizetype requests = server.requests().size();
    const int connections = server.connectionCount();
    LogCapture log;
    run(source.download(watchLink, jobID, {}, {}));
    EXPECT_TRUE(readFile(audioPath()) == content);
    // The broken range is repeated from its first byte, 5,242,880, and not from the 1,000,000
    // bytes already received. The ranges before it are not fetched again.
    EXPECT_EQ(requestedRanges().mid(requests),
        QStringList(
            { "bytes=0-5242879", "bytes=5242880-10485759", "bytes=5242880-10485759", "bytes=10485760-15728639" }));
    // One connection up to the drop and one from the repeated request on. The second download does
    // not take up the connection of the first.
    EXPECT_EQ(server.connectionCount() - connections, 2);
    EXPECT_TRUE(
        log.messages(QStringLiteral("timing")).contains(QStringLiteral("youtube.retry: offset 5242880, attempt 1")));
}

TEST_F(YouTubeLinkAudioSourceTest, AWholeFileAnswerEndsTheTransferAndUnknownTotalsReadOnUntilAnEmptyBody)
{
    content = randomBytes(300'000);
    // Ignores the Range header and sends all the content without a Content-Range.
    server.setHandler([this](const LocalHTTPServer::Request&) {
        LocalHTTPServer::Reply reply;
        reply.body = content;
        return reply;
    });
    YouTubeLinkAudioSource source = makeSource();
    QList<double> progress;
    run(source.download(watchLink, jobID, [&](double fraction) { progress.append(fraction); }, {}));
    // The source must see that this one reply was the whole file and not go on to ask for a second
    // range.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(readFile(audioPath()) == content);

    // A server that never states the total ("bytes a-b/*") is asked until it has nothing more.
    QDir(folder()).removeRecursively();
    // The job id stays the same here, so the folder had to be removed for another transfer to take
    // place.
    const qsizetype served = server.requests().size();
    server.setHandler([this](const LocalHTTPServer::Request& request) {
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        // A request beyond the end normally gets status 416. Here it becomes a 206 with an unknown
        // range, leaving the empty body as the only sign of the end.
        if (reply.status == 416) {
            reply.status = 206;
            reply.headers = { { "Content-Range", "bytes */*" } };
            return reply;
        }
        for (auto& header : reply.headers) {
            if (header.first == "Content-Range")
                header.second = header.second.left(header.second.indexOf('/')) + "/*";
        }
        return reply;
    });
    content = randomBytes(6'000'000);
    progress.clear();
    run(source.download(watchLink, jobID, [&](double fraction) { progress.append(fraction); }, {}));
    // The three replies hold 5,242,880 bytes, 757,120 bytes and nothing. The short second one does
    // not end the transfer, as no total confirms that it was the last.
    EXPECT_EQ(server.requests().size() - served, 3);
    // Without a total there is no fraction to report.
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(readFile(audioPath()) == content);
}

TEST_F(YouTubeLinkAudioSourceTest, PrefersFormat139Then140AndRefusesVideosWithoutEitherOrLive)
{
    content = randomBytes(1000);
    YouTubeLinkAudioSource source = makeSource();
    // With 139 absent, 140 is taken even though another format is listed before it.
    offer({ { 18, QStringLiteral("/18.mp4") }, { 140, QStringLiteral("/140.m4a") } });
    run(source.download(watchLink, jobID, {}, {}));
    EXPECT_EQ(server.requests().last().path, QByteArray("/140.m4a"));

    jobID = QUuid::createUuid();
    // Listed in reverse, which shows that the preference decides and not the order of the list.
    offer({ { 140, QStringLiteral("/140.m4a") }, { 139, QStringLiteral("/139.m4a") } });
    run(source.download(watchLink, jobID, {}, {}));
    EXPECT_EQ(server.requests().last().path, QByteArray("/139.m4a"));

    const qsizetype requests = server.requests().size();
    struct Case {
        std::function<void()> offering;
        YouTubeAudioSourceErrorKind kind;
        const char* message;
    };
    const Case cases[] = {
        { [&] {
             offer({ { 18, QStringLiteral("/18.mp4") }, { 251, QStringLiteral("/251.webm") } });
         },
            YouTubeAudioSourceErrorKind::noAudioStream, "No downloadable audio track found for this video" },
        { [&] {
             // Format 139 is on offer here, so only the live flag can be the reason for the
             // refusal.
             offer({ { 139, QStringLiteral("/139.m4a") } }, QStringLiteral("Live"), true);
         },
            YouTubeAudioSourceErrorKind::liveStream, "Can't download a live stream" },
    };
    for (const Case& c : cases) {
        jobID = QUuid::createUuid();
        // The offer is made inside the loop because each one replaces the answer before it.
        c.offering();
        const auto error = failure<YouTubeAudioSourceError>(source);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), c.kind);
        EXPECT_EQ(transcriptionFailureMessage(*error), QString::fromUtf8(c.message));
    }
    // Both refusals come before any request for a stream.
    EXPECT_EQ(server.requests().size(), requests);

    // A link without a video of the site never reaches the extractor.
    const int runs = extractor.runCount();
    // The link has a well-formed video id but another host, so the id alone is not enough.
    EXPECT_THROW(run(source.download(QStringLiteral("https://example.com/watch?v=abcdefghijk"), jobID, {}, {})),
        YouTubeAudioSourceError);
    EXPECT_EQ(extractor.runCount(), runs);
}

TEST_F(YouTubeLinkAudioSourceTest, TheExtractorsErrorLinesBecomeTheirKindsAndMessages)
{
    using K = YouTubeAudioSourceErrorKind;
    // A null detail means that it is not compared, while an empty string means that it must be
    // empty. Several lines share words but not kinds: "Sign in" occurs with a bot check, an age
    // limit and a private video, and "This live" with an upcoming event and a recording that
    // cannot be had. A matcher changed to look for less than the telling phrase would mix them up.
    struct Case {
        const char* line;
        K kind;
        const char* detail;
        const char* message;
    };
    const char* const readLater = "Couldn't read this video right now. Try again in a moment.";
    const char* const offline = "No internet connection. Check your connection and try again.";
    // Worded as yt-dlp 2023.03.04 words them (the site's reasons pass through).
    const Case cases[] = {
        { "ERROR: [youtube] abcdefghijk: Unable to download API page: HTTP Error 500: Internal Server Error. "
          "Giving up after 3 retries",
            K::extraction, "maxRetriesExceeded", readLater },
        { "ERROR: [youtube] abcdefghijk: Failed to parse JSON (caused by JSONDecodeError('Expecting value'))",
            K::extraction, "htmlParseError", readLater },
        { "ERROR: [youtube] abcdefghijk: Unable to extract yt initial data; please report this issue", K::extraction,
            "regexMatchError", readLater },
        { "ERROR: [youtube] abcdefghijk: Sign in to confirm you're not a bot", K::extraction, "extractError",
            readLater },
        { "ERROR: [youtube] abcdefghijk: Video unavailable", K::videoUnavailable, "", "Video unavailable" },
        { "ERROR: [youtube] abcdefghijk: Sign in to confirm your age. This video may be inappropriate for some "
          "users.",
            K::ageRestricted, "", "Video is age restricted" },
        { "ERROR: [youtube] abcdefghijk: This live event will begin in 3 hours.", K::liveStream, "",
            "Can't download a live stream" },
        { "ERROR: [youtube] abcdefghijk: Private video. Sign in if you've been granted access to this video",
            K::videoPrivate, "", "Video is private" },
        { "ERROR: [youtube] abcdefghijk: This live stream recording is not available.", K::extraction,
            "recordingUnavailable", readLater },
        { "ERROR: [youtube] abcdefghijk: Join this channel to get access to members-only content like this video, "
          "and other exclusive perks.",
            K::membersOnly, "", "Video is members only" },
        { "ERROR: [youtube] abcdefghijk: The uploader has not made this video available in your country",
            K::regionBlocked, "", "Video is not available in your region" },
        { "ERROR: [youtube] abcdefghijk: Unable to download webpage: <urlopen error [Errno -3] Temporary failure in "
          "name resolution> (caused by URLError(gaierror(-3)))",
            K::network, nullptr, offline },
    };
    YouTubeLinkAudioSource source = makeSource();
    for (const Case& c : cases) {
        // An ordinary output line comes first, so the error line has to be found in the output
        // rather than taken from its start.
        extractor.fail(QByteArray("[youtube] Extracting URL\n") + c.line + "\n", 1);
        const auto error = failure<YouTubeAudioSourceError>(source);
        ASSERT_TRUE(error) << c.line;
        EXPECT_EQ(error->kind(), c.kind) << c.line;
        if (c.detail) {
            EXPECT_EQ(error->detail, QString::fromUtf8(c.detail)) << c.line;
        }
        EXPECT_EQ(transcriptionFailureMessage(*error), QString::fromUtf8(c.message)) << c.line;
    }
    extractor.fail("ERROR: [youtube] abcdefghijk: Private video\n", 1);
    // The error's own description is checked here, apart from the message made by
    // transcriptionFailureMessage.
    EXPECT_EQ(failure<YouTubeAudioSourceError>(source)->localizedDescription(), QStringLiteral("Video is private"));
    // No failure of the extractor may lead to a request for audio.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(YouTubeLinkAudioSourceTest, TitlesAreOptionalAndTheirLookUpNeverFails)
{
    content = randomBytes(1000);
    YouTubeLinkAudioSource source = makeSource();
    offer({ { 139, QStringLiteral("/139.m4a") } }, std::nullopt);
    // A missing title does not fail the download.
    EXPECT_EQ(run(source.download(watchLink, jobID, {}, {})).title, std::nullopt);
    EXPECT_EQ(run(source.fetchTitle(watchLink)), std::nullopt);

    // There are no formats at all in this answer, yet the title is found: looking it up does not
    // depend on an audio stream. Its spaces are kept.
    offer({}, QStringLiteral("  Spaced title "));
    EXPECT_EQ(run(source.fetchTitle(watchLink)), QStringLiteral("  Spaced title "));
    extractor.fail("ERROR: [youtube] abcdefghijk: Video unavailable\n");
    // The same failure that ends a download with an error gives only an empty result here.
    EXPECT_EQ(run(source.fetchTitle(watchLink)), std::nullopt);
    const int runs = extractor.runCount();
    // Neither a foreign host nor a playlist link names a video, so both are answered without
    // starting the extractor.
    EXPECT_EQ(run(source.fetchTitle(QStringLiteral("https://example.com/a"))), std::nullopt);
    EXPECT_EQ(run(source.fetchTitle(QStringLiteral("https://www.youtube.com/playlist?list=PL1"))), std::nullopt);
    EXPECT_EQ(extractor.runCount(), runs);
}

TEST_F(YouTubeLinkAudioSourceTest, ErrorStatusesFailAtOnceAndBrokenTransfersAreRetriedWithGrowingWaits)
{
    content = randomBytes(1000);
    server.setHandler([](const LocalHTTPServer::Request&) { return LocalHTTPServer::Reply::json(403, "{}"); });
    YouTubeLinkAudioSource quick = makeSource();
    auto forbidden = failure<YouTubeAudioSourceError>(quick);
    ASSERT_TRUE(forbidden);
    EXPECT_EQ(*forbidden, YouTubeAudioSourceError::network(QStringLiteral("HTTP 403")));
    EXPECT_EQ(forbidden->localizedDescription(), QStringLiteral("Network error: HTTP 403"));
    // A complete reply with an error status is final; repeating is kept for transfers that break
    // off.
    EXPECT_EQ(server.requests().size(), 1);

    // Three broken answers, then the file.
    QList<qint64> arrivals;
    QElapsedTimer clock;
    clock.start();
    int broken = 3;
    server.setHandler([&](const LocalHTTPServer::Request& request) {
        arrivals.append(clock.elapsed());
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        // The counter is compared before it is lowered: requests one to three see 3, 2 and 1 and
        // are cut after 10 bytes, the fourth sees 0 and gets the whole file.
        if (broken-- > 0)
            reply.cutAfter = 10;
        return reply;
    });
    jobID = QUuid::createUuid();
    // Starting from 500 ms the waits double to 1000 and 2000 ms. The limits below lie ten per cent
    // under these values.
    YouTubeLinkAudioSource patient = makeSource(false, 500ms);
    LogCapture log;
    run(patient.download(watchLink, jobID, {}, {}));
    EXPECT_TRUE(readFile(audioPath()) == content);
    QStringList retries;
    for (const QString& line : log.messages(QStringLiteral("timing"))) {
        if (line.startsWith(QStringLiteral("youtube.retry")))
            retries.append(line);
    }
    EXPECT_EQ(retries,
        QStringList({ "youtube.retry: offset 0, attempt 1", "youtube.retry: offset 0, attempt 2",
            "youtube.retry: offset 0, attempt 3" }));
    ASSERT_EQ(arrivals.size(), 4);
    // The event loop's timers may fire a few per cent early.
    EXPECT_GE(arrivals[1] - arrivals[0], 450);
    EXPECT_GE(arrivals[2] - arrivals[1], 900);
    EXPECT_GE(arrivals[3] - arrivals[2], 1800);
    // The waits add up to 3500 ms, which leaves room for a slow machine but not for a fourth wait
    // of 4000 ms.
    EXPECT_LT(arrivals[3] - arrivals[0], 6000);

    // Four broken answers fail the range.
    server.setHandler([&](const LocalHTTPServer::Request& request) {
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        reply.cutAfter = 10;
        return reply;
    });
    jobID = QUuid::createUuid();
    const qsizetype before = server.requests().size();
    // Uses the source with the 10 ms delay, so running through all attempts takes little time.
    const auto exhausted = failure<YouTubeAudioSourceError>(quick);
    ASSERT_TRUE(exhausted);
    EXPECT_EQ(exhausted->kind(), YouTubeAudioSourceErrorKind::network);
    EXPECT_EQ(transcriptionFailureMessage(*exhausted),
        QStringLiteral("No internet connection. Check your connection and try again."));
    // The first attempt and three retries.
    EXPECT_EQ(server.requests().size() - before, 4);
}

TEST_F(YouTubeLinkAudioSourceTest, AStopEndsAsACancellationWhereverItFallsAndLeavesNoFinishedFile)
{
    content = randomBytes(12'000'000);
    // During the extractor's run: the killed child is not a network failure.
    extractor.hang(30);
    // The first retry delay is 10 s, long enough for the second stop to fall into the wait.
    YouTubeLinkAudioSource source = makeSource(false, 10s);
    std::stop_source duringExtraction;
    // The timer fires while the download is running, because run() keeps this thread's events
    // going.
    QTimer::singleShot(300, [&] { duringExtraction.request_stop(); });
    EXPECT_TRUE(failure<CancellationError>(source, duringExtraction.get_token()));

    // During the wait between attempts.
    offer({ { 139, QStringLiteral("/139.m4a") } });
    server.setHandler([this](const LocalHTTPServer::Request& request) {
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        // Breaks every reply, so the source goes into its wait soon after the first request.
        reply.cutAfter = 10;
        return reply;
    });
    std::stop_source duringWait;
    QTimer::singleShot(500, [&] { duringWait.request_stop(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(failure<CancellationError>(source, duringWait.get_token()));
    // Ending in under 5 s shows that the stop cut the 10 s wait short instead of being noticed
    // after it.
    EXPECT_LT(clock.elapsed(), 5000);

    // During the transfer of the second range: no "audio.m4a" is left behind,
    // and the next run fetches everything again.
    std::stop_source duringTransfer;
    server.setHandler([&](const LocalHTTPServer::Request& request) {
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        if (request.header("Range").startsWith("bytes=5242880")) {
            // The reply stalls, so the transfer is still open when the stop comes 200 ms later.
            reply.mode = LocalHTTPServer::Reply::Mode::stall;
            QTimer::singleShot(200, [&] { duringTransfer.request_stop(); });
        }
        return reply;
    });
    EXPECT_TRUE(failure<CancellationError>(source, duringTransfer.get_token()));
    EXPECT_FALSE(QFileInfo::exists(audioPath()));
    // The partial file stays, but under its own name, so the next run does not take it for a
    // finished one.
    EXPECT_TRUE(QFileInfo::exists(audioPath() + QStringLiteral(".part")));

    server.setHandler([this](const LocalHTTPServer::Request& request) { return rangedReply(content, request); });
    const qsizetype before = server.requests().size();
    run(source.download(watchLink, jobID, {}, {}));
    // The 12,000,000 bytes need three ranges. A count of two would mean that the partial file had
    // been continued.
    EXPECT_EQ(server.requests().size() - before, 3);
    EXPECT_TRUE(readFile(audioPath()) == content);
    EXPECT_FALSE(QFileInfo::exists(audioPath() + QStringLiteral(".part")));
}

TEST_F(YouTubeLinkAudioSourceTest, ARangeFromTheWrongPlaceIsNeverAppended)
{
    // Leaves 8,000,000 - 5,242,880 = 2,757,120 bytes for the second range. The false reply below
    // has exactly this length, so only the start given in its Content-Range tells it apart from
    // the right one.
    content = randomBytes(8'000'000);
    server.setHandler([this](const LocalHTTPServer::Request& request) {
        LocalHTTPServer::Reply reply = rangedReply(content, request);
        if (request.header("Range").startsWith("bytes=5242880")) {
            reply.headers = { { "Content-Range", "bytes 0-2757119/8000000" } };
            reply.body = content.left(2'757'120);
        }
        return reply;
    });
    YouTubeLinkAudioSource source = makeSource();
    const auto error = failure<YouTubeAudioSourceError>(source);
    ASSERT_TRUE(error);
    // A successful status does not help when the range is wrong; the status is still what the
    // error names.
    EXPECT_EQ(*error, YouTubeAudioSourceError::network(QStringLiteral("HTTP 206")));
    EXPECT_FALSE(QFileInfo::exists(audioPath()));
    // Exactly the first range: none of the misplaced bytes were written.
    EXPECT_EQ(QFileInfo(audioPath() + QStringLiteral(".part")).size(), 5'242'880);
}

TEST_F(YouTubeLinkAudioSourceTest, OnlyHttpsStreamLocationsAreFetched)
{
    YouTubeLinkAudioSource source = makeSource();
    for (const QString& location : { QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/a.m4a"),
             QStringLiteral("http://example.com/a.m4a"), QStringLiteral("data:audio/mp4;base64,AAAA") }) {
        // Each of these locations contains a colon, so offer() passes it on unchanged instead of
        // turning it into a path on the local server.
        offer({ { 139, location } });
        const auto error = failure<YouTubeAudioSourceError>(source);
        ASSERT_TRUE(error) << location.toStdString();
        EXPECT_EQ(error->kind(), YouTubeAudioSourceErrorKind::extraction) << location.toStdString();
        // The refused location must not be carried along in the error text.
        EXPECT_FALSE(error->detail.contains(location));
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(audioPath()));
}

TEST_F(YouTubeLinkAudioSourceTest, TheDownloadedFileMustBeAudioAndOnlyAFinishedFileIsReused)
{
    MediaFixtures fixtures;
    // Two seconds of a generated tone, encoded as AAC, give the real probe something it can
    // accept.
    const QString audio = fixtures.ffmpeg(
        QStringLiteral("speech.m4a"), { "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a", "aac" });
    YouTubeLinkAudioSource source = makeSource(true);

    // The transfer itself succeeds here; the probe afterwards refuses the content, and the file
    // does not get its final name.
    content = "<html>not audio</html>";
    const auto damaged = failure<YouTubeAudioSourceError>(source);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(transcriptionFailureMessage(*damaged), QStringLiteral("Downloaded audio file is damaged"));
    EXPECT_FALSE(QFileInfo::exists(audioPath()));

    // A cut earlier transfer under the final name would probe fine and be
    // short; only the final name is looked at, and a rejected one is fetched again.
    content = readFile(audio);
    // Garbage under the final name is probed and refused, which leads to a new download. The half
    // file beside it holds the beginning of the right content, yet it must be neither continued
    // nor used.
    writeFile(audioPath(), "garbage");
    writeFile(audioPath() + QStringLiteral(".part"), content.left(content.size() / 2));
    const qsizetype before = server.requests().size();
    const LinkAudioDownload download = run(source.download(watchLink, jobID, {}, {}));
    // The short recording fits into a single range.
    EXPECT_EQ(server.requests().size() - before, 1);
    // Encoded audio comes in whole frames, so its length may differ a little from two seconds.
    EXPECT_NEAR(download.duration, 2.0, 0.05);
    EXPECT_TRUE(readFile(audioPath()) == content);
    EXPECT_FALSE(QFileInfo::exists(audioPath() + QStringLiteral(".part")));
}
