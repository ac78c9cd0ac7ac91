// One whole call through the real pieces: the call recording as the
// composition root assembles it (the application's PulseAudio capture on the
// test environment's server, the FFmpeg track writers, the echo removal), the real
// transcription queue with FFmpeg's media check and a tiny generated Parakeet
// CTC model that says "hello" wherever there is sound, and the recording
// store under a temporary home. The far side talks into the speaker "spk",
// its voice comes back quieter and later through the microphone, and in a
// stretch of their own the user talks into "micfeed". Runs only inside
// scripts/test-env.sh; the sinks are shared, so the test holds a ctest
// resource lock on them.
#include "calls/AcousticEchoCanceller.h"
#include "calls/CallRecordingAssembly.h"
#include "calls/ProcessTapSystemAudioCapture.h"
#include "dictation/RecordingPanelPresenting.h"
#include "history/FileTranscriptStoring.h"
#include "history/RecordingStore.h"
#include "history/TemporaryMediaStorage.h"
#include "platform/audio/PulseClient.h"
#include "platform/media/FFmpegAudioReader.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"
#include "support/CatalogueModel.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;

namespace {
// Runs a tool to its end while the event loop keeps going; its exit code,
// and what it printed in `output`.
int runTool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    spinUntil([&] { return process.state() == QProcess::NotRunning; }, 60s);
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The room: what the speaker "spk" plays reaches the microphone feed about
// 150 ms later at a third of its level. The sound server itself carries it,
// so the delay does not depend on when two player processes get to run.
class RoomEcho {
public:
    bool load()
    {
        QString module;
        if (runTool(QStringLiteral("pactl"),
                { QStringLiteral("load-module"), QStringLiteral("module-loopback"),
                    QStringLiteral("source=spk.monitor"), QStringLiteral("sink=micfeed"),
                    QStringLiteral("latency_msec=150"), QStringLiteral("source_dont_move=true"),
                    QStringLiteral("sink_dont_move=true") },
                &module)
            != 0)
            return false;
        module_ = module;
        // The loopback's stream into the sink carries the attenuation.
        QString inputs;
        runTool(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") }, &inputs);
        for (const QString& block : inputs.split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts)) {
            if (block.contains(QStringLiteral("Owner Module: ") + module_ + QLatin1Char('\n')))
                return runTool(QStringLiteral("pactl"),
                           { QStringLiteral("set-sink-input-volume"), block.section(QLatin1Char('\n'), 0, 0).trimmed(),
                               QStringLiteral("-9.1dB") })
                    == 0;
        }
        return false;
    }
    ~RoomEcho()
    {
        if (!module_.isEmpty())
            runTool(QStringLiteral("pactl"), { QStringLiteral("unload-module"), module_ });
    }

private:
    QString module_;
};

using test::ctcModel;

class NoTranscriptStore : public FileTranscriptStoring {
public:
    QString fileURL() const override { return QStringLiteral("/dev/null"); }
    void append(const FileTranscriptRecord&) override { }
    std::vector<FileTranscriptRecord> load() override { return {}; }
};

// Notes that the recording phase was shown: the capture's first audio arrived.
class FakePanel : public RecordingPanelPresenting {
public:
    bool recordingShown = false;
    void show(RecordingPanelPhase phase, RecordingPanelSource) override
    {
        recordingShown = recordingShown || phase == RecordingPanelPhase::recording;
    }
    void showNotice(const QString&) override { }
    void setPhase(RecordingPanelPhase) override { }
    void updateCallLevelProvider(std::function<float()>) override { }
    void hide() override { }
};

// A track as the echo removal reads it: 16 kHz mono.
std::vector<float> decoded(const QString& path)
{
    FFmpegAudioReader reader(path);
    std::vector<float> samples;
    while (!reader.error() && reader.read(samples, 16384) == FFmpegAudioReader::ReadStatus::more) { }
    return samples;
}

// Root mean square over [from, to) seconds.
double level(const std::vector<float>& samples, double from, double to)
{
    double sum = 0;
    std::size_t count = 0;
    for (auto i = std::size_t(from * 16000); i < std::min(samples.size(), std::size_t(to * 16000)); ++i, ++count)
        sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / double(count)) : 0;
}

struct Stretch {
    double from = 0, to = 0; // seconds from the recording's start
    bool holds(const CallTranscriptLine& line, double slack) const
    {
        return line.startTime >= from - slack && line.endTime <= to + slack;
    }
};

// Where a track is loud (50 ms windows above 0.01), from `after` on. The
// stretches are read from the tracks themselves: on a loaded machine the
// moments this thread notes are late by however long it waited to run.
Stretch loudIn(const std::vector<float>& samples, double after)
{
    Stretch loud { -1, -1 };
    for (double t = after; t + 0.05 <= double(samples.size()) / 16000; t += 0.05) {
        if (level(samples, t, t + 0.05) <= 0.01)
            continue;
        if (loud.from < 0)
            loud.from = t;
        loud.to = t + 0.05;
    }
    return loud;
}
} // namespace

TEST(CallRecordingEndToEndTest, ACallWithEchoBecomesATurnByTurnTranscriptOfBothSides)
{
    if (qEnvironmentVariable("MIVATO_TEST_ENV") != QLatin1String("1"))
        GTEST_SKIP() << "needs scripts/test-env.sh (PulseAudio with the spk and micfeed sinks)";
    test::TempHome home;
    QTemporaryDir work;
    const ModelDescriptor model = ctcModel();
    const auto layout = std::make_shared<ModelFolderLayout>(work.filePath(QStringLiteral("models")));
    ASSERT_EQ(runTool(QStringLiteral("/usr/bin/python3"),
                  { QStringLiteral(MIVATO_SOURCE_DIR "/scripts/models/make_nemo_ctc.py"), layout->modelFolder(model),
                      QStringLiteral("--variant"), QStringLiteral("emit"), QStringLiteral("--suffix=") }),
        0);
    const QString far = work.filePath(QStringLiteral("far.wav"));
    const QString loudUser = work.filePath(QStringLiteral("user-loud.wav"));
    const QString user = work.filePath(QStringLiteral("user.wav"));
    ASSERT_EQ(runTool(QStringLiteral("espeak-ng"),
                  { QStringLiteral("-w"), far,
                      QStringLiteral("Good morning, thank you for joining the call today. Let us look at the plan.") }),
        0);
    ASSERT_EQ(runTool(QStringLiteral("espeak-ng"),
                  { QStringLiteral("-v"), QStringLiteral("en+f3"), QStringLiteral("-w"), loudUser,
                      QStringLiteral("Thanks, I have read it and I agree with the second part.") }),
        0);
    // The user speaks a little softer than the far side: the delay search reads the
    // envelopes of the whole call, and a loud user in a turn of their own
    // would hide the echo from it.
    ASSERT_EQ(runTool(QStringLiteral("sox"), { loudUser, user, QStringLiteral("vol"), QStringLiteral("0.4") }), 0);

    ActiveModelFileTranscriber transcriber { layout, [&] { return QList<ModelDescriptor> { model }; },
        [&] { return std::optional<QString>(model.identifier); },
        [](const QString&) { return std::optional<ASRLanguage>(); } };
    NoTranscriptStore transcripts;
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media };
    queue.launch();
    RecordingStore store(home.dataFolder() + QStringLiteral("/Recordings"));
    FakePanel panel;
    // The application's capture on the environment's server, once connected.
    const auto pulse = std::make_shared<PulseClient>();
    ASSERT_TRUE(pulse->waitUntilReady(10));
    const auto calls = assembleCallRecording({ &store, &queue, &panel, [] { return false; }, nullptr,
        std::make_shared<ProcessTapSystemAudioCapture>(pulse) });
    ASSERT_TRUE(calls);

    calls->startRecording();
    ASSERT_TRUE(calls->isRecording()) << calls->notice().value_or(QString()).toStdString();
    ASSERT_TRUE(spinUntil([&] { return panel.recordingShown; }, 10s));
    ASSERT_EQ(store.list().size(), 1u);
    const QUuid id = store.list()[0].id;
    spinUntil([] { return false; }, 500ms);

    {
        RoomEcho room;
        ASSERT_TRUE(room.load());
        ASSERT_EQ(runTool(QStringLiteral("paplay"), { QStringLiteral("-d"), QStringLiteral("spk"), far }), 0);
        spinUntil([] { return false; }, 1s);
    }
    ASSERT_EQ(runTool(QStringLiteral("paplay"), { QStringLiteral("-d"), QStringLiteral("micfeed"), user }), 0);
    spinUntil([] { return false; }, 1s);

    calls->stopRecording();
    EXPECT_FALSE(calls->isRecording());
    ASSERT_TRUE(spinUntil(
        [&] {
            const auto listed = store.list();
            return listed.size() == 1 && listed[0].state.kind != CallRecordingState::Kind::transcribing
                && listed[0].state.kind != CallRecordingState::Kind::recording;
        },
        180s));

    const CallRecording record = store.list()[0];
    ASSERT_EQ(record.state, CallRecordingState::ready()) << record.state.reason.toStdString();
    const QString folder = *calls->folderURL(id);
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(AcousticEchoCanceller::cleanFileName)));

    // The far side is what the system track holds; the user is what the
    // microphone hears once the far side and its echo have ended.
    const auto system = decoded(QDir(folder).filePath(QStringLiteral("system.m4a")));
    const auto microphone = decoded(QDir(folder).filePath(QStringLiteral("microphone.m4a")));
    const auto clean = decoded(QDir(folder).filePath(QLatin1String(AcousticEchoCanceller::cleanFileName)));
    const Stretch farSide = loudIn(system, 0);
    ASSERT_GT(farSide.to - farSide.from, 2.0) << farSide.from << "–" << farSide.to;
    const Stretch userSide = loudIn(microphone, farSide.to + 0.5);
    ASSERT_GT(userSide.to - userSide.from, 1.5) << userSide.from << "–" << userSide.to;
    EXPECT_GE(record.duration, userSide.to);
    EXPECT_LE(record.duration, double(std::max(system.size(), microphone.size())) / 16000 + 0.1);

    QStringList described;
    for (const CallTranscriptLine& line : record.lines)
        described << QStringLiteral("%1 %2–%3 %4")
                         .arg(rawValue(line.track))
                         .arg(line.startTime, 0, 'f', 2)
                         .arg(line.endTime, 0, 'f', 2)
                         .arg(line.text);
    const std::string lines = QStringLiteral("far %1–%2, user %3–%4\n")
                                  .arg(farSide.from, 0, 'f', 2)
                                  .arg(farSide.to, 0, 'f', 2)
                                  .arg(userSide.from, 0, 'f', 2)
                                  .arg(userSide.to, 0, 'f', 2)
                                  .toStdString()
        + described.join(QLatin1Char('\n')).toStdString();
    int systemLines = 0, userLines = 0;
    for (std::size_t i = 0; i < record.lines.size(); ++i) {
        const CallTranscriptLine& line = record.lines[i];
        if (i > 0) {
            EXPECT_LE(record.lines[i - 1].startTime, line.startTime) << lines;
        }
        if (line.track == RecordingTrack::system) {
            ++systemLines;
            EXPECT_TRUE(farSide.holds(line, 0.5)) << lines;
        } else {
            userLines += line.endTime > userSide.from && line.startTime < userSide.to;
        }
    }
    EXPECT_GT(systemLines, 0) << lines;
    EXPECT_GT(userLines, 0) << lines;

    // The far side's voice is taken out of the microphone track, the user's
    // stays. What is left of the echo is not silence (here 5 to 10 dB less):
    // the filter cannot undo two separate AAC codings of the far side.
    const double echoBefore = level(microphone, farSide.from + 0.5, farSide.to - 0.3);
    const double echoAfter = level(clean, farSide.from + 0.5, farSide.to - 0.3);
    const double userBefore = level(microphone, userSide.from + 0.5, userSide.to - 0.3);
    const double userAfter = level(clean, userSide.from + 0.5, userSide.to - 0.3);
    EXPECT_GT(echoBefore, 0.01);
    EXPECT_LT(echoAfter, echoBefore * 0.7) << echoBefore << " → " << echoAfter; // at least 3 dB less
    EXPECT_GT(userAfter, userBefore / 2) << userBefore << " → " << userAfter;
}
