// The dictation coordinator against scripted collaborators: every awaited
// call waits until the test answers it, so cancels, second stops and late
// results can be placed exactly between the steps.
#include "dictation/DictationCoordinator.h"
#include "CoordinatorFakes.h"
#include "HotkeyFakes.h"
#include "dictation/AppState.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "speech/engines/ASREngineError.h"
#include "support/LogCapture.h"
#include "text/translation/TranslationFailure.h"
#include "text/translation/TranslationLogic.h"

#include <QCoreApplication>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::test;

namespace {
// Notices are compared word for word, so a change of wording in the app has to be matched here,
// punctuation included.
const QString tooShort = QStringLiteral("That was too short to transcribe — hold the shortcut while you speak.");
const QString notSetUp
    = QStringLiteral("Translation is not set up — add an OpenRouter key, then choose a model in Translation.");
const QString notAccepted = QStringLiteral("The app did not accept the paste. Your text is saved in History.");

// Runs the event loop until the coordinator waits on its next Reply. One resumed step can queue
// another, so a single pass may stop halfway; five passes give such chains room. Tests call it
// after each press, release or answer whose effects they check.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A flat 0.1 plays the part of a voice. The tests count 16000 samples as one second, so 24000 of
// them are a dictation of 1.5 seconds.
std::vector<float> samples(std::size_t count)
{
    return std::vector<float>(count, 0.1f);
}

// A voice, then the silence of a release check.
std::vector<float> spokenThenQuiet(std::size_t spoken, std::size_t quiet)
{
    // The resize fills only the added tail with the low level. With 8000 spoken and 800 quiet
    // samples the result has 8800, which is 0.55 seconds.
    std::vector<float> all = samples(spoken);
    all.resize(spoken + quiet, 0.001f);
    return all;
}

// Makes the answer to a capture start, with a new id on each call so that two sessions can be told
// apart. Without a device name appliedDevice stays unset, and the substitution notice then speaks
// of the system default microphone.
AudioSession session(bool substituted = false, std::optional<QString> device = std::nullopt)
{
    AudioSession s;
    s.id = QUuid::createUuid();
    s.deviceWasSubstituted = substituted;
    if (device)
        s.appliedDevice = AudioInputDevice { 7, QStringLiteral("usb"), *device, false, 0 };
    return s;
}

// Every collaborator and the coordinator over them; tables make one per row.
class Rig {
public:
    // The services refer to this Rig's own members and their lambdas capture this, so a Rig must
    // stay where it was built. The lookup reads front when it is called, which lets a test change
    // the front application halfway through.
    Rig()
    {
        coordinator = std::make_unique<DictationCoordinator>(services(), engine);
        coordinator->setFrontApplicationLookup([this] { return front; });
    }

    // Every collaborator above, with sinks that collect what is shown.
    DictationServices services() { return services(hotkey); }
    // Takes the monitor as a parameter so that the shortcut tests can put the real one in place of
    // the fake and share the rest. Language, readiness and front application are read from the Rig
    // at the time of the call, not copied here.
    DictationServices services(HotkeyMonitor& keys)
    {
        return DictationServices { .hotkey = keys,
            .capture = capture,
            .delivery = delivery,
            .postProcessor = postProcessor,
            .history = history,
            .panel = panel,
            .appState = state,
            .sounds = sounds,
            .notify = [this](const QString& text) { notices.append(text); },
            .languageHint = [this] { return language; },
            .translator = translator,
            .translationReadiness = [this] { return readiness; },
            .announce = [this](const QString& text) { announcements.append(text); } };
    }

    // A press that is admitted and whose capture has started.
    void record(ShortcutAction action = ShortcutAction::toggleRecording)
    {
        // A failed ASSERT leaves this helper only, not the test that called it, so the first
        // failure reported is the one to read.
        ASSERT_TRUE(coordinator->handlePressStart(action));
        settle();
        // startsBefore lets one test record several times: the first call expects 1 start and
        // stores 1, the next expects 2. Starts that a test makes by hand are not counted here and
        // would upset the next call.
        ASSERT_EQ(capture.starts.size(), startsBefore + 1);
        capture.starts.back()->succeed(session());
        startsBefore = capture.starts.size();
        settle();
    }
    // Release, the samples, and the transcript.
    void finishWith(std::size_t sampleCount, const QString& transcript)
    {
        // Answers the newest finish and the newest transcription through back(), so it also works
        // for a second dictation in the same test. It stops there: a translation or paste that
        // follows is still open for the test to answer.
        coordinator->handlePressEnd();
        settle();
        ASSERT_FALSE(capture.finishes.empty());
        capture.finishes.back()->succeed(samples(sampleCount));
        settle();
        ASSERT_FALSE(engine->transcriptions.empty());
        engine->transcriptions.back()->succeed(Transcript { transcript, {} });
        settle();
    }
    void expectIdleAndHidden()
    {
        // Checks the three places where an ended session could linger: the coordinator, the shared
        // state and the panel. The panel must have been called at least once, and its last call
        // must be the hide.
        EXPECT_FALSE(coordinator->hasSession());
        EXPECT_EQ(state.recordingState(), RecordingState::idle);
        ASSERT_FALSE(panel.calls.isEmpty());
        EXPECT_EQ(panel.calls.last(), QStringLiteral("hide"));
    }

    FakeHotkeyMonitor hotkey;
    FakeCapture capture;
    std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
    FakeDelivery delivery;
    FakePostProcessor postProcessor;
    FakeHistory history;
    FakePanel panel;
    AppState state;
    FakeSounds sounds;
    std::shared_ptr<FakeTranslator> translator = std::make_shared<FakeTranslator>();
    std::optional<ASRLanguage> language = ASRLanguage { QStringLiteral("de") };
    TranslationReadiness readiness = TranslationReadiness::ready(
        TranslationSettings { QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("m/1"), std::nullopt });
    std::optional<TargetApplication> front = TargetApplication { 11, 4242, QStringLiteral("Editor"), {}, {} };
    QStringList notices;
    QStringList announcements;
    // Declared after the collaborators it refers to, so it is destroyed before them.
    std::unique_ptr<DictationCoordinator> coordinator;
    std::size_t startsBefore = 0;
};

// The fixture is itself a Rig, so tests use the members directly. Table tests build a separate Rig
// for each row instead, so that no row inherits a session, a notice or a Reply from the one
// before.
class DictationCoordinatorTest : public ::testing::Test, public Rig { };

// The coordinator behind the real shortcut monitor, on a scripted key source
// and a clock that moves only when told, so the release check runs as in use.
class DictationCoordinatorShortcutTest : public ::testing::Test, public Rig {
protected:
    // Two different keys, so each action can be pressed without touching the other's state.
    static constexpr std::int64_t talkKey = 61, toggleKey = 54;

    DictationCoordinatorShortcutTest()
    {
        // The raw pointer is taken before ownership moves to the monitor, because the tests
        // deliver key events through it. It is valid for as long as the monitor lives.
        auto owned = std::make_unique<FakeHotkeySource>(keys);
        source = owned.get();
        monitor = std::make_unique<EventTapHotkeyMonitor>(
            ShortcutBindings { { { ShortcutAction::pushToTalk, ShortcutTrigger::modifier(talkKey) },
                { ShortcutAction::toggleRecording, ShortcutTrigger::modifier(toggleKey) } } },
            std::move(owned), clock);
        // The Rig constructor has already built a coordinator over the fake monitor; this one
        // replaces it and so needs the front application lookup again. start() connects the
        // handlers, without which delivered keys would reach nobody.
        coordinator = std::make_unique<DictationCoordinator>(services(*monitor), engine);
        coordinator->setFrontApplicationLookup([this] { return front; });
        coordinator->start();
    }
    // The monitor belongs to this class and the coordinator to the Rig base, so by default the
    // monitor would be destroyed first while the coordinator still refers to it. The reset turns
    // that order round.
    ~DictationCoordinatorShortcutTest() override { coordinator.reset(); }

    void press(std::int64_t key)
    {
        // The set of held keys changes before the event is delivered, so that the scripted key
        // state and the event agree when the monitor handles it.
        keys->keysDown.insert(key);
        source->deliver(keyPress(key));
        settle();
    }
    void release(std::int64_t key)
    {
        keys->keysDown.erase(key);
        source->deliver(keyRelease(key));
        settle();
    }
    void advance(double seconds)
    {
        // Time passes only here. The settle afterwards lets whatever came due on the clock, such
        // as the end of a release check, run its course.
        clock->advance(seconds);
        settle();
    }
    void captureStarted()
    {
        ASSERT_FALSE(capture.starts.empty());
        capture.starts.back()->succeed(session());
        settle();
    }
    void answer(const QString& transcript)
    {
        // Answers the newest recognition. Where an early one was dropped and another begun, the
        // older one has to be answered before the second starts, or by its index.
        ASSERT_FALSE(engine->transcriptions.empty());
        engine->transcriptions.back()->succeed(Transcript { transcript, {} });
        settle();
    }
    // Nothing of the ending shows yet: no stop cue, panel, record or paste.
    void expectStillRecording()
    {
        EXPECT_TRUE(coordinator->hasSession());
        EXPECT_FALSE(coordinator->isFinishing());
        EXPECT_EQ(state.recordingState(), RecordingState::recording);
        EXPECT_EQ(sounds.cues, std::vector<SoundCue> { SoundCue::start });
        // Audio is not reported as flowing in these tests, so the panel stays at connecting even
        // though the state already says recording.
        EXPECT_EQ(panel.calls, QStringList { "show connecting" });
        EXPECT_TRUE(history.records.empty());
        EXPECT_TRUE(delivery.texts.isEmpty());
        EXPECT_EQ(capture.stops, 0);
    }

    // Shared with the key source, so the test can change the held keys after the source itself has
    // moved into the monitor.
    std::shared_ptr<FakeHotkeySource::Shared> keys = std::make_shared<FakeHotkeySource::Shared>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeHotkeySource* source = nullptr;
    std::unique_ptr<EventTapHotkeyMonitor> monitor;
};
} // namespace

// Three rows set up two obstacles at once, and the expected log line shows which check comes
// first: model switch before unready engine, unready engine before the microphone check,
// microphone check before translation. The other rows take one condition alone. Moving a check in
// the coordinator changes which message the user gets.
TEST_F(DictationCoordinatorTest, AdmissionChecksRunInOrderWithTheirNoticesAndLogLines)
{
    const TranslationFailure keychain(TranslationFailure::Kind::keychainUnavailable);
    // The expected text comes from the same function the app uses, so this row checks which
    // message is chosen and not its wording. The dereference relies on this kind of failure having
    // an account message.
    const QString keychainNotice = *TranslationLogic::accountMessage(keychain);
    struct Case {
        const char* name;
        std::function<void(Rig&)> arrange;
        ShortcutAction action;
        bool admitted;
        QString log;
        QStringList notices;
        QStringList announcements;
    };
    const auto translate = ShortcutAction::translateDictation;
    const auto toggle = ShortcutAction::toggleRecording;
    const std::vector<Case> cases = {
        { "a session exists", [](auto& t) { ASSERT_TRUE(t.coordinator->handlePressStart(ShortcutAction::pushToTalk)); },
            toggle, false, "shortcut ignored: the previous session is still finishing", {}, {} },
        { "model switch before an unready engine",
            [](auto& t) {
                // The swap is begun and left open, and the engine is made unready as well. The row
                // then expects the model switch message, not the one about a missing model.
                ASSERT_TRUE(t.coordinator->beginEngineSwap());
                t.engine->ready = false;
            },
            toggle, false, "shortcut ignored: a model switch is in progress",
            { "Mivato is switching models — try again in a moment." }, {} },
        { "unready engine before the probe",
            [](auto& t) {
                t.engine->ready = false;
                t.capture.isReservedByProbe = true;
            },
            toggle, false, "shortcut ignored: the speech model is not ready",
            { "No speech model is ready. Pick one in Models library." }, {} },
        { "probe before translation",
            [](auto& t) {
                t.capture.isReservedByProbe = true;
                t.readiness = TranslationReadiness::notConfigured();
            },
            translate, false, "shortcut ignored: the microphone check screen owns the capture", {}, {} },
        { "translating and ready", [](auto&) {}, translate, true, "", {}, {} },
        { "translating, not configured", [](auto& t) { t.readiness = TranslationReadiness::notConfigured(); },
            translate, false, "shortcut ignored: translation is not configured", {}, { notSetUp } },
        { "translating, key store unreadable",
            [](auto& t) { t.readiness = TranslationReadiness::keychainUnavailable(); }, translate, false,
            "shortcut ignored: translation is not configured", {}, { keychainNotice } },
        { "plain dictation needs no translation setup",
            [](auto& t) { t.readiness = TranslationReadiness::notConfigured(); }, toggle, true, "", {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        c.arrange(t);
        // Created after the arrangement, so lines logged while setting up the row do not count.
        LogCapture log;
        // No settle is needed before the checks: the handler returns its decision directly, and a
        // refusal has logged and shown its message by then.
        EXPECT_EQ(t.coordinator->handlePressStart(c.action), c.admitted);
        if (!c.log.isEmpty())
            EXPECT_EQ(log.messages("dictation"), QStringList { c.log });
        else
            EXPECT_TRUE(log.messages("dictation").isEmpty());
        EXPECT_EQ(t.notices, c.notices);
        // Missing translation setup is announced while the other refusals with a message use a
        // notice, so both lists are compared in each row to catch a text sent to the wrong one.
        EXPECT_EQ(t.announcements, c.announcements);
    }
}

// Readiness still reports ready here, so the refusal can only come from the missing translator.
// The log line is the same as for missing setup, but nothing is announced.
TEST_F(DictationCoordinatorTest, ATranslatingPressWithoutATranslatorIsRefusedWithoutANotice)
{
    DictationServices withoutTranslator = services();
    // An empty function, so the press is also handled without a language hint to call.
    withoutTranslator.languageHint = {};
    withoutTranslator.translator = nullptr;
    // A second coordinator over the same collaborators as the fixture's own, which stays idle
    // throughout. The notice and announcement lists are shared, so they would show a message from
    // either.
    DictationCoordinator bare(withoutTranslator, engine);
    LogCapture log;
    EXPECT_FALSE(bare.handlePressStart(ShortcutAction::translateDictation));
    EXPECT_EQ(log.messages("dictation"), QStringList { "shortcut ignored: translation is not configured" });
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(announcements.isEmpty());
    EXPECT_FALSE(bare.hasSession());
}

// The handler's answer must not wait for the microphone. State, start cue and panel therefore
// change inside the call, while the capture start is queued and runs in the next settle.
TEST_F(DictationCoordinatorTest, APressBeginsAtOnceAndStartsTheCaptureAfterAnswering)
{
    ASSERT_TRUE(coordinator->handlePressStart(ShortcutAction::toggleRecording));
    EXPECT_EQ(state.recordingState(), RecordingState::recording);
    EXPECT_EQ(sounds.cues, std::vector<SoundCue> { SoundCue::start });
    EXPECT_EQ(panel.calls, QStringList { "show connecting" });
    EXPECT_TRUE(capture.starts.empty()) << "the capture starts only after the handler answered";
    settle();
    ASSERT_EQ(capture.starts.size(), 1u);

    capture.starts[0]->succeed(session());
    settle();
    EXPECT_EQ(panel.calls, QStringList { "show connecting" }) << "the panel waits for audio";
    // The test plays the capture here: the coordinator put this callback in place, and calling it
    // reports the first audio. That report, not the successful start, moves the panel on to
    // recording.
    capture.onAudioFlowing();
    EXPECT_EQ(panel.calls, (QStringList { "show connecting", "show recording" }));

    // The callback of a cancelled session does nothing.
    coordinator->cancelSession();
    // A copy, so the old callback can still be called after the next press, which may install its
    // own. When it fires, a new session is current, so it has to recognise that its own session is
    // over and leave the new panel alone.
    const auto flowing = capture.onAudioFlowing;
    ASSERT_TRUE(coordinator->handlePressStart(ShortcutAction::toggleRecording));
    panel.calls.clear();
    flowing();
    EXPECT_TRUE(panel.calls.isEmpty());
}

// Follows one plain dictation from press to written outcome and checks after each answer what has
// happened and what has not yet. The record is stored as pending before the paste and updated
// after it, so the text is kept whatever the paste does.
TEST_F(DictationCoordinatorTest, ADictationIsRecordedThenPastedAndItsOutcomeWritten)
{
    record();
    coordinator->handlePressEnd();
    settle();
    EXPECT_EQ(state.recordingState(), RecordingState::processing);
    EXPECT_EQ(sounds.cues, (std::vector<SoundCue> { SoundCue::start, SoundCue::stop }));
    EXPECT_EQ(panel.calls.last(), QStringLiteral("phase processing"));
    ASSERT_EQ(capture.finishes.size(), 1u);
    // 24000 samples at 16000 a second give the duration of 1.5 checked below.
    capture.finishes[0]->succeed(samples(24000));
    settle();
    ASSERT_EQ(engine->sampleCounts, std::vector<std::size_t> { 24000 });
    EXPECT_EQ(engine->languages[0], ASRLanguage { QStringLiteral("de") });

    // The application's name is read again when the outcome is written.
    front = std::nullopt;
    // Taken while the transcription is still open. A record dated at the press or the release
    // would be earlier than this and fail the check below.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    engine->transcriptions[0]->succeed(Transcript { QStringLiteral("hello world"), {} });
    settle();
    ASSERT_EQ(history.records.size(), 1u);
    // A copy, because updateOutcome rewrites the stored record in place and a reference would show
    // the later outcome.
    const TranscriptRecord record = history.records[0];
    EXPECT_EQ(record.text, QStringLiteral("HELLO WORLD"));
    EXPECT_EQ(record.outcome, TranscriptDeliveryOutcome::pending());
    EXPECT_EQ(record.targetApplication, QStringLiteral("Editor"));
    EXPECT_EQ(record.duration, 1.5);
    EXPECT_EQ(record.originalText, std::nullopt);
    EXPECT_EQ(record.translation, std::nullopt);
    EXPECT_GE(record.date, before) << "the date is taken after the transcription";
    ASSERT_EQ(delivery.texts, QStringList { "HELLO WORLD" });
    // The front application was cleared before the transcript arrived, yet the paste still goes to
    // the one found earlier. A user who switches windows during recognition does not change the
    // target.
    ASSERT_TRUE(delivery.targets[0]);
    EXPECT_EQ(delivery.targets[0]->pid, 4242u);
    EXPECT_TRUE(history.updates.empty()) << "the outcome waits for the paste";

    delivery.deliveries[0]->succeed(TextDeliveryResult::delivered);
    settle();
    ASSERT_EQ(history.updates.size(), 1u);
    EXPECT_EQ(history.updates[0].id, record.id);
    EXPECT_EQ(history.updates[0].outcome, TranscriptDeliveryOutcome::delivered());
    // The name is still the first one although front is empty by now, so a failed second lookup
    // does not erase it.
    EXPECT_EQ(history.updates[0].targetApplication, QStringLiteral("Editor"));
    EXPECT_TRUE(notices.isEmpty());
    expectIdleAndHidden();
}

// The limit is inclusive: 4799 samples fall just under 0.3 seconds and are refused before the
// engine is asked, while 4800 are exactly 0.3 seconds and go on to recognition.
TEST_F(DictationCoordinatorTest, ThreeTenthsOfASecondIsTheShortestDictation)
{
    for (const std::size_t count : { std::size_t(4799), std::size_t(4800) }) {
        SCOPED_TRACE(count);
        Rig t;
        t.record();
        t.coordinator->handlePressEnd();
        settle();
        t.capture.finishes[0]->succeed(samples(count));
        settle();
        if (count == 4799) {
            EXPECT_EQ(t.notices, QStringList { tooShort });
            EXPECT_TRUE(t.engine->sampleCounts.empty());
            t.expectIdleAndHidden();
        } else {
            EXPECT_TRUE(t.notices.isEmpty());
            EXPECT_EQ(t.engine->sampleCounts, std::vector<std::size_t> { 4800 });
            // The transcription is not answered in this row, so the session is still finishing
            // when the Rig goes away.
            EXPECT_TRUE(t.coordinator->isFinishing());
        }
    }
}

// Two ways to stop can meet: the key release and the menu. The first one owns the finish, and
// later ones must neither ask the capture for its samples again nor play a second stop cue.
TEST_F(DictationCoordinatorTest, AReleaseThenTheMenuStopRunsOneFinish)
{
    record();
    coordinator->handlePressEnd();
    settle();
    auto menuStop = coordinator->finishSession();
    settle();
    // The capture's finish is still unanswered here, so a task that is ready cannot have waited
    // for the first stop.
    EXPECT_TRUE(menuStop.isReady()) << "the second stop returns at once";
    coordinator->handlePressEnd();
    settle();
    EXPECT_EQ(capture.finishes.size(), 1u);
    EXPECT_EQ(sounds.cues, (std::vector<SoundCue> { SoundCue::start, SoundCue::stop }));
}

// Each row answers the steps up to the chosen one, leaves that one open, cancels, and only then
// lets its result arrive. For the translation row, start, finish and transcription are answered
// and the translation is the late one. A result that comes after the cancel must change nothing
// the user sees.
TEST_F(DictationCoordinatorTest, ACancelAtAnyStepLeavesNothingBehindAndDropsTheLateResult)
{
    enum class Step { captureStart, transcription, translation, delivery };
    for (const Step step : { Step::captureStart, Step::transcription, Step::translation, Step::delivery }) {
        SCOPED_TRACE(int(step));
        Rig t;
        ASSERT_TRUE(t.coordinator->handlePressStart(ShortcutAction::translateDictation));
        settle();
        // Filled with the one answer held back for this row. It refers to the row's Rig and is
        // called before that Rig goes out of scope.
        std::function<void()> late;
        if (step == Step::captureStart) {
            // A substituted device is chosen on purpose: a current session would show a notice for
            // it, so handling the late start by mistake would be visible in the panel calls.
            late = [&] { t.capture.starts[0]->succeed(session(true, QStringLiteral("USB"))); };
        } else {
            t.capture.starts[0]->succeed(session());
            settle();
            t.coordinator->handlePressEnd();
            settle();
            t.capture.finishes[0]->succeed(samples(16000));
            settle();
            if (step == Step::transcription) {
                late = [&] { t.engine->transcriptions[0]->succeed(Transcript { QStringLiteral("late"), {} }); };
            } else {
                t.engine->transcriptions[0]->succeed(Transcript { QStringLiteral("hallo"), {} });
                settle();
                if (step == Step::translation) {
                    late = [&] { t.translator->translations[0]->succeed(TranslationResult { "bonjour", "m/1", 0.1 }); };
                } else {
                    t.translator->translations[0]->succeed(TranslationResult { "bonjour", "m/1", 0.1 });
                    settle();
                    // A paste that was not acknowledged would normally bring up a notice and an
                    // outcome update, so the late result would show if it were still followed.
                    late = [&] { t.delivery.deliveries[0]->succeed(TextDeliveryResult::notAcknowledged); };
                }
            }
        }
        t.coordinator->handleCancel();
        settle();
        // One stop is expected in every row, including those where the capture has already handed
        // over its samples.
        EXPECT_EQ(t.capture.stops, 1);
        t.expectIdleAndHidden();
        // Kept for comparison, since the calls before the cancel differ from step to step while
        // the late result must add none in any of them.
        const QStringList panelAfterCancel = t.panel.calls;
        late();
        settle();
        EXPECT_TRUE(t.notices.isEmpty());
        EXPECT_TRUE(t.announcements.isEmpty());
        EXPECT_EQ(t.panel.calls, panelAfterCancel);
        EXPECT_EQ(t.state.recordingState(), RecordingState::idle);
        EXPECT_TRUE(t.history.updates.empty());
        if (step == Step::delivery) {
            // The record was written before the paste began; it keeps its pending outcome.
            ASSERT_EQ(t.history.records.size(), 1u);
            EXPECT_EQ(t.history.records[0].outcome, TranscriptDeliveryOutcome::pending());
        } else {
            EXPECT_TRUE(t.history.records.empty());
            EXPECT_TRUE(t.delivery.texts.isEmpty());
        }
    }
}

// The first half fails the start of the current session, which ends it with a notice. The second
// half fails the start of a cancelled one while another is recording, and that must neither end
// the new session nor tell the user anything.
TEST_F(DictationCoordinatorTest, AFailedCaptureStartEndsOnlyTheSessionItBelongsTo)
{
    LogCapture log;
    ASSERT_TRUE(coordinator->handlePressStart(ShortcutAction::toggleRecording));
    settle();
    capture.starts[0]->fail(AudioCaptureError::sessionFailedToStart(QStringLiteral("no source")));
    settle();
    EXPECT_EQ(notices, QStringList { "Mivato could not start recording from your microphone." });
    ASSERT_EQ(log.messages("dictation").size(), 1);
    // Only the beginning is compared, because the rest of the line is the error's own description.
    EXPECT_TRUE(log.messages("dictation")[0].startsWith("failed to start capture: "));
    expectIdleAndHidden();

    // A start that fails after its session was cancelled and another began.
    notices.clear();
    ASSERT_TRUE(coordinator->handlePressStart(ShortcutAction::toggleRecording));
    settle();
    coordinator->cancelSession();
    ASSERT_TRUE(coordinator->handlePressStart(ShortcutAction::toggleRecording));
    settle();
    // Index 1 is the start of the cancelled session. The current session's start is index 2 and
    // stays unanswered, so it is still recording at the end.
    capture.starts[1]->fail(AudioCaptureError::sessionFailedToStart(QStringLiteral("busy")));
    settle();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(coordinator->hasSession());
    EXPECT_EQ(state.recordingState(), RecordingState::recording);
}

// Two endings without text. An engine error is logged and shown. A transcript that is empty after
// post-processing gets its own notice, and in neither case is there anything to store or paste.
TEST_F(DictationCoordinatorTest, AnEngineErrorAndAnEmptiedTextEndWithTheirNotices)
{
    {
        // The inner scope ends this log capture with the first half, so the single expected line
        // is the one from the engine error.
        LogCapture log;
        record();
        coordinator->handlePressEnd();
        settle();
        capture.finishes[0]->succeed(samples(16000));
        settle();
        engine->transcriptions[0]->fail(ASREngineError::transcriptionFailed(QStringLiteral("bad input")));
        settle();
        EXPECT_EQ(notices, QStringList { "Mivato could not transcribe that recording." });
        ASSERT_EQ(log.messages("dictation").size(), 1);
        EXPECT_TRUE(log.messages("dictation")[0].startsWith("transcription failed: "));
        expectIdleAndHidden();
    }
    notices.clear();
    record();
    // The fake post-processor turns this text into an empty one, so the engine succeeds and the
    // session still ends with nothing recognised.
    finishWith(16000, QStringLiteral("<silence>"));
    EXPECT_EQ(notices, QStringList { "Nothing was recognised in that recording." });
    EXPECT_TRUE(history.records.empty());
    EXPECT_TRUE(delivery.texts.isEmpty());
    expectIdleAndHidden();
}

// With a trial sink set, each ending goes to the sink as a result in place of a notice, a record
// or a paste. A cancelled try-out reports nothing at all, which is why its expected value is empty
// and not a failure.
TEST_F(DictationCoordinatorTest, TheTrialSinkGetsTheResultInsteadOfThePaste)
{
    enum class End { success, captureFails, tooShort, engineFails, silence, cancelled };
    const std::vector<std::pair<End, std::optional<ShortcutTrialResult>>> cases = {
        { End::success, ShortcutTrialResult(QStringLiteral("HALLO")) },
        { End::captureFails, ShortcutTrialResult(ShortcutTrialFailure::microphoneUnavailable) },
        { End::tooShort, ShortcutTrialResult(ShortcutTrialFailure::tooShort) },
        { End::engineFails, ShortcutTrialResult(ShortcutTrialFailure::engineNotReady) },
        { End::silence, ShortcutTrialResult(ShortcutTrialFailure::silence) },
        { End::cancelled, std::nullopt },
    };
    for (const auto& [end, expected] : cases) {
        SCOPED_TRACE(int(end));
        Rig t;
        std::vector<ShortcutTrialResult> results;
        t.coordinator->setTrialSink([&](const ShortcutTrialResult& result) { results.push_back(result); });
        // A translating press is used on purpose. With a plain one the check that nothing was
        // translated would hold in any case and prove nothing.
        ASSERT_TRUE(t.coordinator->handlePressStart(ShortcutAction::translateDictation));
        settle();
        if (end == End::captureFails) {
            t.capture.starts[0]->fail(AudioCaptureError::sessionFailedToStart(QStringLiteral("gone")));
        } else {
            t.capture.starts[0]->succeed(session());
            settle();
            t.coordinator->handlePressEnd();
            settle();
            // 100 samples are far below the minimum of 4800, so no transcription is begun in that
            // row and transcriptions[0] must not be touched there.
            t.capture.finishes[0]->succeed(samples(end == End::tooShort ? 100 : 16000));
            settle();
            if (end == End::engineFails)
                t.engine->transcriptions[0]->fail(ASREngineError::notPrepared());
            else if (end == End::cancelled)
                t.coordinator->cancelSession();
            // In the cancelled row this answer comes after the cancel and so arrives as a late
            // success, which the sink must not receive.
            if (end == End::success || end == End::silence || end == End::cancelled)
                t.engine->transcriptions[0]->succeed(
                    Transcript { end == End::silence ? QStringLiteral("<silence>") : QStringLiteral("hallo"), {} });
        }
        settle();
        if (expected) {
            ASSERT_EQ(results.size(), 1u);
            // The successful row expects upper case, so the sink gets the text after
            // post-processing and not the engine's raw words.
            EXPECT_EQ(results[0], *expected);
        } else {
            EXPECT_TRUE(results.empty());
        }
        EXPECT_TRUE(t.notices.isEmpty());
        EXPECT_TRUE(t.history.records.empty());
        EXPECT_TRUE(t.delivery.texts.isEmpty());
        EXPECT_TRUE(t.translator->requests.empty()) << "a try-out never translates";
        t.expectIdleAndHidden();
    }
}

// A translation that fails or cannot begin must not cost the user the dictation: the untranslated
// text is then stored and pasted, and the trace in the record says why. On success the translation
// becomes the text and the source is kept beside it.
TEST_F(DictationCoordinatorTest, ATranslatedDictationRecordsBothTextsAndTheTrace)
{
    const TranslationFailure rateLimited = TranslationFailure::rateLimited(std::nullopt);
    // Built from the same failure that the translator is given below, so the record, the
    // announcement and the expected text all stem from one value.
    const QString rateNotice = TranslationLogic::notice(rateLimited);
    enum class Outcome { success, failure, noSnapshot };
    for (const Outcome outcome : { Outcome::success, Outcome::failure, Outcome::noSnapshot }) {
        SCOPED_TRACE(int(outcome));
        Rig t;
        // Readiness says ready but carries no settings. The press is admitted on the first and the
        // translation is then skipped for want of the second.
        if (outcome == Outcome::noSnapshot)
            t.readiness = TranslationReadiness { TranslationReadiness::Case::ready, std::nullopt };
        LogCapture log;
        t.record(ShortcutAction::translateDictation);
        t.finishWith(16000, QStringLiteral("hallo welt"));
        if (outcome != Outcome::noSnapshot) {
            ASSERT_EQ(t.translator->requests.size(), 1u);
            // The request carries the post-processed text, and its languages and model come from
            // the settings in the Rig's readiness.
            EXPECT_EQ(t.translator->requests[0],
                (TranslationRequest { "HALLO WELT", QStringLiteral("de"), "fr", "m/1", std::nullopt }));
            if (outcome == Outcome::success)
                t.translator->translations[0]->succeed(TranslationResult { "bonjour le monde", "m/1", 0.25 });
            else
                t.translator->translations[0]->fail(rateLimited);
            settle();
        } else {
            EXPECT_TRUE(t.translator->requests.empty());
        }
        ASSERT_EQ(t.history.records.size(), 1u);
        const TranscriptRecord& record = t.history.records[0];
        switch (outcome) {
        case Outcome::success:
            EXPECT_EQ(record.text, QStringLiteral("bonjour le monde"));
            EXPECT_EQ(record.originalText, QStringLiteral("HALLO WELT"));
            // The trace takes model and duration from the translator's result, so 0.25 here is the
            // value the answer above was given.
            EXPECT_EQ(record.translation, (TranslationTrace { "fr", QStringLiteral("m/1"), 0.25, std::nullopt }));
            EXPECT_TRUE(t.announcements.isEmpty());
            EXPECT_TRUE(log.messages("dictation").isEmpty());
            break;
        case Outcome::failure:
            EXPECT_EQ(record.text, QStringLiteral("HALLO WELT"));
            EXPECT_EQ(record.originalText, std::nullopt);
            // No result came back, so model and duration stay empty. The target language is still
            // kept, together with the same notice that is announced.
            EXPECT_EQ(record.translation, (TranslationTrace { "fr", std::nullopt, std::nullopt, rateNotice }));
            EXPECT_EQ(t.announcements, QStringList { rateNotice });
            EXPECT_EQ(
                log.messages("dictation"), QStringList { "translation failed: " + rateLimited.localizedDescription() });
            break;
        case Outcome::noSnapshot:
            EXPECT_EQ(record.text, QStringLiteral("HALLO WELT"));
            EXPECT_EQ(record.translation, (TranslationTrace { "", std::nullopt, std::nullopt, notSetUp }));
            EXPECT_EQ(t.announcements, QStringList { notSetUp });
            EXPECT_EQ(log.messages("dictation"),
                QStringList { "translation skipped: no translator or settings snapshot for an admitted session" });
            break;
        }
        // Holds for all three outcomes: what is pasted is what History shows as the text.
        EXPECT_EQ(t.delivery.texts, QStringList { record.text });
        EXPECT_TRUE(t.notices.isEmpty()) << "translation notices are announced, not shown as failures";
    }
}

// A full disk must not keep the text from the user. The append throws, the paste goes on, and the
// later outcome update throws too because the fake never stored the record. Both failures are only
// logged, in that order.
TEST_F(DictationCoordinatorTest, AFailedHistoryAppendStillPastesAndOnlyLogsTheOutcomeUpdate)
{
    history.appendFails = true;
    LogCapture log;
    record();
    finishWith(16000, QStringLiteral("hallo"));
    ASSERT_EQ(delivery.texts, QStringList { "HALLO" });
    delivery.deliveries[0]->succeed(TextDeliveryResult::delivered);
    settle();
    EXPECT_EQ(log.messages("dictation"),
        (QStringList {
            "failed to write history: the disk is full", "failed to update history outcome: no record with that id" }));
    EXPECT_TRUE(notices.isEmpty());
    expectIdleAndHidden();
}

// Runs each paste result through a whole dictation. The notice shown to the user is also the
// reason stored in the outcome, so one expected text serves both checks, and a row without a text
// stands for a delivered paste.
TEST_F(DictationCoordinatorTest, EachPasteResultGivesItsOutcomeAndNotice)
{
    const std::vector<std::pair<TextDeliveryResult, QString>> cases = {
        { TextDeliveryResult::delivered, {} },
        { TextDeliveryResult::notTextField,
            QStringLiteral("There was no text field to paste into. Your text is saved in History.") },
        { TextDeliveryResult::postEventDenied,
            QStringLiteral("Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in "
                           "History.") },
        { TextDeliveryResult::notAcknowledged, notAccepted },
    };
    for (const auto& [result, notice] : cases) {
        SCOPED_TRACE(int(result));
        Rig t;
        t.record();
        t.finishWith(16000, QStringLiteral("hallo"));
        t.delivery.deliveries[0]->succeed(result);
        settle();
        ASSERT_EQ(t.history.records.size(), 1u);
        EXPECT_EQ(t.history.records[0].outcome,
            notice.isEmpty() ? TranscriptDeliveryOutcome::delivered()
                             : TranscriptDeliveryOutcome::notDelivered(notice));
        EXPECT_EQ(t.notices, notice.isEmpty() ? QStringList {} : QStringList { notice });
        t.expectIdleAndHidden();
    }
}

// The notice tells the user that the text is in History, so it must not appear before the write
// has finished. Holding the flush makes that gap visible: the paste has already failed, and still
// nothing is shown.
TEST_F(DictationCoordinatorTest, TheNoticeThatTheTextIsInHistoryWaitsUntilTheRecordIsWritten)
{
    history.holdsFlushes = true;
    record();
    finishWith(16000, QStringLiteral("hallo"));
    delivery.deliveries[0]->succeed(TextDeliveryResult::notAcknowledged);
    settle();
    ASSERT_EQ(history.flushes.size(), 1u);
    EXPECT_TRUE(notices.isEmpty());

    // The value is ignored; the answer only lets the waiting flush return.
    history.flushes[0]->succeed(true);
    settle();
    EXPECT_EQ(notices, QStringList { notAccepted });
    expectIdleAndHidden();
}

// The notice goes to the panel once the capture reports that it took another device. The second
// half lets such a report arrive after a cancel, when a notice would bring up text for a recording
// that no longer exists.
TEST_F(DictationCoordinatorTest, TheSubstitutedMicrophoneIsNamedOnlyWhileItsSessionIsCurrent)
{
    const std::vector<std::pair<std::optional<QString>, QString>> cases = {
        { QStringLiteral("USB Mic"),
            QStringLiteral("Your selected microphone isn’t available — recording on USB Mic instead.") },
        { std::nullopt,
            QStringLiteral("Your selected microphone isn’t available — recording on the system default microphone "
                           "instead.") },
    };
    for (const auto& [device, notice] : cases) {
        // A new Rig for each row, which also leaves the fixture's coordinator and its starts[0]
        // unused for the second half.
        Rig t;
        ASSERT_TRUE(t.coordinator->handlePressStart(ShortcutAction::toggleRecording));
        settle();
        t.capture.starts[0]->succeed(session(true, device));
        settle();
        EXPECT_EQ(t.panel.calls, (QStringList { "show connecting", "notice " + notice }));
    }
    ASSERT_TRUE(coordinator->handlePressStart(ShortcutAction::toggleRecording));
    settle();
    coordinator->cancelSession();
    capture.starts[0]->succeed(session(true, QStringLiteral("USB Mic")));
    settle();
    // The hide comes from the cancel, and nothing may follow it.
    EXPECT_EQ(panel.calls, (QStringList { "show connecting", "hide" }));
}

// The engine must not change while a session may still need it, so the swap is refused until that
// session ends. Between begin and end the engine is replaced, and the next dictation goes to the
// new one alone.
TEST_F(DictationCoordinatorTest, AnEngineSwapIsRefusedDuringASessionAndTheNewEngineServesTheNext)
{
    record();
    LogCapture log;
    EXPECT_FALSE(coordinator->beginEngineSwap());
    EXPECT_EQ(log.messages("dictation"), QStringList { "engine swap refused: a recording session is in progress" });
    // A refused begin leaves no open swap behind. Otherwise later presses would be turned away
    // with the model switch message and nobody would end it.
    EXPECT_FALSE(coordinator->isSwappingEngine());
    coordinator->cancelSession();

    ASSERT_TRUE(coordinator->beginEngineSwap());
    auto next = std::make_shared<FakeEngine>();
    coordinator->setEngine(next);
    coordinator->endEngineSwap();
    record();
    coordinator->handlePressEnd();
    settle();
    capture.finishes[0]->succeed(samples(16000));
    settle();
    // Both engines are checked, since a coordinator that held on to the old one would still
    // produce a transcript.
    EXPECT_TRUE(engine->sampleCounts.empty());
    EXPECT_EQ(next->sampleCounts, std::vector<std::size_t> { 16000 });
}

// The monitor keeps the handlers it was given by start(), and a pending transcription can answer
// at any time. Both can therefore reach a coordinator that has been destroyed and must do nothing
// then.
TEST_F(DictationCoordinatorTest, AGoneCoordinatorIgnoresHandlersAndLateResults)
{
    coordinator->start();
    EXPECT_EQ(hotkey.starts, 1);
    // Called through the monitor's handlers and not on the coordinator, because those same
    // handlers are used again after it is gone.
    ASSERT_TRUE(hotkey.onPressStart(ShortcutAction::toggleRecording));
    settle();
    capture.starts[0]->succeed(session());
    settle();
    hotkey.onPressEnd();
    settle();
    capture.finishes[0]->succeed(samples(16000));
    settle();
    coordinator.reset();
    engine->transcriptions[0]->succeed(Transcript { QStringLiteral("late"), {} });
    settle();
    EXPECT_TRUE(delivery.texts.isEmpty());
    // A press that nobody can serve is answered with false, like any refused one.
    EXPECT_FALSE(hotkey.onPressStart(ShortcutAction::toggleRecording));
    hotkey.onPressEnd();
    hotkey.onCancel();
    settle();
}

// The capture starts well but fails when asked for its samples. The user gets the same notice as
// for a failed start, while the log line names the finish, which is how the two are told apart.
TEST_F(DictationCoordinatorTest, ACaptureThatCannotHandOverItsSamplesEndsTheSessionAndTheNextPressRuns)
{
    LogCapture log;
    record();
    coordinator->handlePressEnd();
    settle();
    ASSERT_EQ(capture.finishes.size(), 1u);
    capture.finishes[0]->fail(AudioCaptureError::sessionFailedToStart(QStringLiteral("the source went away")));
    settle();
    EXPECT_EQ(notices, QStringList { "Mivato could not start recording from your microphone." });
    ASSERT_EQ(log.messages("dictation").size(), 1);
    EXPECT_TRUE(log.messages("dictation")[0].startsWith("failed to finish capture: "));
    EXPECT_TRUE(engine->transcriptions.empty());
    expectIdleAndHidden();

    // Nothing is left finishing: the next dictation is admitted and delivered.
    notices.clear();
    // A whole second dictation is run because leftover finishing state would show only here, as a
    // refused press.
    record();
    finishWith(16000, QStringLiteral("hallo"));
    ASSERT_EQ(delivery.texts, QStringList { "HALLO" });
    delivery.deliveries[0]->succeed(TextDeliveryResult::delivered);
    settle();
    EXPECT_TRUE(notices.isEmpty());
    expectIdleAndHidden();
}

// Recognition begins at the release, before it is known whether the key was really let go. When
// the check confirms the release and the rest of the recording is quiet, that early transcript is
// used as it is, which saves the wait for a second one.
TEST_F(DictationCoordinatorShortcutTest, AConfirmedReleaseUsesTheRecognitionBegunAtTheRelease)
{
    press(talkKey);
    captureStarted();
    // Sets what the coordinator finds when it looks at the running capture, so it has to be in
    // place before the release.
    capture.soFar = samples(8000);
    release(talkKey);
    // Recognised at the release, while the capture runs on through the check.
    EXPECT_EQ(engine->sampleCounts, std::vector<std::size_t> { 8000 });
    EXPECT_TRUE(capture.finishes.empty());
    // The transcript is ready before the check is over and has to be held back, since a new press
    // could still cancel the release.
    answer(QStringLiteral("hello"));
    expectStillRecording();

    advance(ShortcutStateMachine::pushToTalkReleaseCheck);
    EXPECT_EQ(sounds.cues, (std::vector<SoundCue> { SoundCue::start, SoundCue::stop }));
    ASSERT_EQ(capture.finishes.size(), 1u);
    // The added 800 samples are quiet, so the early result from the first 8000 covers everything
    // that was said.
    capture.finishes.back()->succeed(spokenThenQuiet(8000, 800));
    settle();
    ASSERT_EQ(delivery.deliveries.size(), 1u);
    delivery.deliveries.back()->succeed(TextDeliveryResult::delivered);
    settle();

    // Still one recognition: the finish did not ask the engine again.
    EXPECT_EQ(engine->sampleCounts, std::vector<std::size_t> { 8000 });
    EXPECT_EQ(delivery.texts, QStringList { "HELLO" });
    ASSERT_EQ(history.records.size(), 1u);
    EXPECT_EQ(history.records[0].text, QStringLiteral("HELLO"));
    // The duration comes from the whole capture and not from the part that was recognised: 8800
    // samples divided by 16000 are 0.55 seconds.
    EXPECT_EQ(history.records[0].duration, 0.55);
    EXPECT_EQ(history.records[0].outcome, TranscriptDeliveryOutcome::delivered());
    expectIdleAndHidden();
}

// A voice that goes on past the samples taken at the release (the end of a
// word, or audio the sound server still held) is not cut off: the whole
// recording is recognised, as without the early start.
TEST_F(DictationCoordinatorShortcutTest, AVoiceGoingOnPastTheReleaseIsRecognisedWhole)
{
    press(talkKey);
    captureStarted();
    capture.soFar = samples(8000);
    release(talkKey);
    answer(QStringLiteral("hel"));
    advance(ShortcutStateMachine::pushToTalkReleaseCheck);
    ASSERT_EQ(capture.finishes.size(), 1u);
    // All 8800 samples are at voice level, so the last 800 count as speech. The early transcript
    // is dropped and the engine is asked a second time, now with the full recording.
    capture.finishes.back()->succeed(samples(8800));
    settle();
    EXPECT_EQ(engine->sampleCounts, (std::vector<std::size_t> { 8000, 8800 }));
    answer(QStringLiteral("hello"));
    ASSERT_EQ(delivery.deliveries.size(), 1u);
    delivery.deliveries.back()->succeed(TextDeliveryResult::delivered);
    settle();

    EXPECT_EQ(delivery.texts, QStringList { "HELLO" });
    ASSERT_EQ(history.records.size(), 1u);
    // The same length as with a quiet tail, so the second recognition makes no difference to the
    // stored duration.
    EXPECT_EQ(history.records[0].duration, 0.55);
    expectIdleAndHidden();
}

// A key that is let go for a moment and pressed again within the check belongs to one recording.
// What was recognised at the first release is thrown away, and the next release begins again from
// the start of the recording.
TEST_F(DictationCoordinatorShortcutTest, APressWithinTheCheckDropsTheEarlyRecognitionAndRecordingGoesOn)
{
    press(talkKey);
    captureStarted();
    capture.soFar = samples(8000);
    release(talkKey);
    advance(0.02);
    press(talkKey);
    // The dropped recognition answers late, then once more after the next
    // release has begun its own: neither shows.
    answer(QStringLiteral("half"));
    // Long past the end of the first check, so a release that had not been taken back would have
    // finished the session by now.
    advance(1.0);
    expectStillRecording();
    EXPECT_TRUE(capture.finishes.empty());

    // 24000 samples are the whole recording up to the second release, including the part that was
    // already recognised once.
    capture.soFar = samples(24000);
    release(talkKey);
    EXPECT_EQ(engine->sampleCounts, (std::vector<std::size_t> { 8000, 24000 }));
    advance(ShortcutStateMachine::pushToTalkReleaseCheck);
    ASSERT_EQ(capture.finishes.size(), 1u);
    capture.finishes.back()->succeed(spokenThenQuiet(24000, 800));
    settle();
    answer(QStringLiteral("the whole recording"));
    ASSERT_EQ(delivery.deliveries.size(), 1u);
    delivery.deliveries.back()->succeed(TextDeliveryResult::delivered);
    settle();

    EXPECT_EQ(delivery.texts, QStringList { "THE WHOLE RECORDING" });
    ASSERT_EQ(history.records.size(), 1u);
    // 24000 spoken and 800 quiet samples make 24800, which is 1.55 seconds.
    EXPECT_EQ(history.records[0].duration, 1.55);
    // Two presses and two releases still sound like one recording, with one cue at each end.
    EXPECT_EQ(sounds.cues, (std::vector<SoundCue> { SoundCue::start, SoundCue::stop }));
    EXPECT_TRUE(notices.isEmpty());
    expectIdleAndHidden();
}

// Three ways in which no recognition starts at the release, after which the finish has to do it.
// The rows share the fixture's coordinator and run one after another, so each one also shows that
// the previous session has ended properly.
TEST_F(DictationCoordinatorShortcutTest, WithoutAnEarlyRecognitionTheFinishRecognisesWhatTheCaptureHandsOver)
{
    struct Case {
        const char* name;
        std::int64_t key;
        std::optional<std::size_t> soFar;
    };
    const Case cases[] = {
        { "a toggle", toggleKey, 8000 },
        { "a capture that cannot be looked at", talkKey, std::nullopt },
        // Too short at the release; the check's samples may still carry it.
        { "too short at the release", talkKey, 4700 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists keep growing from row to row, so each row compares with the counts it found at
        // its start.
        const std::size_t recognitions = engine->sampleCounts.size();
        const std::size_t pastes = delivery.deliveries.size();
        press(c.key);
        captureStarted();
        // Cleared first, or the row without a look at the capture would find the samples of the
        // row before.
        capture.soFar.reset();
        if (c.soFar)
            capture.soFar = samples(*c.soFar);
        // A toggle starts with one full press and release and stops with another. There are 8000
        // samples to look at in this row, so that no recognition is begun shows that the action
        // decides and not the lack of samples.
        if (c.key == toggleKey) {
            release(c.key);
            advance(0.1);
            press(c.key);
            release(c.key);
        } else {
            release(c.key);
            // Checked before the clock moves, since this is the moment an early recognition would
            // have begun. For 4700 samples the reason is the minimum of 4800.
            EXPECT_EQ(engine->sampleCounts.size(), recognitions);
            advance(ShortcutStateMachine::pushToTalkReleaseCheck);
        }
        EXPECT_EQ(engine->sampleCounts.size(), recognitions);
        ASSERT_FALSE(capture.finishes.empty());
        // Exactly the shortest length that is accepted, so a recording that was too short at the
        // release can still pass with the samples of the check.
        capture.finishes.back()->succeed(samples(4800));
        settle();
        ASSERT_EQ(engine->sampleCounts.size(), recognitions + 1);
        EXPECT_EQ(engine->sampleCounts.back(), 4800u);
        answer(QStringLiteral("text"));
        ASSERT_EQ(delivery.deliveries.size(), pastes + 1);
        delivery.deliveries.back()->succeed(TextDeliveryResult::delivered);
        settle();
        EXPECT_FALSE(coordinator->hasSession());
        // Puts time between this row's last release and the next row's press.
        advance(0.3);
    }
}

// The reservation is looked at on each press and not remembered: the same coordinator refuses
// while it is set and admits the next press once it is cleared. The refusal is silent for the user
// and must not queue a capture start, which is why the loop is run before looking.
TEST_F(DictationCoordinatorTest, APressWhileTheMicrophoneCheckHoldsTheCaptureStartsNothing)
{
    Rig t;
    t.capture.isReservedByProbe = true;
    EXPECT_FALSE(t.coordinator->handlePressStart(ShortcutAction::toggleRecording));
    settle();
    EXPECT_TRUE(t.capture.starts.empty());
    EXPECT_TRUE(t.notices.isEmpty());

    t.capture.isReservedByProbe = false;
    EXPECT_TRUE(t.coordinator->handlePressStart(ShortcutAction::toggleRecording));
}
