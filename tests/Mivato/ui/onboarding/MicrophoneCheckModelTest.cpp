// The first run's live microphone check over a scripted capture and a clock
// the test moves: what the status line says over time, how it shares the
// capture with dictation, and what it hands back.
#include "ui/onboarding/MicrophoneCheckModel.h"

#include "platform/audio/AudioCaptureError.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QUuid>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// A capture whose starts answer when the test says (or at once), and which
// records what the check does to it.
class ScriptedCapture final : public AudioCapture {
    Q_OBJECT
public:
    // Read when start() is called, so clearing it later does not free the starts that already
    // wait; they need release().
    bool holdStarts = false;
    bool capturing = false;
    std::optional<AudioCaptureError> startError;
    std::optional<AudioCaptureError> selectError;
    // A start is listed once it succeeds, not when it is asked for, so held and failed starts are
    // absent.
    std::vector<QUuid> started;
    std::vector<QUuid> stopped;
    // Holds the accepted choices only; an entry without a value stands for the system default.
    std::vector<std::optional<QString>> selected;
    std::vector<AudioInputDevice> devices;
    std::optional<AudioInputDevice> current;

    QCoro::Task<AudioSession> start() override
    {
        // Each held start waits for the same signal, so a single release() resumes all of them.
        if (holdStarts)
            co_await qCoro(this, &ScriptedCapture::released);
        // Checked after the wait, so a test can still set or clear the error while a start is
        // held. The exception reaches whoever awaits the task.
        if (startError)
            throw *startError;
        // A new id for each start lets running() tell a late session from the current one.
        const QUuid id = QUuid::createUuid();
        started.push_back(id);
        // The session carries the device that is current when the start answers, not the one at
        // the time of the call.
        co_return AudioSession { id, QDateTime::currentDateTimeUtc(), current, false };
    }
    QCoro::Task<std::vector<float>> finish() override { co_return std::vector<float> {}; }
    // Leaves no trace in the lists, so a check that ended its session this way would still show it
    // in running().
    void stop() override { }
    void stopSession(const QUuid& id) override { stopped.push_back(id); }
    void selectDevice(const std::optional<QString>& uid) override
    {
        // Thrown before the choice is noted, so a refused device never appears in the list.
        if (selectError)
            throw *selectError;
        selected.push_back(uid);
    }
    std::vector<AudioInputDevice> availableDevices() const override { return devices; }
    std::optional<AudioInputDevice> currentDevice() const override { return current; }
    std::function<float()> levelProvider() const override
    {
        return [] { return 0.0f; };
    }
    bool isCapturing() const override { return capturing; }

    // Sessions started and not stopped.
    std::vector<QUuid> running() const
    {
        // Compares by id and keeps the order of the starts, so the tests can see both leaks and
        // sessions stopped by mistake.
        std::vector<QUuid> left;
        for (const QUuid& id : started)
            if (std::find(stopped.begin(), stopped.end(), id) == stopped.end())
                left.push_back(id);
        return left;
    }
    void release() { emit released(); }
signals:
    void released();
};

AudioInputDevice device(const char* uid, const char* name)
{
    // The devices differ only in uid and name; the other fields are the same for all of them.
    return { 1, QString::fromLatin1(uid), QString::fromLatin1(name), false, 0 };
}

class MicrophoneCheckModelTest : public ::testing::Test {
protected:
    // The order of these members matters. The preferences refer to the store, and the check comes
    // last so that it is destroyed first, while the capture it hands back still exists.
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    ScriptedCapture capture;
    double now = 100;
    std::unique_ptr<MicrophoneCheckModel> check;

    void SetUp() override
    {
        capture.devices = { device("usb", "USB Mic"), device("vmic", "Virtual Mic") };
        capture.current = capture.devices[0];
    }
    // May be called again within one test. The new check is constructed before the assignment
    // destroys the old one, but it loads its state only after that, when the old one has let go of
    // the capture.
    MicrophoneCheckModel& make()
    {
        // Must match the base that at() adds to, or the seconds in the tables would be wrong.
        now = 100;
        check = std::make_unique<MicrophoneCheckModel>(capture, preferences, [this] { return now; });
        check->loadInitialState();
        // Gives a start that finishes through the event loop the chance to do so before the test
        // looks.
        QCoreApplication::processEvents();
        return *check;
    }
    // The seconds count from make() and not from the last call, and the tick makes the check look
    // at the clock.
    void at(double seconds)
    {
        now = 100 + seconds;
        check->tick();
    }
    QString text() const { return check->status().text; }
};
} // namespace

TEST_F(MicrophoneCheckModelTest, ThePhaseFollowsTheReportsAndTheClock)
{
    using Phase = MicrophoneCheckModel::Phase;
    // The limit is three seconds and belongs to the case that reaches it: at 2.9 the check still
    // listens, at 3.0 without buffers it reports no audio. Buffers without a live signal end as
    // silent input instead.
    const struct {
        const char* name;
        bool flow;
        bool live;
        double seconds;
        Phase phase;
        QString status;
    } cases[] = {
        { "nothing yet", false, false, 2.9, Phase::listening, "Say something — the wave should move." },
        { "no buffers", false, false, 3.0, Phase::noAudio,
            "No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: "
            "check that PulseAudio or PipeWire is running and lists an input, then reopen this step." },
        { "zeros only", true, false, 3.4, Phase::silentInput,
            "“USB Mic” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, "
            "or choose another input below." },
        { "one sample", true, true, 0.5, Phase::hearing, "Mivato can hear you." },
        { "sample stays", true, true, 30, Phase::hearing, "Mivato can hear you." },
    };
    for (const auto& c : cases) {
        // Each row needs a fresh check, because a live signal holds: the last row still hears the
        // user after 30 s.
        make();
        if (c.flow)
            capture.onAudioFlowing();
        if (c.live)
            capture.onMicrophoneLive();
        at(c.seconds);
        EXPECT_EQ(check->phase(), c.phase) << c.name;
        EXPECT_EQ(text(), c.status) << c.name;
    }
    // Looks at the check left over from the last row, which is hearing.
    EXPECT_EQ(check->status().tone, MivatoTheme::SemanticTone::success);
    // Without a device name the sentence starts with "This device" in place of the quoted name.
    EXPECT_EQ(MicrophoneCheckModel::statusMessage(Phase::silentInput, std::nullopt),
        QStringLiteral("This device isn’t sending any sound at all — not even silence. Check that it’s connected and "
                       "switched on, or choose another input below."));
}

TEST_F(MicrophoneCheckModelTest, ABusyCaptureIsWaitedForAndTakenOnTheNextFreeTick)
{
    // Set before the check is made, so that its very first start finds the capture busy.
    capture.capturing = true; // a dictation records
    make();
    EXPECT_TRUE(check->isWaitingForCapture());
    // While it waits, the check must not reserve the capture, as the recording under way still
    // owns it.
    EXPECT_FALSE(capture.isReservedByProbe);
    EXPECT_EQ(text(), QStringLiteral("Mivato is recording right now — the check will resume in a moment."));
    // A tick while the capture is busy looks again and starts nothing.
    at(0.5);
    EXPECT_TRUE(capture.started.empty());

    capture.capturing = false;
    // Nothing tells the check that the capture is free; the next tick finds out and starts.
    at(1.0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(check->isWaitingForCapture());
    EXPECT_TRUE(capture.isReservedByProbe);
    EXPECT_EQ(capture.started.size(), 1u);
    EXPECT_EQ(text(), QStringLiteral("Say something — the wave should move."));
}

TEST_F(MicrophoneCheckModelTest, AStartStillUnderWayIsRetriedOnTheClock)
{
    // Unlike other start errors this one passes by itself, so it is shown in the secondary tone
    // and tried again.
    capture.startError = AudioCaptureError::alreadyStarting();
    make();
    EXPECT_EQ(text(), QStringLiteral("Mivato is still getting the microphone ready — one moment."));
    EXPECT_EQ(check->status().tone, MivatoTheme::SemanticTone::secondary);

    // With the error gone, the next tick alone has to bring up a session, without any action by
    // the user.
    capture.startError.reset();
    at(0.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(capture.started.size(), 1u);
    EXPECT_TRUE(check->hasSession());
}

TEST_F(MicrophoneCheckModelTest, FailedStartsAndChoicesShowTheirText)
{
    // The rows cover a value that is missing as well as one that is there: an unnamed device
    // becomes "The selected input", and a rate that is not a number is shown as 0 Hz. Casting such
    // a rate to an integer is undefined in C++, so it has to be caught first.
    const struct {
        AudioCaptureError error;
        QString text;
    } cases[] = {
        { AudioCaptureError::sessionFailedToStart(QStringLiteral("no such source")),
            "Mivato couldn’t start listening: no such source. Check your microphone connection and try again." },
        { AudioCaptureError::deviceSelectionFailed(QStringLiteral("usb")),
            "“usb” couldn’t be used for recording. Pick a different input in your system’s sound settings." },
        { AudioCaptureError::deviceSelectionFailed(std::nullopt),
            "The selected input couldn’t be used for recording. Pick a different input in your system’s sound "
            "settings." },
        { AudioCaptureError::invalidInputFormat(std::nan(""), 0),
            "Your system input reports an unusable format (0 Hz, 0 channels), so Mivato can’t record from it. Pick "
            "a different input in your system’s sound settings." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MicrophoneCheckModel::startupMessage(c.error), c.text);
    // No message here, because a start under way is waited for and is not a failure.
    EXPECT_FALSE(MicrophoneCheckModel::startupMessage(AudioCaptureError::alreadyStarting()));

    // A refused choice is kept and leaves the running session as it is.
    make();
    // Taken before the refused choice, so the comparison below shows that the same session goes
    // on, not just that there is one.
    const std::vector<QUuid> before = capture.running();
    capture.selectError = AudioCaptureError::deviceSelectionFailed(QStringLiteral("vmic"));
    check->selectInput(QStringLiteral("vmic"));
    EXPECT_EQ(text(),
        QStringLiteral(
            "“vmic” couldn’t be used for recording. Pick a different input in your system’s sound settings."));
    EXPECT_EQ(check->status().tone, MivatoTheme::SemanticTone::warning);
    // The choice is stored although the capture refused it.
    EXPECT_EQ(preferences.inputDeviceUID(), QStringLiteral("vmic"));
    EXPECT_EQ(capture.running(), before);

    // An unusable format reported while running replaces the phase text.
    capture.onUnusableInputFormat(AudioCaptureError::invalidInputFormat(48000.7, 2));
    // The rate is cut and not rounded: 48000.7 would otherwise read 48,001. It is also grouped by
    // thousands.
    EXPECT_EQ(text(),
        QStringLiteral("Your system input reports an unusable format (48,000 Hz, 2 channels), so Mivato can’t record "
                       "from it. Pick a different input in your system’s sound settings."));
}

TEST_F(MicrophoneCheckModelTest, ChoosingAnInputRestartsOnlyWhenItChangesAndQuickChoicesLeaveOneSession)
{
    // Stored before the check is made, so that "usb" counts as the input already selected.
    preferences.setInputDeviceUID(QStringLiteral("usb"));
    make();
    ASSERT_EQ(capture.running().size(), 1u);
    // Choosing it again must neither reach the capture nor start a second session.
    check->selectInput(QStringLiteral("usb")); // the one selected
    EXPECT_TRUE(capture.selected.empty());
    EXPECT_EQ(capture.started.size(), 1u);

    // Three quick choices whose starts all answer late.
    capture.holdStarts = true;
    // Three choices, each with a start that hangs. Together with the one from make() that will be
    // four sessions, of which one may stay.
    check->selectInput(QStringLiteral("vmic"));
    check->selectInput(std::nullopt);
    // Changed while the starts are held, so the sessions that answer later report this device.
    capture.current = capture.devices[1];
    check->selectInput(QStringLiteral("vmic"));
    // All three answer now. Those of the first two choices are out of date and have to be stopped
    // as they arrive, or they would hold the microphone with nobody to end them.
    capture.release();
    QCoreApplication::processEvents();
    EXPECT_EQ(capture.started.size(), 4u);
    EXPECT_EQ(capture.running().size(), 1u) << "late sessions of earlier choices are stopped";
    EXPECT_TRUE(check->hasSession());
    // The row and the silent-input text name the new input once it runs.
    EXPECT_EQ(check->device()->name, QStringLiteral("Virtual Mic"));
    EXPECT_EQ(preferences.inputDeviceUID(), QStringLiteral("vmic"));

    capture.holdStarts = false;
    check->selectInput(std::nullopt);
    // Reads the store directly, as this shows that the key is gone and does not just hold an empty
    // text.
    EXPECT_FALSE(store.string(PreferenceKey::inputDeviceUID)) << "the system default removes the key";
    EXPECT_EQ(capture.selected.back(), std::nullopt);
}

TEST_F(MicrophoneCheckModelTest, OutOfFrontItHandsBackTheCaptureWithExactlyItsCallbacks)
{
    int live = 0;
    // The handlers are set before the check exists, so they are what it has to save and give back;
    // two are set and two are empty.
    capture.onMicrophoneLive = [&] { ++live; };
    capture.onAudioFlowing = nullptr; // a none comes back as none
    bool deviceReported = false;
    capture.onDeviceChange = [&](const DeviceChangeOutcome&) { deviceReported = true; };
    capture.onUnusableInputFormat = nullptr;

    make();
    ASSERT_TRUE(capture.isReservedByProbe);
    // This handler was empty above, so one being here now shows that the check has put in its own.
    ASSERT_TRUE(capture.onAudioFlowing); // the check's own
    // The steps below go through a stop, window changes and a new input before the window is
    // minimised. If any of them saved the wrong handlers, the hand-back would show it.
    check->stopProbe();
    check->setWindowActive(true);
    check->setWindowMinimised(false);
    // Restarting twice never saves the check's own handlers.
    check->setWindowActive(false);
    check->setWindowActive(true);
    check->selectInput(QStringLiteral("vmic"));
    check->setWindowMinimised(true);

    EXPECT_EQ(text(),
        QStringLiteral("The check is paused while this window is in the background — bring it back to the front and "
                       "Mivato will start listening again."));
    // In the background the check lets go of everything: the reservation, its sessions and the
    // handlers.
    EXPECT_FALSE(capture.isReservedByProbe);
    EXPECT_TRUE(capture.running().empty());
    // A std::function cannot be compared with another, so the handler is called and its counter
    // shows that it is the owner's.
    capture.onMicrophoneLive();
    EXPECT_EQ(live, 1);
    // Tested and not called, since calling an empty std::function throws.
    EXPECT_FALSE(capture.onAudioFlowing);
    EXPECT_FALSE(capture.onUnusableInputFormat);
    capture.onDeviceChange(DeviceChangeOutcome::failed(QString()));
    EXPECT_TRUE(deviceReported);

    // Back in front: a fresh check, listening again.
    check->setWindowMinimised(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(capture.isReservedByProbe);
    EXPECT_EQ(text(), QStringLiteral("Say something — the wave should move."));
    // Destroying the check has to hand back as completely as minimising does. The counter then
    // reaches 2 because the owner's handler is in place a second time.
    check.reset();
    EXPECT_FALSE(capture.isReservedByProbe);
    EXPECT_TRUE(capture.running().empty());
    capture.onMicrophoneLive();
    EXPECT_EQ(live, 2);
}

TEST_F(MicrophoneCheckModelTest, AResumedInputStartsAFreshCheckSoItCanHearAgain)
{
    make();
    // Buffers arrive but no live signal does, so past three seconds the phase becomes silent
    // input.
    capture.onAudioFlowing();
    at(3.5);
    ASSERT_EQ(check->phase(), MicrophoneCheckModel::Phase::silentInput);

    // Changed before the report, so that the session started in answer to it carries the new
    // device.
    capture.current = capture.devices[1];
    capture.onDeviceChange(DeviceChangeOutcome::resumed(QStringLiteral("Virtual Mic")));
    QCoreApplication::processEvents();
    EXPECT_EQ(capture.started.size(), 2u) << "only a new start re-arms the capture's reports";
    // The old session must be stopped when the new one starts, or two would run at once.
    EXPECT_EQ(capture.running().size(), 1u);
    // The clock still stands at 3.5 s, yet the phase is listening again: the silence of the old
    // input does not carry over to the new one.
    EXPECT_EQ(check->phase(), MicrophoneCheckModel::Phase::listening);
    capture.onMicrophoneLive(); // the new session's first signal
    EXPECT_EQ(text(), QStringLiteral("Mivato can hear you."));
    EXPECT_EQ(check->device()->name, QStringLiteral("Virtual Mic"));
}

TEST_F(MicrophoneCheckModelTest, AnEmptiedDeviceListKeepsTheLastName)
{
    make();
    // The capture's own list still has both devices, so the empty one must come from the signal.
    emit capture.deviceListChanges({});
    EXPECT_TRUE(check->availableDevices().empty());
    // The name has to outlast the list, as the device row and the silent-input text use it.
    EXPECT_EQ(check->device()->name, QStringLiteral("USB Mic"));
}

#include "MicrophoneCheckModelTest.moc"
