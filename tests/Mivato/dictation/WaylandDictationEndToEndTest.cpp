// One whole dictation on a Wayland desktop through the real pipeline: the
// portal shortcut source against the headless KWin and desktop portal of
// scripts/test-env-wayland.sh, the PulseAudio microphone of that desktop
// (speech played into its "micfeed" sink), a Parakeet engine over a tiny
// generated model, the wl-copy paste into a Qt 6 Wayland text field, and the
// history file. The shortcut keys are pressed through the source's own
// RemoteDesktop keyboard, which KWin treats as a real keyboard. Anywhere else
// the tests skip and say why.
#include "CoordinatorFakes.h"
#include "dictation/AppState.h"
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "history/TranscriptHistory.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/wayland/PortalHotkeySource.h"
#include "platform/wayland/WlCopyClipboard.h"
#include "speech/engines/ParakeetASREngine.h"
#include "support/AwaitTask.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "support/WaylandTestDesktop.h"
#include "text/TextPostProcessor.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
constexpr std::int64_t keyD = 2, leftControl = 59, leftOption = 58;

// Waits handle what is queued before their first look, and sleep a little
// between looks, leaving the processor to the desktop's programs and the dictation.
constexpr Turning desktopTurning { .eventsFirst = true, .pause = 2ms };

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    spinUntil([&] { return process.state() == QProcess::NotRunning; }, 60s, desktopTurning);
    return QString::number(process.exitCode());
}

ShortcutBindings controlAltD(ShortcutAction action)
{
    return {
        { { action, ShortcutTrigger::combination(keyD, ShortcutTrigger::controlFlag | ShortcutTrigger::optionFlag) } }
    };
}

class WaylandDictationEndToEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return;
        folder = new QTemporaryDir;
        runTool(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(MIVATO_SOURCE_DIR "/scripts/models/make_nemo_transducer.py"), folder->filePath("tdt"),
                "--variant", "emit" });
        runTool(QStringLiteral("espeak-ng"),
            { "-w", folder->filePath("speech.wav"), "Please write this sentence into the text field." });
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        const ShortcutAction action = QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name())
                                          .startsWith(QLatin1String("Holding"))
            ? ShortcutAction::pushToTalk
            : ShortcutAction::toggleRecording;
        if (const QString missing = test::waylandDesktopMissing(); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        ASSERT_TRUE(folder);
        ASSERT_TRUE(QFile::exists(folder->filePath("tdt/tokens.txt")));
        auto source = std::make_unique<PortalHotkeySource>();
        keys = source.get();
        engine = std::make_shared<ParakeetASREngine>(
            folder->filePath("tdt"), ParakeetModelVersion::v3, ParakeetEncoderPrecision::int8);
        test::run(engine->prepare());
        hotkey = std::make_unique<EventTapHotkeyMonitor>(controlAltD(action), std::move(source));
        delivery = std::make_unique<ClipboardPasteDelivery>(clipboard, *hotkey);
        coordinator = std::make_unique<DictationCoordinator>(
            DictationServices { *hotkey, capture, *delivery, postProcessor, history, panel, state, sounds,
                [this](const QString& text) { state.setLastError(text); } },
            engine);
        coordinator->start();
        ASSERT_TRUE(spinUntil([&] { return keys->isReady(); }, 10s, desktopTurning))
            << "the portal sessions did not start";
        // KWin adds the portal's keyboard and our shortcut a moment after the answers.
        QThread::msleep(500);
        startTarget();
    }
    void TearDown() override
    {
        target.kill();
        target.waitForFinished();
    }

    void startTarget()
    {
        target.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), {});
        ASSERT_TRUE(spinUntil(
            [&] {
                target.waitForReadyRead(1);
                while (target.canReadLine())
                    lines.append(QString::fromUtf8(target.readLine()).trimmed());
                return lines.contains("ready");
            },
            10s, desktopTurning));
        // The compositor hands the new window the keyboard focus.
        QThread::msleep(500);
    }
    QString targetText()
    {
        while (target.canReadLine())
            lines.append(QString::fromUtf8(target.readLine()).trimmed());
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->startsWith(QStringLiteral("text ")))
                return it->section(QLatin1Char(' '), 2);
        return {};
    }

    void chord(bool down)
    {
        if (down)
            keys->postKeys({ { leftControl, true }, { leftOption, true }, { keyD, true } });
        else
            keys->postKeys({ { keyD, false }, { leftOption, false }, { leftControl, false } });
    }
    // A short press. Released at once: the tiny model transcribes so fast
    // that a held Ctrl+Alt would still be down when the paste keys go out.
    void tap()
    {
        chord(true);
        chord(false);
    }
    void speak()
    {
        ASSERT_EQ(runTool(QStringLiteral("paplay"), { "-d", "micfeed", folder->filePath("speech.wav") }), "0");
    }
    void waitForTheEnd()
    {
        ASSERT_TRUE(spinUntil([&] { return state.recordingState() == RecordingState::processing; }, 5s, desktopTurning))
            << panel.calls.join(", ").toStdString();
        ASSERT_TRUE(spinUntil([&] { return state.recordingState() == RecordingState::idle; }, 30s, desktopTurning));
    }
    void expectTheTextInTheFieldAndTheHistory()
    {
        const std::vector<TranscriptRecord> records = history.load();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_FALSE(records[0].text.isEmpty());
        // Nobody can tell who read the clipboard on Wayland; the record says
        // what the delivery concluded, and keeps the text either way.
        EXPECT_NE(records[0].outcome.kind, TranscriptDeliveryOutcome::Kind::pending);
        EXPECT_EQ(records[0].targetApplication, std::nullopt);
        EXPECT_TRUE(spinUntil([&] { return targetText() == records[0].text; }, 5s, desktopTurning))
            << "field reads " << targetText().toStdString() << ", history " << records[0].text.toStdString();
    }

    static inline QTemporaryDir* folder = nullptr;
    TempHome home;
    QProcess target;
    QStringList lines;

    AppState state;
    WlCopyClipboard clipboard;
    PortalHotkeySource* keys = nullptr;
    std::unique_ptr<EventTapHotkeyMonitor> hotkey;
    std::unique_ptr<ClipboardPasteDelivery> delivery;
    MicrophoneCapture capture { std::make_shared<PulseClient>() };
    std::shared_ptr<ParakeetASREngine> engine;
    TextPostProcessor postProcessor;
    TranscriptHistory history { home.dataFolder() + "/history.jsonl" };
    FakePanel panel;
    FakeSounds sounds;
    std::unique_ptr<DictationCoordinator> coordinator;
};
} // namespace

TEST_F(WaylandDictationEndToEndTest, HoldingTheCombinationIsPushToTalkAndTheTextLandsInTheWaylandField)
{
    chord(true);
    ASSERT_TRUE(spinUntil([&] { return panel.calls.contains("show recording"); }, 10s, desktopTurning))
        << panel.calls.join(", ").toStdString();
    speak();
    chord(false);
    waitForTheEnd();
    expectTheTextInTheFieldAndTheHistory();
}

TEST_F(WaylandDictationEndToEndTest, TwoShortPressesStartAndStopADictation)
{
    tap();
    ASSERT_TRUE(spinUntil([&] { return panel.calls.contains("show recording"); }, 10s, desktopTurning))
        << panel.calls.join(", ").toStdString();
    speak();
    EXPECT_EQ(state.recordingState(), RecordingState::recording);
    tap();
    waitForTheEnd();
    expectTheTextInTheFieldAndTheHistory();
}
