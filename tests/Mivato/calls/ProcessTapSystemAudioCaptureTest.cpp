/*
 * Runs a capture against a test PulseAudio server, waits for the first samples and then raises the
 * application's quit signal in the middle of the call. The test doesn't stop the capture itself,
 * so the quit handling alone must have completed both files by the time they are decoded. Along
 * the way it checks the session's id and the single timing line in the log.
 */
#include "calls/ProcessTapSystemAudioCapture.h"

#include "history/RecordingStore.h"
#include "platform/audio/PulseClient.h"
#include "platform/media/FFmpegAudioReader.h"

#include "support/LogCapture.h"
#include "support/PulseTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Decodes a whole track; none when it does not decode to its end.
std::optional<std::size_t> decodedSamples(const QString& path)
{
    FFmpegAudioReader reader(path);
    if (reader.error())
        return std::nullopt;
    // The count relies on each read adding to this vector. A failure after good blocks still gives
    // no value, so a damaged file can't pass as a short one.
    std::vector<float> samples;
    for (;;) {
        const auto status = reader.read(samples, 16384);
        if (status == FFmpegAudioReader::ReadStatus::failed)
            return std::nullopt;
        if (status == FFmpegAudioReader::ReadStatus::end)
            return samples.size();
    }
}
} // namespace

TEST(ProcessTapSystemAudioCaptureTest, NamesTracksAsTheStoreDoesLogsTheStartAndFinishesFilesAtQuit)
{
    test::PulseTestServer server;
    auto client = std::make_shared<PulseClient>(server.address());
    ASSERT_TRUE(client->waitUntilReady(10));
    QTemporaryDir root;
    RecordingStore store(root.path());
    ProcessTapSystemAudioCapture capture(client);
    // A negative value stands for not begun yet, and the wait below polls for it to change.
    std::atomic<double> began = -1;
    std::atomic<int> lost = 0;
    capture.onCaptureBegan = [&](double seconds) { began = seconds; };
    capture.onTrackLost = [&](RecordingTrack) { ++lost; };

    const QUuid id = QUuid::createUuid();
    store.makeDirectory(id);
    test::LogCapture logs;
    const auto session = capture.start(id, [&](RecordingTrack track) { return store.trackURL(id, track); });
    EXPECT_EQ(QUuid::fromString(session.id), id);
    QElapsedTimer waited;
    waited.start();
    while (began < 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GE(began.load(), 0);
    QStringList timing;
    for (const QString& line : logs.messages(QStringLiteral("call-recording")))
        if (line.startsWith(QStringLiteral("call-recording start: ")))
            timing << line;
    ASSERT_EQ(timing.size(), 1) << logs.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(timing[0].contains(QStringLiteral("| firstSample "))) << timing[0].toStdString();
    EXPECT_TRUE(timing[0].contains(QStringLiteral("| total "))) << timing[0].toStdString();

    // A quit mid-call: both files are finished, whole and readable, in the
    // places the store names.
    QThread::msleep(1500);
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    for (RecordingTrack track : allRecordingTracks) {
        const auto samples = decodedSamples(store.trackURL(id, track));
        ASSERT_TRUE(samples) << rawValue(track).toStdString();
        EXPECT_GT(*samples, 16000u) << rawValue(track).toStdString();
    }
    EXPECT_EQ(lost.load(), 0);
}
