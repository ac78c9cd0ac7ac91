// One whole dictation through the real pipeline: the X11 shortcut monitor on an
// Xvfb of the test's own, the PulseAudio microphone of the test environment
// (speech played into its "micfeed" sink), a Parakeet engine over a tiny
// generated model, the clipboard paste into a Qt text field, and the history
// file. Runs only inside scripts/test-env.sh; the sink is shared, so these
// tests hold a ctest resource lock on it.
#include "CoordinatorFakes.h"
#include "dictation/AppState.h"
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "history/TranscriptHistory.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11TargetApplication.h"
#include "speech/engines/ParakeetASREngine.h"
#include "support/AwaitTask.h"
#include "support/PrivateXvfb.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "text/TextPostProcessor.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Waits handle what is queued before their first look, and sleep a little
// between looks, leaving the processor to the desktop's programs and the dictation.
constexpr Turning desktopTurning { .eventsFirst = true, .pause = 2ms };

// Returns two strings: the program's standard output, then its exit code as text. A caller that
// cares about success has to look at the second one, as dictate() does for paplay.
QStringList runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Spinning instead of blocking keeps this thread's events handled while the program runs.
    // dictate() depends on that: paplay runs during the recording, and xdotool's keys must reach
    // the monitor.
    spinUntil([&] { return process.state() == QProcess::NotRunning; }, 60s, desktopTurning);
    return { QString::fromUtf8(process.readAllStandardOutput()), QString::number(process.exitCode()) };
}

// The order of the members matters. The clipboard and the hotkey source take their display from
// xvfb, the history takes its path from home, and the delivery and the coordinator are built over
// the members above them, so these must be constructed first and destroyed last.
class X11DictationEndToEndTest : public ::testing::Test {
protected:
    // Both tests share one generated model and one speech recording. This runs before any fixture
    // object exists, which the engine member needs because its initializer already reads folder.
    // The tools' results are not looked at here: a missing model shows in SetUp(), a missing
    // recording in paplay's exit code.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        const auto env = QProcessEnvironment::systemEnvironment();
        runTool(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(MIVATO_SOURCE_DIR "/scripts/models/make_nemo_transducer.py"), folder->filePath("tdt"),
                "--variant", "emit" },
            env);
        runTool(QStringLiteral("espeak-ng"),
            { "-w", folder->filePath("speech.wav"), "Please write this sentence into the text field." }, env);
    }
    // Deleting the QTemporaryDir also removes the directory with the model and the recording.
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override
    {
        if (qEnvironmentVariable("MIVATO_TEST_ENV") != QLatin1String("1"))
            GTEST_SKIP() << "needs scripts/test-env.sh (PulseAudio with the micfeed sink)";
        ASSERT_TRUE(xvfb.started());
        ASSERT_TRUE(QFile::exists(folder->filePath("tdt/tokens.txt")));
        // Preparing here keeps that work out of the timed waits in dictate().
        test::run(engine->prepare());
    }
    // Also runs after a skip or a failed SetUp(), when the target was never started; both calls
    // then return at once.
    void TearDown() override
    {
        target.kill();
        target.waitForFinished();
    }

    void startTarget(const QStringList& arguments)
    {
        target.setProcessEnvironment(xvfb.environment());
        target.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), arguments);
        ASSERT_TRUE(spinUntil(
            [&] {
                // Gives the target up to 1 ms to write. canReadLine() then lets only complete
                // lines through, so half a line stays buffered for the next look.
                target.waitForReadyRead(1);
                while (target.canReadLine())
                    lines.append(QString::fromUtf8(target.readLine()).trimmed());
                return lines.contains("ready");
            },
            10s, desktopTurning));
    }
    // Searches from the newest line back, since the target reports its text repeatedly. section()
    // drops the first two fields and keeps the rest with its spaces: "text 7 one two" gives "one
    // two". Without a text line the result is an empty string.
    QString targetText()
    {
        while (target.canReadLine())
            lines.append(QString::fromUtf8(target.readLine()).trimmed());
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->startsWith(QStringLiteral("text ")))
                return it->section(QLatin1Char(' '), 2);
        return {};
    }

    void press()
    {
        runTool(QStringLiteral("xdotool"), { "keydown", "Super_R" }, xvfb.environment());
        // A condition that never holds makes this a fixed 150 ms hold of the key, with events
        // still handled.
        spinUntil([] { return false; }, 150ms, desktopTurning);
        runTool(QStringLiteral("xdotool"), { "keyup", "Super_R" }, xvfb.environment());
    }
    // Presses the toggle shortcut, speaks, presses it again; waits for the end.
    void dictate()
    {
        // Looks at the test's own display, where the paste target has the focus.
        coordinator.setFrontApplicationLookup([this] { return X11TargetApplication::focused(xvfb.display()); });
        coordinator.start();
        press();
        // The speech must not start before the recording does, or its beginning would be lost.
        ASSERT_TRUE(spinUntil([&] { return panel.calls.contains("show recording"); }, 10s, desktopTurning))
            << panel.calls.join(", ").toStdString();
        // paplay ends after playing the file, so the second press follows the whole sentence. It
        // needs the surrounding environment, not Xvfb's, to find the sink.
        const QStringList played = runTool(QStringLiteral("paplay"),
            { "-d", "micfeed", folder->filePath("speech.wav") }, QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(played.value(1), "0");
        press();
        // Two separate waits tell a second press that did not end the recording from processing
        // that did not finish.
        ASSERT_TRUE(
            spinUntil([&] { return state.recordingState() == RecordingState::processing; }, 5s, desktopTurning));
        ASSERT_TRUE(spinUntil([&] { return state.recordingState() == RecordingState::idle; }, 30s, desktopTurning));
    }

    static QTemporaryDir* folder;
    TempHome home;
    PrivateXvfb xvfb;
    QProcess target;
    QStringList lines;

    AppState state;
    X11Clipboard clipboard { xvfb.display() };
    EventTapHotkeyMonitor hotkey { ShortcutBindings::defaults(), std::make_unique<X11HotkeySource>(xvfb.display()) };
    ClipboardPasteDelivery delivery { clipboard, hotkey };
    MicrophoneCapture capture { std::make_shared<PulseClient>() };
    std::shared_ptr<ParakeetASREngine> engine = std::make_shared<ParakeetASREngine>(
        folder->filePath("tdt"), ParakeetModelVersion::v3, ParakeetEncoderPrecision::int8);
    TextPostProcessor postProcessor;
    TranscriptHistory history { home.dataFolder() + "/history.jsonl" };
    FakePanel panel;
    FakeSounds sounds;
    // Errors reported by the coordinator land in state, where the tests read them back through
    // lastError().
    DictationCoordinator coordinator { DictationServices { hotkey, capture, delivery, postProcessor, history, panel,
                                           state, sounds, [this](const QString& text) { state.setLastError(text); } },
        engine };
};
QTemporaryDir* X11DictationEndToEndTest::folder = nullptr;
} // namespace

TEST_F(X11DictationEndToEndTest, ASpokenDictationLandsInTheTextFieldAndInTheHistory)
{
    startTarget({});
    // Taken before the dictation, to compare with the application name stored in the record.
    const auto front = X11TargetApplication::focused(xvfb.display());
    ASSERT_TRUE(front && !front->name.isEmpty());
    dictate();

    const std::vector<TranscriptRecord> records = history.load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].text.isEmpty());
    EXPECT_EQ(records[0].outcome, TranscriptDeliveryOutcome::delivered());
    EXPECT_EQ(records[0].targetApplication, front->name);
    ASSERT_TRUE(records[0].duration);
    // A much shorter recording would mean that the spoken sentence was not captured whole.
    EXPECT_GT(*records[0].duration, 2.0);
    // Compared with the history, not with the spoken sentence: the tiny generated model only has
    // to produce some text. The wait allows for the field's report arriving after the coordinator
    // is idle again.
    EXPECT_TRUE(spinUntil([&] { return targetText() == records[0].text; }, 5s, desktopTurning))
        << targetText().toStdString() << lines.join("\n").toStdString();
    EXPECT_EQ(state.lastError(), std::nullopt);
}

TEST_F(X11DictationEndToEndTest, AWindowThatNeverTakesThePasteKeepsTheTextInTheHistory)
{
    // With this argument the target focuses a button that takes no text, so nothing acknowledges
    // the paste.
    startTarget({ QStringLiteral("--button") });
    dictate();

    // The same wording is expected twice, as the reason in the stored outcome and as the last
    // error.
    const QString notice = QStringLiteral("The app did not accept the paste. Your text is saved in History.");
    const std::vector<TranscriptRecord> records = history.load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].text.isEmpty());
    EXPECT_EQ(records[0].outcome, TranscriptDeliveryOutcome::notDelivered(notice));
    EXPECT_EQ(state.lastError(), notice);
}
