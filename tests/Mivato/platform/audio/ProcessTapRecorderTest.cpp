/*
 * Runs the call recorder against a private PulseAudio server per test, playing speech into its
 * sinks and then decoding the track files to see what was heard, when and how loud. Helpers turn a
 * file into 16 kHz samples and measure loudness and the first sound. The recorder calls back from
 * its own threads, so tests share atomics or locked lists with it and poll them. Most tests wait
 * for the first buffer before they time anything. Seams replace free space, silence limits,
 * writers and rebuild results to bring about failures on demand.
 */
#include "platform/audio/ProcessTapRecorder.h"
#include "platform/audio/OutputKeepAlive.h"
#include "platform/audio/PulseRecordStream.h"
#include "platform/audio/TrackWriter.h"
#include "platform/media/FFmpegAudioReader.h"

#include "support/LogCapture.h"
#include "support/PulseTestServer.h"
#include "support/SpinUntil.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>

using namespace mivato;
using mivato::test::pollUntil;
using mivato::test::PulseTestServer;
using namespace std::chrono_literals;

namespace {
// The recorder reports from its own threads, so the waits only sleep between
// looks and leave this thread's event loop alone.
constexpr std::chrono::milliseconds lookEvery = 20ms;

// Returns an empty vector when the file cannot be opened, and what was decoded so far when reading
// fails midway. A test that must tell a clean end from an error uses the reader itself.
std::vector<float> decodeFile(const QString& path)
{
    std::vector<float> samples;
    FFmpegAudioReader reader(path);
    if (reader.error())
        return samples;
    while (reader.read(samples, 16384) == FFmpegAudioReader::ReadStatus::more) { }
    return samples;
}

// Root mean square of a 16 kHz track between two moments.
double rms(const std::vector<float>& samples, double from, double to)
{
    // Both moments are clamped to the track, so a window past its end shrinks or becomes empty and
    // gives 0. From 1 s to 2 s covers samples 16000 up to 32000.
    const auto begin = std::min(samples.size(), std::size_t(std::max(0.0, from) * 16000));
    const auto end = std::min(samples.size(), std::size_t(std::max(0.0, to) * 16000));
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += double(samples[i]) * samples[i];
    return end > begin ? std::sqrt(sum / double(end - begin)) : 0;
}

// The first moment a 16 kHz track gets loud (50 ms windows above 0.01).
double onset(const std::vector<float>& samples)
{
    // The result is the start of the window, so it is exact to 50 ms only. A rest shorter than a
    // window is not looked at, and a track that stays quiet gives -1.
    for (double t = 0; t + 0.05 < double(samples.size()) / 16000; t += 0.05)
        if (rms(samples, t, t + 0.05) > 0.01)
            return t;
    return -1;
}

// What a recorder reports about its end, gathered from its threads.
class Endings {
public:
    // Sets both end callbacks of the recorder, so it has to be built before the start for no
    // report to be missed.
    explicit Endings(ProcessTapRecorder& recorder)
    {
        recorder.onTrackLost = [this](CaptureTrack track) {
            std::lock_guard guard(lock);
            lost.push_back(track);
        };
        // The message and the result are stored under one hold of the lock, so whoever sees the
        // message finds the result in place too.
        recorder.onUnexpectedFinish = [this](QString message, std::optional<CallRecordingResult> result) {
            std::lock_guard guard(lock);
            finished.push_back(message);
            handedOver = std::move(result);
        };
    }
    bool waitForLoss()
    {
        return waitFor([this] { return !lost.empty(); });
    }
    bool waitForFinish()
    {
        return waitFor([this] { return !finished.empty(); });
    }

    // Guards the three fields below. The waits take it themselves, while a test that reads the
    // fields directly has to hold it.
    std::mutex lock;
    std::vector<CaptureTrack> lost;
    std::vector<QString> finished;
    std::optional<CallRecordingResult> handedOver;

private:
    // The lock is taken for each look and released in between, so the recorder's thread can add
    // its report. The caller must not hold it already, since this mutex cannot be locked twice by
    // one thread.
    bool waitFor(const std::function<bool()>& seen)
    {
        return pollUntil(
            [&] {
                std::lock_guard guard(lock);
                return seen();
            },
            10s, lookEvery);
    }
};

class ProcessTapRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        client = std::make_shared<PulseClient>(server.address());
        // The recorder is started synchronously in the tests, so the connection has to be up
        // before any of them begins.
        ASSERT_TRUE(client->waitUntilReady(10));
    }

    // The recorder asks this function for each track's file. It refers to the fixture's folder, so
    // the files go away with the fixture.
    std::function<QString(CaptureTrack)> trackPath()
    {
        return [this](CaptureTrack track) { return folder.filePath(fileNameOf(track)); };
    }

    QString speech(const QString& name, const QString& text)
    {
        const QString path = folder.filePath(name + QStringLiteral(".wav"));
        PulseTestServer::run(QStringLiteral("espeak-ng"), { QStringLiteral("-w"), path, text });
        return path;
    }

    PulseTestServer server;
    std::shared_ptr<PulseClient> client;
    QTemporaryDir folder;
};
} // namespace

TEST_F(ProcessTapRecorderTest, RecordsWhatIsPlayedAndWhatTheMicrophoneHearsIntoTheirOwnTracks)
{
    const QString other = speech(QStringLiteral("other"), QStringLiteral("Good morning, this is the other side."));
    const QString user = speech(QStringLiteral("user"), QStringLiteral("Hello, this is me speaking."));
    ProcessTapRecorder recorder(client);
    // Written on the recorder's thread and read here, hence atomic.
    std::atomic<int> began = 0;
    recorder.onCaptureBegan = [&](double seconds, std::vector<StartupPhase> phases) {
        EXPECT_GE(seconds, 0);
        // A failed assertion in this lambda leaves only the lambda. The count then stays at zero
        // and the wait for it below fails the test.
        ASSERT_EQ(phases.size(), 4u);
        EXPECT_EQ(phases.back().name, QStringLiteral("firstSample"));
        ++began;
    };
    const auto session = recorder.start(QStringLiteral("A1"), trackPath());
    EXPECT_EQ(session.layout, (AggregateChannelLayout { 1, 2, 0, 1, 3 }));
    EXPECT_EQ(session.sampleRate, 48000);
    ASSERT_TRUE(pollUntil([&] { return began == 1; }, 10s, lookEvery));

    QThread::msleep(500);
    QElapsedTimer clock;
    // Started right before the first play, so what it shows later is the distance between the two
    // plays and not the age of the recording.
    clock.start();
    server.play(QStringLiteral("spk"), other);
    const double userAt = clock.elapsed() / 1000.0 + 0.5;
    QThread::msleep(500);
    server.play(QStringLiteral("micfeed"), user);
    QThread::msleep(500);
    // Looked at before the stop: the files must already grow while the recording runs, not only
    // when it is finished.
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("system.m4a"))).size(), 1000);
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("microphone.m4a"))).size(), 1000);
    const auto result = recorder.stop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->trackPaths.size(), 2u);
    // Later buffers must not report the beginning again.
    EXPECT_EQ(began, 1);

    const auto system = decodeFile(result->trackPaths.at(CaptureTrack::system));
    const auto microphone = decodeFile(result->trackPaths.at(CaptureTrack::microphone));
    // The decoded length may differ from the reported duration by the start and the end of the
    // streams, but not by a lost stretch.
    EXPECT_NEAR(double(system.size()) / 16000, result->duration, 0.6);
    const double otherAt = onset(system), userHeardAt = onset(microphone);
    // The other side is heard once it was played (0.5 s after the first
    // buffer at the earliest), the user as much later as the second play came
    // after the first. Each paplay takes its own time to start on a busy
    // machine, so the gap is what is compared, not the moments.
    EXPECT_GT(otherAt, 0.3);
    // Each voice has to be loud in its own track and nearly absent from the other in the same
    // second, which would catch swapped or mixed channels.
    EXPECT_GT(rms(system, otherAt, otherAt + 1), 0.02);
    EXPECT_LT(rms(microphone, otherAt, otherAt + 1), 0.005); // the microphone did not hear the speaker
    EXPECT_NEAR(userHeardAt - otherAt, userAt - 0.5, 0.7);
    EXPECT_GT(rms(microphone, userHeardAt, userHeardAt + 1), 0.02);
    EXPECT_LT(rms(system, userHeardAt, userHeardAt + 1), 0.005);
}

TEST_F(ProcessTapRecorderTest, AMonitorAsDefaultSourceOrAnUnknownMicrophoneRecordsTheSystemTrackAlone)
{
    ProcessTapRecorder recorder(client);
    // A named microphone that does not exist must not fail the start or be replaced by another
    // source; the recording goes on without that track.
    recorder.setMicrophoneDeviceUID(QByteArray("no-such-source"));
    auto session = recorder.start(QStringLiteral("A"), trackPath());
    EXPECT_EQ(session.layout, (AggregateChannelLayout { 0, 2, 0, 0, 2 }));
    EXPECT_EQ(recorder.stop()->trackPaths.size(), 1u);

    // A monitor carries what the speaker plays, so recording it as the microphone would put the
    // system's sound into both tracks.
    server.pactl({ QStringLiteral("set-default-source"), QStringLiteral("spk.monitor") });
    recorder.setMicrophoneDeviceUID(std::nullopt);
    session = recorder.start(QStringLiteral("B"), trackPath());
    EXPECT_EQ(session.layout, (AggregateChannelLayout { 0, 2, 0, 0, 2 }));
    const auto result = recorder.stop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->trackPaths.size(), 1u);
    EXPECT_TRUE(result->trackPaths.count(CaptureTrack::system));
    // Both recordings used this folder, so neither of them may have created the file.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("microphone.m4a"))));
}

TEST_F(ProcessTapRecorderTest, StartingTwiceFailsAndStopReportsFromTheFirstBuffer)
{
    ProcessTapRecorder recorder(client);
    std::atomic<bool> began = false;
    recorder.onCaptureBegan = [&](double, std::vector<StartupPhase>) { began = true; };
    // With nothing started, stop() gives no result and does no harm; the start below works as
    // usual.
    EXPECT_FALSE(recorder.stop());
    const auto session = recorder.start(QStringLiteral("A"), trackPath());
    // The refused start throws and must leave the first recording untouched, which the id "A" of
    // the later result confirms.
    try {
        recorder.start(QStringLiteral("B"), trackPath());
        ADD_FAILURE() << "a second start succeeded";
    } catch (const SystemAudioCaptureError& error) {
        EXPECT_EQ(error, SystemAudioCaptureError::alreadyRecording());
    }
    ASSERT_TRUE(pollUntil([&] { return began.load(); }, 10s, lookEvery));
    // Counted from the first buffer. The duration is expected near this one second, so the time
    // the start itself took must not be part of it.
    QThread::msleep(1000);
    const auto result = recorder.stop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, QStringLiteral("A"));
    // The result counts from the first buffer, which cannot come before the moment the session was
    // opened.
    EXPECT_GE(result->startedAt, session.startedAt);
    EXPECT_NEAR(result->duration, 1.0, 0.3);
    // A result is handed out once; afterwards the recorder counts as stopped.
    EXPECT_FALSE(recorder.stop());
}

TEST(ProcessTapRecorderWithoutServer, FailsWithNoOutputDeviceAndLeavesNothingRunning)
{
    QTemporaryDir folder;
    // The socket path lies in a fresh, empty folder, so nothing can be listening there.
    auto client = std::make_shared<PulseClient>("unix:" + folder.filePath(QStringLiteral("none")).toUtf8());
    ProcessTapRecorder recorder(client);
    try {
        recorder.start(QStringLiteral("A"), [&](CaptureTrack t) { return folder.filePath(fileNameOf(t)); });
        ADD_FAILURE() << "started without a server";
    } catch (const SystemAudioCaptureError& error) {
        EXPECT_EQ(error.kind(), SystemAudioCaptureError::Kind::outputDeviceUnavailable);
    }
    EXPECT_FALSE(recorder.stop());
    // The failure comes before any writer opens a file, so no empty track is left behind.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProcessTapRecorderTest, KeepAliveToneIsHeardOnTheMonitorAndFollowsTheDefaultSink)
{
    OutputKeepAlive keepAlive(client);
    keepAlive.start();
    keepAlive.start(); // one tone only
    ASSERT_TRUE(keepAlive.isPlaying());
    std::mutex lock;
    std::vector<float> heard;
    PulseRecordStream::Callbacks callbacks;
    callbacks.samples = [&](double, int64_t channels, const float* data, std::size_t count) {
        std::lock_guard guard(lock);
        // Keeps the first sample of each interleaved frame: with 2 channels and 6 values these are
        // 0, 2 and 4. The condition leaves out an incomplete frame at the end.
        for (std::size_t i = 0; i + std::size_t(channels) <= count; i += std::size_t(channels))
            heard.push_back(data[i]);
    };
    QString error;
    auto stream = PulseRecordStream::open(*client, "spk.monitor", 48000, "probe", std::move(callbacks), &error);
    ASSERT_TRUE(stream) << error.toStdString();
    // The monitor of a null sink can take a moment before it delivers.
    EXPECT_TRUE(pollUntil(
        [&] {
            std::lock_guard guard(lock);
            // At 48 kHz this is 1.25 s, more than the one second examined below, so the start of
            // the stream stays out of the measurement.
            return heard.size() > 60000;
        },
        10s, lookEvery));
    // Closed before the lock is taken for the rest of the test, because the sample callback needs
    // the same lock.
    stream->close();
    std::lock_guard guard(lock);
    // Has to be an assertion: with fewer samples the iterator arithmetic below would reach in
    // front of the vector.
    ASSERT_GT(heard.size(), 48000u);
    const std::vector<float> second(heard.end() - 48000, heard.end());
    float peak = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < second.size(); ++i) {
        peak = std::max(peak, std::abs(second[i]));
        // Counts changes of sign. A tone crosses zero twice per period, so 2000 crossings in one
        // second make 1000 Hz.
        crossings += (second[i - 1] < 0) != (second[i] < 0);
    }
    // The tone is far too quiet to be noticed, but it is not zero, which is what sets a working
    // monitor apart from a silent one.
    EXPECT_NEAR(peak, 1e-4, 2e-5);
    EXPECT_NEAR(crossings / 2.0, 1000, 20);

    // The tone moves when restart() is called, which is when the default sink is looked up again.
    server.pactl({ QStringLiteral("set-default-sink"), QStringLiteral("micfeed") });
    keepAlive.restart();
    EXPECT_EQ(keepAlive.sinkName(), QByteArray("micfeed"));
    keepAlive.stop();
    EXPECT_FALSE(keepAlive.isPlaying());
}

TEST_F(ProcessTapRecorderTest, ASilentSystemSideWarnsOnceAndSoundAfterItResumesOnce)
{
    ProcessTapRecorder::Seams seams;
    seams.keepAlive = false; // so the monitor carries exact zeros
    // Short enough for a test. The warning is due after this long without anything but zeros.
    seams.silenceWarningSeconds = 1.5;
    ProcessTapRecorder recorder(client, seams);
    std::atomic<int> silent = 0, resumed = 0;
    recorder.onSystemAudioSilent = [&] { ++silent; };
    recorder.onSystemAudioResumed = [&] { ++resumed; };
    mivato::test::LogCapture log;
    recorder.start(QStringLiteral("A"), trackPath());
    ASSERT_TRUE(pollUntil([&] { return silent == 1; }, 10s, lookEvery));
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Системная дорожка молчит — вероятно, не выдано разрешение")));
    server.play(QStringLiteral("spk"), speech(QStringLiteral("s"), QStringLiteral("one two")));
    ASSERT_TRUE(pollUntil([&] { return resumed == 1; }, 10s, lookEvery));
    // The same speech once more: sound that follows sound must not be reported as another return.
    server.play(QStringLiteral("spk"), folder.filePath(QStringLiteral("s.wav")));
    recorder.stop();
    EXPECT_EQ(silent, 1);
    EXPECT_EQ(resumed, 1);
    // The level provider still works after the stop and has fallen back to zero.
    EXPECT_EQ(recorder.levelProvider()(), 0.0f);
}

TEST_F(ProcessTapRecorderTest, ALateFirstBufferIsLoggedAndReported)
{
    ProcessTapRecorder::Seams seams;
    seams.holdFirstBufferSeconds = 2.2;
    ProcessTapRecorder recorder(client, seams);
    // A real delay is never negative, so -1 stands for "not reported yet" in the wait below.
    std::atomic<double> began = -1;
    recorder.onCaptureBegan = [&](double seconds, std::vector<StartupPhase>) { began = seconds; };
    mivato::test::LogCapture log;
    recorder.start(QStringLiteral("A"), trackPath());
    ASSERT_TRUE(pollUntil([&] { return began >= 0; }, 10s, lookEvery));
    EXPECT_GE(began.load(), 2.2);
    // Being below 3 also keeps the logged number starting with "2.", which the search in the log
    // relies on.
    EXPECT_LT(began.load(), 3.0);
    bool logged = false;
    for (const QString& line : log.messages(QStringLiteral("call-recording")))
        logged = logged || line.startsWith(QStringLiteral("Запись созвона началась на 2."));
    EXPECT_TRUE(logged);
    recorder.stop();
}

TEST_F(ProcessTapRecorderTest, StorageBelowTheReserveIsReportedAtEachCheck)
{
    // The two values lie one byte apart, 209715200 being 200 * 1024 * 1024, so they show on which
    // side the limit itself falls: exactly the reserve is still enough.
    for (const uint64_t space : { uint64_t(209715199), uint64_t(209715200) }) {
        ProcessTapRecorder::Seams seams;
        seams.storageCheckSeconds = 0.3;
        std::atomic<int> asked = 0;
        // The disk fills up during the call: the start itself had room.
        seams.freeSpace = [&](const QString& folderPath) {
            EXPECT_EQ(folderPath, folder.path());
            // The first question comes from the start and is answered with just enough room. Every
            // later one gets the value under test.
            return std::optional<uint64_t>(asked++ == 0 ? ProcessTapRecorder::storageReserveBytes : space);
        };
        ProcessTapRecorder recorder(client, seams);
        std::atomic<int> exhausted = 0;
        recorder.onStorageExhausted = [&] { ++exhausted; };
        recorder.start(QStringLiteral("A"), trackPath());
        // Three questions are the one at the start and two periodic ones, enough to see that the
        // report is repeated and not given only once.
        ASSERT_TRUE(pollUntil([&] { return asked >= 3; }, 10s, lookEvery));
        recorder.stop();
        if (space < ProcessTapRecorder::storageReserveBytes)
            EXPECT_GE(exhausted, 2) << space;
        else
            EXPECT_EQ(exhausted, 0) << space;
    }
}

TEST_F(ProcessTapRecorderTest, AStartBelowTheStorageReserveIsRefusedBeforeAnythingRuns)
{
    ProcessTapRecorder::Seams seams;
    // Atomic and read anew at each question, so the same recorder can be given room later on.
    std::atomic<uint64_t> space = 12 * 1024;
    seams.freeSpace = [&](const QString&) { return std::optional<uint64_t>(space); };
    ProcessTapRecorder recorder(client, seams);
    try {
        recorder.start(QStringLiteral("A"), trackPath());
        ADD_FAILURE() << "a start on a full disk succeeded";
    } catch (const SystemAudioCaptureError& error) {
        // The error carries the free space that was found, here 12288 bytes.
        EXPECT_EQ(error, SystemAudioCaptureError::notEnoughStorage(12 * 1024));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("system.m4a"))));
    EXPECT_FALSE(recorder.stop());

    // Exactly the reserve is accepted, and the refused start has left the recorder able to start
    // again.
    space = ProcessTapRecorder::storageReserveBytes;
    recorder.start(QStringLiteral("B"), trackPath());
    EXPECT_TRUE(recorder.stop());
}

TEST_F(ProcessTapRecorderTest, ASoundServerThatDiesEndsTheRecordingWithTheDurationOfItsTracks)
{
    ProcessTapRecorder recorder(client);
    Endings endings(recorder);
    std::atomic<bool> began = false;
    recorder.onCaptureBegan = [&](double, std::vector<StartupPhase>) { began = true; };
    recorder.start(QStringLiteral("A"), trackPath());
    ASSERT_TRUE(pollUntil([&] { return began.load(); }, 10s, lookEvery));
    // Gives both tracks something to keep before the server goes away.
    QThread::msleep(1500);
    server.kill();
    ASSERT_TRUE(endings.waitForFinish());
    // However long the user waits before looking, the call is already over.
    QThread::msleep(1500);
    EXPECT_FALSE(recorder.stop());

    std::lock_guard guard(endings.lock);
    // Both sources go at once, so only the end is reported and no single track is called lost
    // first.
    EXPECT_TRUE(endings.lost.empty());
    EXPECT_EQ(endings.finished,
        std::vector<QString> { QStringLiteral("Both audio sources are gone — the recording was saved.") });
    ASSERT_TRUE(endings.handedOver);
    ASSERT_EQ(endings.handedOver->trackPaths.size(), 2u);
    // The tracks need not be equally long, so the duration is held against the longer one.
    double longest = 0;
    for (const auto& [track, path] : endings.handedOver->trackPaths)
        longest = std::max(longest, double(decodeFile(path).size()) / 16000);
    EXPECT_GT(longest, 0.5);
    // The encoder's frame and the resampler's tail are all that may differ.
    EXPECT_NEAR(endings.handedOver->duration, longest, 0.15);
}

TEST_F(ProcessTapRecorderTest, FailedWritersAreDroppedOneTrackAtATimeThenTheRecordingEnds)
{
    ProcessTapRecorder::Seams seams;
    seams.storageCheckSeconds = 0.3;
    // Filled from the seam during start(), which is why the map can be read without a lock once
    // start() has returned.
    std::map<CaptureTrack, std::shared_ptr<TrackWriter>> writers;
    seams.writerCreated
        = [&](CaptureTrack track, const std::shared_ptr<TrackWriter>& writer) { writers[track] = writer; };
    ProcessTapRecorder recorder(client, seams);
    Endings endings(recorder);
    recorder.start(QStringLiteral("A"), trackPath());
    ASSERT_EQ(writers.size(), 2u);
    QThread::msleep(1500); // a fragment reached the file
    writers[CaptureTrack::microphone]->failWritesForTesting();
    ASSERT_TRUE(endings.waitForLoss());
    // Both sizes are taken after the loss was reported. From then on the dropped track must stay
    // as it is while the other one keeps growing.
    const qint64 microphoneSize = QFileInfo(folder.filePath(QStringLiteral("microphone.m4a"))).size();
    const qint64 systemSize = QFileInfo(folder.filePath(QStringLiteral("system.m4a"))).size();
    QThread::msleep(1500);
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("microphone.m4a"))).size(), microphoneSize);
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("system.m4a"))).size(), systemSize);

    // This was the last track still being written, so its failure ends the whole recording.
    writers[CaptureTrack::system]->failWritesForTesting();
    ASSERT_TRUE(endings.waitForFinish());
    std::lock_guard guard(endings.lock);
    // Only the first failure appears as a lost track; the second is told through the finish
    // message instead.
    EXPECT_EQ(endings.lost, std::vector<CaptureTrack> { CaptureTrack::microphone });
    EXPECT_EQ(endings.finished,
        std::vector<QString> { QStringLiteral("Both audio sources are gone — the recording was saved.") });
    EXPECT_FALSE(recorder.stop()); // it already ended by itself
    // What was written is handed over as a stop would, both tracks included.
    ASSERT_TRUE(endings.handedOver);
    EXPECT_EQ(endings.handedOver->id, QStringLiteral("A"));
    // The two pauses of 1.5 s lie within the recording, so it lasted about 3 s, although the
    // microphone stopped halfway.
    EXPECT_GT(endings.handedOver->duration, 2.5);
    EXPECT_EQ(endings.handedOver->trackPaths.size(), 2u);
    EXPECT_GT(decodeFile(folder.filePath(QStringLiteral("system.m4a"))).size(), 16000u);
}

TEST_F(ProcessTapRecorderTest, ANewDefaultSinkIsFollowedAndItsSoundRecordedAtItsOwnRate)
{
    const QString words = speech(QStringLiteral("w"), QStringLiteral("After the move."));
    ProcessTapRecorder recorder(client);
    std::atomic<bool> began = false;
    recorder.onCaptureBegan = [&](double, std::vector<StartupPhase>) { began = true; };
    // No source has this name, so the system track is recorded alone.
    recorder.setMicrophoneDeviceUID(QByteArray("none"));
    recorder.start(QStringLiteral("A"), trackPath());
    ASSERT_TRUE(pollUntil([&] { return began.load(); }, 10s, lookEvery));
    QThread::msleep(1000);
    server.pactl({ QStringLiteral("set-default-sink"), QStringLiteral("micfeed") });
    QThread::msleep(1000);
    // Played into the new default sink only, so it can be in the track only if the recorder has
    // moved to that sink's monitor.
    server.play(QStringLiteral("micfeed"), words);
    QThread::msleep(300);
    const auto result = recorder.stop();
    ASSERT_TRUE(result);
    const auto system = decodeFile(result->trackPaths.at(CaptureTrack::system));
    // The track keeps its 48 kHz; its length is the time recorded less the
    // moment the new monitor takes before it delivers.
    EXPECT_NEAR(double(system.size()) / 16000, result->duration, 1.2);
    const double at = onset(system);
    // The move was made a second after the first buffer and the speech came later still, so an
    // earlier sound would not be this one.
    EXPECT_GT(at, 1.0);
    EXPECT_GT(rms(system, at, at + 0.8), 0.02);
}

TEST_F(ProcessTapRecorderTest, ThreeFailedRebuildsInARowEndTheRecording)
{
    ProcessTapRecorder::Seams seams;
    // Makes every attempt to follow a new sink fail, while the first start still succeeds.
    seams.rebuildFails = [] { return true; };
    ProcessTapRecorder recorder(client, seams);
    std::mutex lock;
    std::vector<QString> finished;
    recorder.onUnexpectedFinish = [&](QString message, std::optional<CallRecordingResult>) {
        std::lock_guard guard(lock);
        finished.push_back(message);
    };
    recorder.setMicrophoneDeviceUID(QByteArray("none"));
    recorder.start(QStringLiteral("A"), trackPath());
    // A further sink lets each of the three commands name a different default from the one before,
    // so each is a real change and causes a rebuild.
    server.pactl(
        { QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=other") });
    for (const char* sink : { "micfeed", "other" }) {
        server.pactl({ QStringLiteral("set-default-sink"), QString::fromUtf8(sink) });
        // Time for the change to be noticed and its rebuild to fail before the next one, so the
        // failures are counted one by one.
        QThread::msleep(400);
        std::lock_guard guard(lock);
        EXPECT_TRUE(finished.empty()) << sink; // the first two failures are waited out
    }
    // The third failure in a row, after which the recorder gives up by itself.
    server.pactl({ QStringLiteral("set-default-sink"), QStringLiteral("micfeed") });
    ASSERT_TRUE(pollUntil(
        [&] {
            std::lock_guard guard(lock);
            return !finished.empty();
        },
        10s, lookEvery));
    std::lock_guard guard(lock);
    EXPECT_EQ(finished,
        std::vector<QString> {
            QStringLiteral("Mivato could not follow the audio output change — the recording was saved.") });
    EXPECT_FALSE(recorder.stop());
    // What was recorded before stays readable.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("system.m4a"))));
}

TEST_F(ProcessTapRecorderTest, AtQuitTheFilesOfARunningRecordingAreFinishedAndDecodeCompletely)
{
    ProcessTapRecorder recorder(client);
    std::atomic<bool> began = false;
    recorder.onCaptureBegan = [&](double, std::vector<StartupPhase>) { began = true; };
    recorder.start(QStringLiteral("A"), trackPath());
    ASSERT_TRUE(pollUntil([&] { return began.load(); }, 10s, lookEvery));
    QThread::msleep(2500);
    // The files are closed without a stop() and without a result, as when the program exits during
    // a call.
    recorder.finishFilesForQuit(5);
    const qint64 size = QFileInfo(folder.filePath(QStringLiteral("system.m4a"))).size();
    QThread::msleep(300);
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("system.m4a"))).size(), size); // nothing more is written
    for (const QString& name : { QStringLiteral("system.m4a"), QStringLiteral("microphone.m4a") }) {
        // The reader is used directly because decodeFile() hides how the reading ended.
        FFmpegAudioReader reader(folder.filePath(name));
        ASSERT_FALSE(reader.error()) << name.toStdString();
        std::vector<float> samples;
        FFmpegAudioReader::ReadStatus status;
        // Leaves the last status behind, so a file that breaks off with an error is told apart
        // from one that was read to its end.
        while ((status = reader.read(samples, 16384)) == FFmpegAudioReader::ReadStatus::more) { }
        EXPECT_EQ(status, FFmpegAudioReader::ReadStatus::end) << name.toStdString();
        // Finished, so the tail after the last whole fragment is there too.
        EXPECT_GT(double(samples.size()) / 16000, 2.2) << name.toStdString();
    }
}
