// A call recording crosses four kinds of thread: the caller, the recorder's
// lifecycle thread, the PulseAudio loop thread that delivers buffers, and one
// thread per track writer. Run a whole recording under ThreadSanitizer on a
// private sound server: start, buffers on both sides with the level read from
// the caller, a writer failing and being swept out, a rebuild after the
// default output moved, and the stop. The server and its tools are started
// without QProcess (see SpawnedPulseServer.h).
#include "platform/audio/ProcessTapRecorder.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/TrackWriter.h"

#include "SpawnedPulseServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

using namespace mivato;

TEST(CallCaptureHandoff, ARecordingWithFailureSweepAndRebuildSharesItsStateSafely)
{
    test::SpawnedPulseServer server;
    auto client = std::make_shared<PulseClient>(server.address());
    ASSERT_TRUE(client->waitUntilReady(10));
    QTemporaryDir folder;
    std::mutex lock;
    std::map<CaptureTrack, std::shared_ptr<TrackWriter>> writers;
    ProcessTapRecorder::Seams seams;
    seams.storageCheckSeconds = 0.2; // the sweep of failed writers runs with this check
    seams.writerCreated = [&](CaptureTrack track, const std::shared_ptr<TrackWriter>& writer) {
        std::lock_guard guard(lock);
        writers[track] = writer;
    };
    ProcessTapRecorder recorder(client, seams);
    std::atomic<int> began { 0 }, lost { 0 };
    recorder.onCaptureBegan = [&](double, std::vector<StartupPhase>) { ++began; };
    recorder.onTrackLost = [&](CaptureTrack) { ++lost; };
    const auto level = recorder.levelProvider();

    recorder.start(QStringLiteral("T"), [&](CaptureTrack track) { return folder.filePath(fileNameOf(track)); });
    ASSERT_EQ(test::SpawnedPulseServer::run(QStringLiteral("sox"),
                  { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"),
                      QStringLiteral("2"), folder.filePath(QStringLiteral("tone.wav")), QStringLiteral("synth"),
                      QStringLiteral("2"), QStringLiteral("sine"), QStringLiteral("440") }),
        0);
    ASSERT_TRUE(server.play(QStringLiteral("spk"), folder.filePath(QStringLiteral("tone.wav"))));
    float heard = 0;
    for (int i = 0; i < 50; ++i) {
        heard = std::max(heard, level());
        QThread::msleep(10);
    }
    EXPECT_GT(began.load(), 0);
    EXPECT_GT(heard, 0.0f);

    {
        std::lock_guard guard(lock);
        ASSERT_EQ(writers.size(), 2u);
        writers[CaptureTrack::microphone]->failWritesForTesting();
    }
    for (int i = 0; i < 300 && lost == 0; ++i)
        QThread::msleep(10);
    EXPECT_EQ(lost.load(), 1);

    // The rebuild is done once the system writer takes the new output's rate.
    ASSERT_TRUE(server.pactlSucceeds({ QStringLiteral("set-default-sink"), QStringLiteral("micfeed") }));
    const auto systemWriter = [&] {
        std::lock_guard guard(lock);
        return writers[CaptureTrack::system];
    }();
    for (int i = 0; i < 500 && systemWriter->sourceRate() != 16000; ++i)
        QThread::msleep(10);
    EXPECT_EQ(systemWriter->sourceRate(), 16000);
    ASSERT_TRUE(server.play(QStringLiteral("micfeed"), folder.filePath(QStringLiteral("tone.wav"))));
    const auto result = recorder.stop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->trackPaths.size(), 2u);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
