// The capture, the device list and the watcher against real PulseAudio
// servers: the shared test desktop for its device list (read only), and a
// private server per test for everything that feeds, loads or restarts.
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "support/AwaitTask.h"
#include "support/PulseTestServer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <pulse/pulseaudio.h>

using namespace mivato;
using test::PulseTestServer;

namespace {
// The sum is kept in double, so a long recording of small floats loses little precision, and a
// count of zero gives 0 instead of a division by zero. A sine of amplitude 0.5 comes out near
// 0.354.
double rms(const float* samples, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / count) : 0;
}

// What sox measures of a file: {seconds, RMS amplitude}.
std::pair<double, double> soxStat(const QString& file)
{
    QProcess sox;
    // sox writes the report of its stat effect to standard error, so the channels are merged for
    // readAll() to see it.
    sox.setProcessChannelMode(QProcess::MergedChannels);
    sox.start(QStringLiteral("sox"), { file, QStringLiteral("-n"), QStringLiteral("stat") });
    sox.waitForFinished(30000);
    const QString out = QString::fromUtf8(sox.readAll());
    // The name goes into the pattern unescaped, which is why the callers escape the parentheses
    // and match the padding with \s+. A line that is not found gives -1, which then fails the
    // callers' lower bounds on the length.
    auto field = [&](const char* name) {
        const auto match = QRegularExpression(QStringLiteral("%1:\\s+([0-9.]+)").arg(QLatin1String(name))).match(out);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    return { field("Length \\(seconds\\)"), field("RMS\\s+amplitude") };
}

// The result points into the vector passed in, so it is good only while that vector lives. On a
// temporary it can be compared or tested within the same expression, but not kept.
const AudioInputDevice* find(const std::vector<AudioInputDevice>& devices, const QString& uid)
{
    auto found = std::find_if(devices.begin(), devices.end(), [&](const AudioInputDevice& d) { return d.uid == uid; });
    return found == devices.end() ? nullptr : &*found;
}

// Every test gets its own server, client and capture. The callbacks only count or append to the
// fields below, and the tests let them arrive by running the event loop through QTest waits or
// test::run.
class MicrophoneCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        capture.onAudioFlowing = [this] { ++flowing; };
        capture.onMicrophoneLive = [this] { ++live; };
        capture.onDeviceChange
            = [this](const DeviceChangeOutcome& outcome) { changes.emplace_back(clock.elapsed(), outcome); };
        // No context object is given, so the handler runs directly in the thread that emits the
        // signal.
        QObject::connect(&capture, &AudioCapture::deviceListChanges,
            [this](const std::vector<AudioInputDevice>& devices) { lists.emplace_back(clock.elapsed(), devices); });
        // Started before the first wait runs the event loop, so the times kept in changes and
        // lists count from here.
        clock.start();
        // A failed assertion in SetUp keeps the test body from running, so the tests may take vmic
        // as listed.
        ASSERT_TRUE(waitForSource(QStringLiteral("vmic")));
    }

    bool waitForSource(const QString& uid)
    {
        // The list is asked again on each look, and events are processed in between, so an update
        // queued for this thread can arrive during the wait.
        return QTest::qWaitFor([&] { return find(capture.availableDevices(), uid) != nullptr; }, 5000);
    }

    // Loads a source that reports itself as a sound card; its module index.
    QString loadMicrophone(const QString& name, const QString& master = QStringLiteral("micfeed.monitor"))
    {
        // pactl prints the index of the module it loaded. Trimmed of its newline, it can be handed
        // back to unload-module to make the source disappear.
        const QString index = server
                                  .pactl({ QStringLiteral("load-module"), QStringLiteral("module-virtual-source"),
                                      QStringLiteral("source_name=") + name, QStringLiteral("master=") + master,
                                      QStringLiteral("source_properties=device.class=sound") })
                                  .trimmed();
        // Waits for the capture's own list, not just the server's, so a test can select the source
        // right away. This has to be an EXPECT: the ASSERT macros return without a value, which a
        // function returning QString cannot do.
        EXPECT_TRUE(waitForSource(name)) << name.toStdString();
        return index;
    }

    // Plays without holding up the event loop, so queued callbacks arrive meanwhile.
    void play(const QString& sink, const QString& file)
    {
        QProcess player;
        // The -s address sends the sound to the private server instead of the desktop's default
        // one.
        player.start(QStringLiteral("paplay"),
            { QStringLiteral("-s"), QString::fromUtf8(server.address()), QStringLiteral("-d"), sink, file });
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(player.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == QProcess::NotRunning; }, 30000));
    }

    // Writes a 440 Hz sine of amplitude 0.5 at 16 kHz and 16 bits. Each remix entry describes one
    // output channel, so { "1", "1v-1" } gives a stereo file whose second channel is the first one
    // inverted, and an empty list gives plain mono.
    QString tone(const QString& name, const QStringList& remix, double seconds = 0.5)
    {
        const QString path = files.filePath(name);
        // sox applies format options to the file named after them, so the rate, channel count and
        // width here describe the output, not the null input.
        QStringList arguments { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("16000"),
            QStringLiteral("-c"), QString::number(remix.isEmpty() ? 1 : remix.size()), QStringLiteral("-b"),
            QStringLiteral("16"), path, QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
            QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5") };
        if (!remix.isEmpty())
            arguments << QStringLiteral("remix") << remix;
        PulseTestServer::run(QStringLiteral("sox"), arguments);
        return path;
    }

    // The server's record streams named "Dictation": the source each records
    // from, and whether it is corked.
    struct DictationStream {
        // The number behind "Source Output #". The server gives each new stream its own, so an
        // unchanged id shows that a stream was kept and not made anew.
        QString id;
        QString source;
        bool corked = false;
    };
    // Takes two queries, because the listing of source outputs names a source by its index only;
    // the short list of sources turns that index into a name.
    std::vector<DictationStream> dictationStreams()
    {
        std::map<QString, QString> sourceNames;
        for (const QString& line :
            server.pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources") })
                .split(u'\n', Qt::SkipEmptyParts))
            sourceNames[line.section(u'\t', 0, 0)] = line.section(u'\t', 1, 1);
        std::vector<DictationStream> streams;
        const QString listing = server.pactl({ QStringLiteral("list"), QStringLiteral("source-outputs") });
        // Each piece starts with the stream's index on its first line. Streams of other clients,
        // and text before the first header, fail the name check below.
        for (const QString& block : listing.split(QStringLiteral("Source Output #"), Qt::SkipEmptyParts)) {
            if (!block.contains(QStringLiteral("media.name = \"Dictation\"")))
                continue;
            DictationStream stream;
            stream.id = block.section(u'\n', 0, 0).trimmed();
            // The label must be the first thing on its line, so the same word further along a line
            // or inside another property is not taken for the field.
            const auto field = [&](const char* name) {
                return QRegularExpression(QStringLiteral("\\n\\s*%1: ([^\\n]*)").arg(QLatin1String(name)))
                    .match(block)
                    .captured(1);
            };
            // An index missing from the source list yields an empty name, which matches no source
            // a test waits for.
            stream.source = sourceNames[field("Source")];
            stream.corked = field("Corked") == QLatin1String("yes");
            streams.push_back(stream);
        }
        return streams;
    }
    // The state column of `pactl list short sources`: RUNNING, IDLE or SUSPENDED.
    QString sourceState(const QString& name)
    {
        // The columns are separated by tabs, with the name in column 1 and the state in column 4.
        // A source that is not listed gives an empty string, so a wait for SUSPENDED goes on.
        for (const QString& line :
            server.pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources") })
                .split(u'\n', Qt::SkipEmptyParts))
            if (line.section(u'\t', 1, 1) == name)
                return line.section(u'\t', 4, 4);
        return {};
    }

    // Declared before the client, whose initialiser reads the address, and therefore destroyed
    // after the client and the capture.
    PulseTestServer server;
    std::shared_ptr<PulseClient> client = std::make_shared<PulseClient>(server.address());
    MicrophoneCapture capture { client };
    QTemporaryDir files;
    QElapsedTimer clock;
    // These two counts run on over all captures of a test; a test that wants them per capture sets
    // them back itself.
    int flowing = 0;
    int live = 0;
    // Each entry carries the milliseconds on the clock at its arrival, so tests can check delays
    // as well as contents.
    std::vector<std::pair<qint64, DeviceChangeOutcome>> changes;
    std::vector<std::pair<qint64, std::vector<AudioInputDevice>>> lists;
};
} // namespace

TEST(PulseDeviceList, TestDesktopShowsItsMicrophoneAsPhysicalAndMonitorsAsVirtual)
{
    // The devices expected below exist only on the prepared desktop, so without its variable the
    // test is skipped, not failed.
    if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
        GTEST_SKIP() << "needs scripts/test-env.sh";
    PulseClient client;
    ASSERT_TRUE(client.waitUntilReady(5));
    const auto devices = client.inputDevicesNow();
    ASSERT_TRUE(devices);
    const AudioInputDevice* microphone = find(*devices, QStringLiteral("vmic"));
    ASSERT_TRUE(microphone);
    EXPECT_FALSE(microphone->isVirtual());
    EXPECT_TRUE(microphone->isDefault);
    // These are the monitors of null sinks: they can be recorded from, yet must be told apart from
    // a microphone and must not be the default.
    for (const char* monitor : { "spk.monitor", "micfeed.monitor" }) {
        const AudioInputDevice* device = find(*devices, QLatin1String(monitor));
        ASSERT_TRUE(device) << monitor;
        EXPECT_TRUE(device->isVirtual()) << monitor;
        EXPECT_FALSE(device->isDefault) << monitor;
        EXPECT_FALSE(device->name.isEmpty());
    }
}

TEST_F(MicrophoneCaptureTest, RecordsASpokenFileWithItsLengthAndLoudness)
{
    const QString speech = files.filePath(QStringLiteral("speech.wav"));
    PulseTestServer::run(QStringLiteral("espeak-ng"),
        { QStringLiteral("-w"), speech, QStringLiteral("Hello world, this is a dictation test.") });
    const auto [seconds, fileRms] = soxStat(speech);
    // Makes sure there is real speech to compare with, and also stops the test if sox gave no
    // length and soxStat returned -1.
    ASSERT_GT(seconds, 1.0);

    auto starting = capture.start();
    const AudioSession session = test::run(std::move(starting));
    EXPECT_TRUE(capture.isCapturing());
    ASSERT_TRUE(session.appliedDevice);
    EXPECT_EQ(session.appliedDevice->uid, QStringLiteral("vmic"));
    EXPECT_FALSE(session.deviceWasSubstituted);
    play(QStringLiteral("micfeed"), speech);
    // The player can exit while its last audio is still on the way through the server, so the
    // capture runs a little longer.
    QTest::qWait(200);
    auto finishing = capture.finish();
    const std::vector<float> samples = test::run(std::move(finishing));
    EXPECT_FALSE(capture.isCapturing());

    // The capture delivers 16000 samples per second. A file of 2.5 s makes 40000 expected samples,
    // so anything from 39200 to 88000 passes.
    const double expected = seconds * 16000;
    EXPECT_GE(double(samples.size()), expected * 0.98);
    EXPECT_LE(double(samples.size()), expected + 3 * 16000); // the lead-in and tail around the file
    // The file's own stretch of the recording, from its first sound on.
    const auto first = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 1e-4f; });
    ASSERT_NE(first, samples.end());
    // The leading silence is cut off so it does not pull the loudness down, and the minimum keeps
    // the window inside the recording when the sound started late.
    const std::size_t from = std::size_t(first - samples.begin());
    const std::size_t count = std::min(samples.size() - from, std::size_t(expected));
    EXPECT_NEAR(rms(samples.data() + from, count), fileRms, fileRms * 0.15);
    // Both callbacks report a first time within a capture, so they count one each however many
    // buffers came in.
    EXPECT_EQ(flowing, 1);
    EXPECT_EQ(live, 1);
}

TEST_F(MicrophoneCaptureTest, TwoChannelsAreAveragedIntoOne)
{
    // A sink with two channels is needed, so that its monitor, and the microphone made from it,
    // delivers stereo to the capture.
    server.pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=st"),
        QStringLiteral("rate=16000"), QStringLiteral("channels=2") });
    loadMicrophone(QStringLiteral("stmic"), QStringLiteral("st.monitor"));
    capture.selectDevice(QStringLiteral("stmic"));

    struct Case {
        QStringList remix;
        double expectedRms;
    };
    // Averaging gives (x - x) / 2 = 0 for the inverted pair and (x + x) / 2 = x, peak 0.5, for the
    // equal pair. Taking one channel alone would leave the first case at 0.5, and summing would
    // lift the second to 1.0.
    for (const Case& c : { Case { { "1", "1v-1" }, 0.0 }, Case { { "1", "1" }, 0.5 / std::sqrt(2.0) } }) {
        const QString file = tone(QStringLiteral("tone-%1.wav").arg(c.remix.join('_')), c.remix);
        auto starting = capture.start();
        const AudioSession session = test::run(std::move(starting));
        ASSERT_TRUE(session.appliedDevice);
        EXPECT_EQ(session.appliedDevice->uid, QStringLiteral("stmic"));
        play(QStringLiteral("st"), file);
        auto finishing = capture.finish();
        const std::vector<float> samples = test::run(std::move(finishing));
        // The tone lasts 0.5 s, which is 8000 samples, so a recording no longer than that cannot
        // hold all of it with its surroundings.
        ASSERT_GT(samples.size(), 8000u);
        // Only the tone's loudest stretch counts; the silence around it is the same in both.
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        // The expected RMS only chooses the branch. What is compared is the peak, which the
        // silence before and after the tone does not change.
        if (c.expectedRms == 0)
            EXPECT_LT(peak, 1e-3f) << c.remix.join(' ').toStdString();
        else
            EXPECT_NEAR(peak, 0.5f, 0.02f) << c.remix.join(' ').toStdString();
    }
}

TEST_F(MicrophoneCaptureTest, SilenceFlowsButNeverGoesLive)
{
    auto starting = capture.start();
    test::run(std::move(starting));
    // A virtual source over an idle null sink delivers in blocks of over a
    // second, so wait for the first one rather than for a fixed time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return flowing > 0; }, 5000));
    // Gives further buffers time to arrive, so a callback that fired for each of them would be
    // counted more than once.
    QTest::qWait(300);
    auto finishing = capture.finish();
    const std::vector<float> samples = test::run(std::move(finishing));
    // Checked before the zeros, because all_of is true for an empty recording as well. 1600
    // samples are 0.1 s.
    EXPECT_GT(samples.size(), 1600u);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(flowing, 1);
    EXPECT_EQ(live, 0);
}

// A dictation must hear from the press: the stream is made before the first
// one and waits corked between them, recording nothing, on the source the
// choice names; a start only uncorks it.
TEST_F(MicrophoneCaptureTest, OneStreamWaitsCorkedBetweenCapturesOnTheChosenSource)
{
    // No start has been called yet: the stream has to appear, corked and on vmic, by itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto streams = dictationStreams();
            return streams.size() == 1 && streams[0].corked && streams[0].source == QLatin1String("vmic");
        },
        5000));
    const QString waiting = dictationStreams()[0].id;

    // The second round shows that finishing the first left the stream usable and did not replace
    // it.
    for (int round = 0; round < 2; ++round) {
        auto starting = capture.start();
        test::run(std::move(starting));
        auto streams = dictationStreams();
        ASSERT_EQ(streams.size(), 1u);
        // The same id, now uncorked, means that the start reused the waiting stream and did not
        // open one of its own.
        EXPECT_EQ(streams[0].id, waiting);
        EXPECT_FALSE(streams[0].corked);
        auto finishing = capture.finish();
        test::run(std::move(finishing));
        streams = dictationStreams();
        ASSERT_EQ(streams.size(), 1u);
        EXPECT_EQ(streams[0].id, waiting);
        EXPECT_TRUE(streams[0].corked);
    }

    // Another choice moves the waiting stream there before the next press.
    loadMicrophone(QStringLiteral("othermic"));
    capture.selectDevice(QStringLiteral("othermic"));
    // Only the count, the corking and the source are checked here, so the stream may be moved or
    // replaced, as long as one remains.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto streams = dictationStreams();
            return streams.size() == 1 && streams[0].corked && streams[0].source == QLatin1String("othermic");
        },
        5000));
    auto starting = capture.start();
    const AudioSession session = test::run(std::move(starting));
    ASSERT_TRUE(session.appliedDevice);
    EXPECT_EQ(session.appliedDevice->uid, QStringLiteral("othermic"));
    EXPECT_EQ(dictationStreams().size(), 1u);
    auto finishing = capture.finish();
    test::run(std::move(finishing));
}

// As on a desktop whose sound server suspends idle devices: the corked stream
// lets the microphone sleep between dictations, and the next one wakes it and
// records the speech.
TEST_F(MicrophoneCaptureTest, AMicrophoneSuspendedWhileIdleWakesForTheNextCapture)
{
    server.pactl(
        { QStringLiteral("load-module"), QStringLiteral("module-suspend-on-idle"), QStringLiteral("timeout=1") });
    const QString speech = files.filePath(QStringLiteral("speech.wav"));
    PulseTestServer::run(QStringLiteral("espeak-ng"), { QStringLiteral("-w"), speech, QStringLiteral("Hello world.") });
    const double seconds = soxStat(speech).first;
    ASSERT_GT(seconds, 0.5);
    // The stream must exist before the sleep is checked; otherwise the source could be suspended
    // merely because nobody had opened it yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dictationStreams().size() == 1; }, 5000));

    for (int round = 0; round < 2; ++round) {
        // In the second round this also proves that the source falls asleep again after a finished
        // capture.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sourceState(QStringLiteral("vmic")) == "SUSPENDED"; }, 10000))
            << sourceState(QStringLiteral("vmic")).toStdString();
        // Set back each round, so that every capture has to report the live microphone once by
        // itself.
        live = 0;
        auto starting = capture.start();
        test::run(std::move(starting));
        play(QStringLiteral("micfeed"), speech);
        QTest::qWait(200);
        auto finishing = capture.finish();
        const std::vector<float> samples = test::run(std::move(finishing));
        EXPECT_GE(double(samples.size()), seconds * 16000 * 0.98);
        // The length alone could be met by silence, so at least 0.1 s worth of samples must be
        // clearly audible.
        EXPECT_GT(std::count_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 0.01f; }), 1600);
        EXPECT_EQ(live, 1);
    }
}

TEST_F(MicrophoneCaptureTest, AStartDuringAStartFailsAndLeavesTheFirstAlone)
{
    auto first = capture.start();
    // Called before the first start has been awaited, so the capture is still in the middle of
    // starting.
    auto second = capture.start();
    // The second is awaited while the first is still held, and the first is completed afterwards,
    // which shows that the refusal did not cancel it.
    const auto failure = test::failureOf<AudioCaptureError>(std::move(second));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), AudioCaptureError::Kind::alreadyStarting);
    const AudioSession session = test::run(std::move(first));
    EXPECT_TRUE(capture.isCapturing());
    EXPECT_FALSE(session.id.isNull());
    auto finishing = capture.finish();
    test::run(std::move(finishing));
}

TEST_F(MicrophoneCaptureTest, AnUnpluggedChoiceRecordsFromThePreferredPhysicalSource)
{
    const QString module = loadMicrophone(QStringLiteral("gonemic"));
    capture.selectDevice(QStringLiteral("gonemic"));
    // The choice stays selected while its source goes away, and the start follows without waiting
    // for the device list to catch up.
    server.pactl({ QStringLiteral("unload-module"), module });

    auto starting = capture.start();
    const AudioSession substituted = test::run(std::move(starting));
    ASSERT_TRUE(substituted.appliedDevice);
    EXPECT_EQ(substituted.appliedDevice->uid, QStringLiteral("vmic"));
    EXPECT_TRUE(substituted.deviceWasSubstituted);
    auto finishing = capture.finish();
    test::run(std::move(finishing));

    capture.selectDevice(std::nullopt);
    auto again = capture.start();
    const AudioSession byDefault = test::run(std::move(again));
    ASSERT_TRUE(byDefault.appliedDevice);
    EXPECT_EQ(byDefault.appliedDevice->uid, QStringLiteral("vmic"));
    EXPECT_FALSE(byDefault.deviceWasSubstituted);
    auto finishingAgain = capture.finish();
    test::run(std::move(finishingAgain));
}

TEST_F(MicrophoneCaptureTest, LosingTheSourceMidCaptureResumesOrFailsAndKeepsTheSamples)
{
    const QString module = loadMicrophone(QStringLiteral("gonemic"));
    capture.selectDevice(QStringLiteral("gonemic"));
    auto starting = capture.start();
    const AudioSession session = test::run(std::move(starting));
    ASSERT_TRUE(session.appliedDevice);
    ASSERT_EQ(session.appliedDevice->uid, QStringLiteral("gonemic"));
    // Unloading before any audio arrived would leave no samples to keep, and the last check would
    // have nothing to prove.
    ASSERT_TRUE(QTest::qWaitFor([&] { return flowing > 0; }, 5000));

    // Taken before the unload command, so the measured delay includes the time pactl needs and is
    // never too short.
    const qint64 unloadedAt = clock.elapsed();
    server.pactl({ QStringLiteral("unload-module"), module });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !changes.empty(); }, 5000));
    const auto& [at, outcome] = changes.front();
    // Whether another source takes over in time is left open. Either outcome is accepted, but each
    // must be complete: a failure ends the capture, a recovery names another device.
    if (outcome.kind == DeviceChangeOutcome::Kind::failed) {
        EXPECT_EQ(outcome.message,
            QStringLiteral(
                "The audio input device changed and recording could not resume. Your speech so far was kept."));
        // A failure must not be announced at once; at least 800 ms pass between the unload and the
        // report.
        EXPECT_GE(at - unloadedAt, 800);
        EXPECT_FALSE(capture.isCapturing());
    } else {
        ASSERT_TRUE(outcome.deviceName);
        EXPECT_FALSE(outcome.deviceName->isEmpty());
        ASSERT_TRUE(capture.currentDevice());
        EXPECT_NE(capture.currentDevice()->uid, QStringLiteral("gonemic"));
    }
    // Called after either outcome, because even a capture that ended by failing hands over its
    // samples here.
    auto finishing = capture.finish();
    const std::vector<float> samples = test::run(std::move(finishing));
    EXPECT_FALSE(samples.empty()); // what was recorded before the source went away
}

TEST_F(MicrophoneCaptureTest, LevelIsTheLastPeakAndZeroAfterFinish)
{
    // Taken before the start and used until after the finish: one provider serves the whole life
    // of a capture.
    const auto level = capture.levelProvider();
    const QString file = tone(QStringLiteral("long.wav"), {}, 3);
    auto starting = capture.start();
    test::run(std::move(starting));
    // play() would return only after the tone had ended, but the level has to be read while it
    // sounds.
    QProcess player;
    player.start(QStringLiteral("paplay"),
        { QStringLiteral("-s"), QString::fromUtf8(server.address()), QStringLiteral("-d"), QStringLiteral("micfeed"),
            file });
    // The tone peaks at 0.5. An RMS level would stay near 0.354 and never pass 0.45.
    EXPECT_TRUE(QTest::qWaitFor([&] { return level() > 0.45f; }, 5000));
    EXPECT_LE(level(), 0.52f);
    auto finishing = capture.finish();
    test::run(std::move(finishing));
    EXPECT_EQ(level(), 0.0f);
    // The tone of 3 s may still be playing, so the player is ended and waited for before its
    // QProcess goes out of scope.
    player.kill();
    player.waitForFinished();
}

TEST_F(MicrophoneCaptureTest, PublishesOneListPerBurstOfModuleChanges)
{
    // Two null sinks (and with them two monitor sources) in one burst: both
    // requests leave together, so the test does not depend on how fast
    // processes start on a busy machine.
    lists.clear();
    // Taken before the requests, so the delay of the list is measured from the start of the burst.
    const qint64 loadedAt = clock.elapsed();
    std::vector<uint32_t> modules;
    {
        // The client's lock is held while the context is used, and both requests are queued under
        // the same hold.
        PulseClient::Lock lock(*client);
        // The C callback cannot capture anything, so all it needs travels through this struct. It
        // must stay in scope until both replies are in, which waitFor() below ensures.
        struct Pending {
            PulseClient* client;
            std::vector<uint32_t> modules;
        } pending { client.get(), {} };
        for (const char* name : { "sink_name=burst1", "sink_name=burst2" }) {
            pa_operation* operation = pa_context_load_module(
                client->context(), "module-null-sink", name,
                [](pa_context*, uint32_t index, void* userdata) {
                    auto* pending = static_cast<Pending*>(userdata);
                    pending->modules.push_back(index);
                    // The reply arrives on another thread; waking the client makes waitFor() look
                    // at its condition again.
                    pending->client->wake();
                },
                &pending);
            ASSERT_TRUE(operation);
            // Gives up only this reference; the request itself goes on and its callback still
            // runs.
            pa_operation_unref(operation);
        }
        client->waitFor([&] { return pending.modules.size() == 2; });
        modules = pending.modules;
    }
    // Longer than the latest moment allowed below, so a second list for the same burst would be in
    // the vector by now.
    QTest::qWait(1500);
    ASSERT_EQ(lists.size(), 1u);
    // The list is held back for at least 350 ms to gather the burst, yet must be out within a
    // second.
    EXPECT_GE(lists[0].first - loadedAt, 350);
    EXPECT_LE(lists[0].first - loadedAt, 1000);
    EXPECT_TRUE(find(lists[0].second, QStringLiteral("burst1.monitor")));
    EXPECT_TRUE(find(lists[0].second, QStringLiteral("burst2.monitor")));

    lists.clear();
    {
        PulseClient::Lock lock(*client);
        // An unload reply carries a success flag and no index, so the replies are merely counted.
        int unloaded = 0;
        struct Pending {
            PulseClient* client;
            int* unloaded;
        } pending { client.get(), &unloaded };
        for (uint32_t module : modules) {
            pa_operation* operation = pa_context_unload_module(
                client->context(), module,
                [](pa_context*, int, void* userdata) {
                    auto* pending = static_cast<Pending*>(userdata);
                    ++*pending->unloaded;
                    pending->client->wake();
                },
                &pending);
            ASSERT_TRUE(operation);
            pa_operation_unref(operation);
        }
        client->waitFor([&] { return unloaded == 2; });
    }
    QTest::qWait(1500);
    // The removals are gathered in the same way: two modules gone, one list.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(find(lists[0].second, QStringLiteral("burst1.monitor")));
    EXPECT_FALSE(find(lists[0].second, QStringLiteral("burst2.monitor")));
}

TEST_F(MicrophoneCaptureTest, KeepsPublishingAfterTheServerRestarts)
{
    lists.clear();
    server.restart();
    // Nothing is reconnected by the test; a list can arrive only once the client has found the
    // restarted server by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lists.empty(); }, 5000));
    EXPECT_TRUE(find(lists.back().second, QStringLiteral("vmic")));

    // Lets lists that still belong to the restart arrive before clearing, so that the next one can
    // be put down to the new sink.
    QTest::qWait(500);
    lists.clear();
    server.pactl(
        { QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=later") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lists.empty(); }, 3000));
    EXPECT_TRUE(find(lists.back().second, QStringLiteral("later.monitor")));

    // The capture records over the new connection too.
    auto starting = capture.start();
    const AudioSession session = test::run(std::move(starting));
    ASSERT_TRUE(session.appliedDevice);
    EXPECT_EQ(session.appliedDevice->uid, QStringLiteral("vmic"));
    auto finishing = capture.finish();
    test::run(std::move(finishing));
}
