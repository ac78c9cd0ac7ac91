/*
 * Drives the coordinator that records calls and has them transcribed, with a real store and queue
 * around a scripted capture, transcriber, panel and echo canceller. Starting a call makes the fake
 * capture write its track files; stopping it returns a result, from which the coordinator saves a
 * record and queues a job for each track. The tests then answer the transcriber's calls by number,
 * and the outcomes are merged into the record. Much of this travels through the event loop, so
 * settle() or spinUntil() has to come before the checks that depend on it.
 */
#include "calls/CallRecordingCoordinator.h"

#include "base/Cancellation.h"
#include "calls/CallRecordingAssembly.h"
#include "calls/LateRecordingStartNotice.h"
#include "dictation/RecordingPanelPresenting.h"
#include "history/FileTranscriptStoring.h"
#include "history/RecordingStore.h"
#include "history/TemporaryMediaStorage.h"
#include "platform/audio/SystemAudioCaptureError.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"
#include "settings/JsonFilePreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "speech/decoding/MediaProbeOutcome.h"
#include "support/FakeRecordingState.h"
#include "support/LogCapture.h"
#include "support/ScriptedTranscriber.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Handling one event may post the next, so several rounds are run to let short chains finish. It
// does not wait for time to pass: timers and slower work need spinUntil() or a real wait.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Drops what the queue hands it and loads nothing, so that these tests see transcripts through the
// call records alone.
class NoTranscriptStore : public FileTranscriptStoring {
public:
    QString fileURL() const override { return QStringLiteral("/dev/null"); }
    void append(const FileTranscriptRecord&) override { }
    std::vector<FileTranscriptRecord> load() override { return {}; }
};

// The tracks written by FakeCapture are empty files, so the queue gets this fixed answer and does
// not inspect them.
QCoro::Task<MediaProbeOutcome> accepted()
{
    co_return MediaProbeOutcome::accepted(60, 1);
}

// A capture that records what it is asked and answers as the test scripts;
// its files are written empty where a real capture would write them.
class FakeCapture : public SystemAudioCapture {
public:
    // When set, start() throws a copy of it before an id is taken over or a file is written.
    std::optional<SystemAudioCaptureError> startError;
    std::function<void(const QUuid&)> afterStart; // runs inside start, before the record is saved
    double duration = 10;
    // Decides both which files are written and which tracks the result names. An empty set plays a
    // call in which nothing was recorded.
    std::set<RecordingTrack> tracks { RecordingTrack::microphone, RecordingTrack::system };
    bool answersStop = true;
    int starts = 0, stops = 0;
    QUuid id;
    // Kept from start() so that result() names the same files that were written then.
    std::function<QString(RecordingTrack)> trackURL;
    std::optional<QByteArray> microphone;

    // The coordinator has no session yet while afterStart runs, which lets a test block the saving
    // of the record from there. The session's id is upper case without braces, the form in which
    // the tests look for the call's folder.
    CallRecordingSession start(const QUuid& newID, std::function<QString(RecordingTrack)> url) override
    {
        ++starts;
        if (startError)
            throw *startError;
        id = newID;
        trackURL = std::move(url);
        for (RecordingTrack track : tracks) {
            QFile file(trackURL(track));
            file.open(QIODevice::WriteOnly);
        }
        if (afterStart)
            afterStart(newID);
        return { newID.toString(QUuid::WithoutBraces).toUpper(), QDateTime::currentDateTimeUtc(), {}, 48000 };
    }
    std::optional<CallCaptureResult> stop() override
    {
        ++stops;
        if (!answersStop)
            return std::nullopt;
        return result();
    }
    // Can be called without stop(), so a test can play a capture that ends by itself. It needs an
    // earlier start(), because trackURL is empty until then, and it reads the duration at the
    // moment of the call.
    CallCaptureResult result() const
    {
        CallCaptureResult made { id, QDateTime::currentDateTimeUtc(), duration, {} };
        for (RecordingTrack track : tracks)
            made.trackURLs[track] = trackURL(track);
        return made;
    }
    void setMicrophoneDeviceUID(std::optional<QByteArray> uid) override { microphone = std::move(uid); }
    // A fixed level by which the panel test recognises that this provider reached the panel.
    std::function<float()> levelProvider() const override
    {
        return [] { return 0.25f; };
    }
};

// Notes showing and hiding in order, as text. Notices and phase changes leave no entry, so an
// empty list means that the panel was neither shown nor hidden.
class FakePanel : public RecordingPanelPresenting {
public:
    QStringList events;
    std::function<float()> level;
    void show(RecordingPanelPhase phase, RecordingPanelSource source) override
    {
        events << QStringLiteral("show %1 %2")
                      .arg(phase == RecordingPanelPhase::connecting ? "connecting" : "recording",
                          source == RecordingPanelSource::call ? "call" : "dictation");
    }
    void showNotice(const QString&) override { }
    void setPhase(RecordingPanelPhase) override { }
    void updateCallLevelProvider(std::function<float()> provider) override { level = std::move(provider); }
    void hide() override { events << QStringLiteral("hide"); }
};

// Cleans by naming a file that the test can recognise.
class FakeCanceller : public EchoCancelling {
public:
    // Mutable because the cleaning method is const, and atomic so that the count also holds when
    // cleaning runs on another thread.
    mutable std::atomic<int> calls = 0;
    bool gives = true;
    std::optional<QString> cleanMicrophoneTrack(const QString&, const QString&, const QString& output) const override
    {
        ++calls;
        if (!gives)
            return std::nullopt;
        QFile file(output);
        file.open(QIODevice::WriteOnly);
        return output;
    }
};

// One segment of one second. The start time decides where the line ends up after the merge. The
// segment's text begins with a space that the lines of the record are expected not to have.
Transcript words(const QString& text, double start)
{
    return { text, { { QStringLiteral(" ") + text, start, start + 1.0 } } };
}

// The order of the members matters. They are destroyed from the last to the first, so the
// coordinator goes before the store, queue and panel it points to, and the queue goes before the
// stores and the transcriber it was given.
class CallRecordingCoordinatorTest : public ::testing::Test {
protected:
    test::TempHome home;
    ScriptedTranscriber transcriber;
    NoTranscriptStore transcripts;
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    FakeRecordingState recordingState;
    std::unique_ptr<TranscriptionQueue> queue;
    std::unique_ptr<RecordingStore> store;
    std::shared_ptr<FakeCapture> capture = std::make_shared<FakeCapture>();
    std::shared_ptr<FakeCanceller> canceller = std::make_shared<FakeCanceller>();
    FakePanel panel;
    bool dictating = false;
    bool consentShown = false;
    int consentMarks = 0;
    std::unique_ptr<CallRecordingCoordinator> coordinator;

    // The coordinator takes plain pointers to the store and the queue, so both have to exist
    // first.
    void SetUp() override
    {
        store = std::make_unique<RecordingStore>(home.dataFolder() + QStringLiteral("/Recordings"));
        makeQueue();
        makeCoordinator();
    }

    // Separate from SetUp() so that a test can play a relaunch: queueStore outlives the queue, and
    // a new queue finds the saved jobs there.
    void makeQueue()
    {
        queue = std::make_unique<TranscriptionQueue>(
            transcriber, transcripts, queueStore, media, nullptr, nullptr, &recordingState);
        // Set before launch(), so that jobs restored from the saved list meet the accepting
        // inspector too.
        queue->setMediaInspector([](QString) { return accepted(); });
        queue->launch();
    }

    // May be called again to replace the coordinator. The assignment destroys the old one before
    // the new one binds the capture's callbacks. Without an argument there is no echo canceller,
    // and the microphone track is transcribed as recorded.
    void makeCoordinator(std::shared_ptr<const EchoCancelling> echo = nullptr)
    {
        CallRecordingCoordinator::Dependencies d;
        d.capture = capture;
        d.store = store.get();
        d.queue = queue.get();
        d.panel = &panel;
        d.isDictating = [this] { return dictating; };
        d.echoCanceller = std::move(echo);
        d.hasShownConsentReminder = [this] { return consentShown; };
        d.markConsentReminderShown = [this] {
            consentShown = true;
            ++consentMarks;
        };
        // Short enough for the panel test to wait it out in real time.
        d.panelDismissalSeconds = 0.05;
        coordinator = std::make_unique<CallRecordingCoordinator>(d);
        // The stored calls are handed over before the recovery, which has to deal with those a
        // former coordinator left unfinished.
        coordinator->setRecordings(store->list());
        coordinator->recoverInterruptedRecordings();
        coordinator->bindCaptureCallbacks();
    }

    // Reads the record back from the store and not from the coordinator's list, so the tests check
    // what was saved. An unknown id marks the test as failed but lets it go on with an empty
    // record.
    CallRecording record(const QUuid& id)
    {
        for (const CallRecording& r : store->list())
            if (r.id == id)
                return r;
        ADD_FAILURE() << "no record";
        return {};
    }

    // Numbers count from 1 over the whole test, in the order in which the transcriber was called;
    // a job that runs again gets a new number. The result is null if the call does not come within
    // three seconds.
    std::shared_ptr<PendingTranscription> transcription(qsizetype number)
    {
        EXPECT_TRUE(spinUntil([&] { return transcriber.calls.size() >= number; }, 3s));
        return transcriber.calls.size() >= number ? transcriber.calls.at(number - 1) : nullptr;
    }

    // A started and stopped call whose jobs are queued.
    QUuid recordCall()
    {
        coordinator->startRecording();
        EXPECT_TRUE(coordinator->isRecording());
        // The capture keeps only the id of its latest start, so it is noted for the caller before
        // another call can replace it.
        const QUuid id = capture->id;
        coordinator->stopRecording();
        settle();
        return id;
    }

    // The queue can be idle before the coordinator has handled the last outcome; the extra rounds
    // give it time to save the record.
    void waitUntilIdle()
    {
        EXPECT_TRUE(spinUntil([&] { return !queue->isBusy(); }, 3s));
        settle();
    }
};
} // namespace

TEST_F(CallRecordingCoordinatorTest, AStartThatFailsAtAnyStepLeavesNoRecordingAndTheNextToggleRetries)
{
    // breakIt makes one step of the start fail and mendIt undoes that, so the same toggle must
    // then succeed. The notice is the general failure text unless a case names its own.
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        QString notice = CallRecordingCoordinator::startFailureText();
    };
    const QString root = store->rootURL();
    const std::vector<Case> cases {
        { "folder", [&] { test::writeFile(root, "a file where the folder belongs"); }, [&] { QFile::remove(root); } },
        { "capture", [&] { capture->startError = SystemAudioCaptureError::outputDeviceUnavailable(); },
            [&] { capture->startError.reset(); } },
        // The record cannot be written: its name is taken by a folder.
        { "save",
            [&] {
                // The id is made during the start, so the folder that takes the record's name can
                // be created no earlier than here.
                capture->afterStart = [&](const QUuid& id) {
                    QDir().mkpath(root + QLatin1Char('/') + id.toString(QUuid::WithoutBraces).toUpper()
                        + QStringLiteral("/record.json/x"));
                };
            },
            [&] { capture->afterStart = nullptr; } },
        // The recorder refuses a disk below its reserve: the user is told why.
        { "space", [&] { capture->startError = SystemAudioCaptureError::notEnoughStorage(12 * 1024); },
            [&] { capture->startError.reset(); },
            QStringLiteral("The disk is almost full — free some space to record a call.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round begins with the reminder still owed and no notice shown, so what is checked
        // later stems from this round.
        consentShown = false;
        coordinator->setNotice(std::nullopt);
        c.breakIt();
        const int stopsBefore = capture->stops;
        // In the "folder" case the root is a plain file, and the listing is empty both before and
        // after.
        const auto folders = [&] { return QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
        const QStringList foldersBefore = folders();
        // A new capture for each round, so that the first message is the one from this failed
        // start.
        test::LogCapture logs;
        coordinator->toggle();
        settle();
        EXPECT_FALSE(coordinator->isRecording());
        EXPECT_EQ(folders(), foldersBefore) << "no folder is left for a call that did not start";
        EXPECT_EQ(coordinator->notice(), c.notice);
        EXPECT_TRUE(logs.messages(QStringLiteral("call-recording"))
                        .first()
                        .startsWith(QStringLiteral("Не удалось начать запись созвона: ")));
        // The reminder was not shown, so it is still owed.
        EXPECT_FALSE(consentShown);
        // Here the capture is already running when the record cannot be saved. It has to be
        // stopped again, and the panel that was shown for it has to go.
        if (std::string(c.name) == "save") {
            EXPECT_EQ(capture->stops, stopsBefore + 1);
            EXPECT_EQ(panel.events.mid(panel.events.size() - 2),
                (QStringList { QStringLiteral("show connecting call"), QStringLiteral("hide") }));
        }
        c.mendIt();
        coordinator->toggle();
        settle();
        EXPECT_TRUE(coordinator->isRecording());
        EXPECT_EQ(coordinator->notice(), CallRecordingCoordinator::consentReminderText());
        EXPECT_TRUE(consentShown);
        EXPECT_EQ(record(capture->id).state, CallRecordingState::recording());
        // Ends the recording, or the next round's first toggle would stop this call and not start
        // one.
        coordinator->toggle();
        settle();
        EXPECT_FALSE(coordinator->isRecording());
    }
}

TEST_F(CallRecordingCoordinatorTest, TheConsentReminderIsShownOnceAlsoAcrossARelaunch)
{
    // Each launch reads the preferences anew, so the fact that the reminder was shown can reach
    // the second launch only through the stored file. The notice is read before the stop, while
    // the call is still being recorded.
    const auto launch = [&] {
        auto preferences = std::make_shared<JsonFilePreferenceStore>();
        auto services = std::make_shared<AppPreferences>(*preferences);
        auto made = assembleCallRecording(
            { store.get(), queue.get(), &panel, [] { return false; }, services.get(), capture });
        made->startRecording();
        const auto notice = made->notice();
        made->stopRecording();
        settle();
        return notice;
    };
    EXPECT_EQ(launch(),
        QStringLiteral("Mivato will record this call on your computer. Telling the other participants "
                       "that they are being recorded is up to you — in many places it is required "
                       "by law."));
    EXPECT_EQ(launch(), std::nullopt);
}

TEST_F(CallRecordingCoordinatorTest, AssemblyNeedsTheQueueAndTheStoreAndTakesTheDictationMicrophone)
{
    test::LogCapture logs;
    // Without a queue or a store there is no coordinator to use, so the result is empty and the
    // log names the reason. The preferences and the panel may be missing, as the later assembly
    // without a panel shows.
    EXPECT_FALSE(assembleCallRecording({ store.get(), nullptr, nullptr, {}, nullptr, capture }));
    EXPECT_FALSE(assembleCallRecording({ nullptr, queue.get(), nullptr, {}, nullptr, capture }));
    EXPECT_EQ(logs.messages(QStringLiteral("call-recording")),
        (QStringList { QStringLiteral("call recording not assembled: transcription queue is unavailable"),
            QStringLiteral("call recording not assembled: Application Support is unavailable") }));

    JsonFilePreferenceStore preferences;
    // The device chosen for dictation is stored under this key as text; the assembly passes it on
    // to the capture as bytes.
    preferences.setString(PreferenceKey::inputDeviceUID, QStringLiteral("alsa_input.usb"));
    AppPreferences services(preferences);
    auto made = assembleCallRecording({ store.get(), queue.get(), nullptr, {}, &services, capture });
    ASSERT_TRUE(made);
    EXPECT_EQ(capture->microphone, QByteArray("alsa_input.usb"));
    const auto active = callRecordingIsActive(made.get());
    made->startRecording();
    EXPECT_TRUE(active());
    // The coordinator goes away in the middle of a recording. The function made from its plain
    // pointer must then answer false, so it has to notice the destruction and not read through the
    // pointer.
    made.reset();
    EXPECT_FALSE(active());
}

TEST_F(CallRecordingCoordinatorTest, ACallBelowThreeSecondsIsDeletedAndOneOfThreeIsTranscribed)
{
    // The limit is inclusive: 2.9 s is deleted and 3.0 s is kept. The short call comes first, so
    // the list of recordings can be checked for being empty.
    for (const double duration : { 2.9, 3.0 }) {
        SCOPED_TRACE(duration);
        capture->duration = duration;
        const QUuid id = recordCall();
        const auto folder = store->rootURL() + QLatin1Char('/') + id.toString(QUuid::WithoutBraces).toUpper();
        if (duration < 3) {
            EXPECT_FALSE(QFileInfo::exists(folder));
            EXPECT_TRUE(coordinator->recordings().empty());
            EXPECT_EQ(coordinator->folderURL(id), std::nullopt);
        } else {
            // The state starts at zero progress, and the jobs stand in a fixed order, microphone
            // before system. Other tests rely on this order when they answer transcriptions by
            // number.
            EXPECT_EQ(record(id).state, CallRecordingState::transcribing(0));
            EXPECT_EQ(record(id).duration, 3.0);
            EXPECT_EQ(coordinator->folderURL(id), folder);
            ASSERT_EQ(queue->jobs().size(), 2);
            EXPECT_EQ(queue->jobs().at(0).source,
                JobSource::recording(id, RecordingTrack::microphone, store->trackURL(id, RecordingTrack::microphone)));
            EXPECT_EQ(queue->jobs().at(1).source,
                JobSource::recording(id, RecordingTrack::system, store->trackURL(id, RecordingTrack::system)));
        }
        // Deleting a short call does not touch the notice, so the reminder from the first start is
        // still there in both rounds.
        EXPECT_EQ(coordinator->notice(), CallRecordingCoordinator::consentReminderText());
    }
}

TEST_F(CallRecordingCoordinatorTest, AStopWithoutResultOnlyEndsTheRecording)
{
    // With no result there is no duration and no track to work with, so the saved record stays in
    // the recording state and no job is queued. A later launch finds it there and marks it as
    // interrupted.
    capture->answersStop = false;
    coordinator->startRecording();
    const QUuid id = capture->id;
    coordinator->stopRecording();
    EXPECT_FALSE(coordinator->isRecording());
    EXPECT_EQ(record(id).state, CallRecordingState::recording());
    EXPECT_TRUE(queue->jobs().isEmpty());
    coordinator->stopRecording(); // not recording: nothing
    EXPECT_EQ(capture->stops, 1);
}

TEST_F(CallRecordingCoordinatorTest, BothTracksAreCleanedTranscribedAndMergedIntoAReadyRecord)
{
    // Replaces the coordinator from SetUp() with one that has an echo canceller.
    makeCoordinator(canceller);
    const QUuid id = recordCall();
    // The clean microphone track is transcribed in place of the recorded one.
    auto first = transcription(1);
    EXPECT_EQ(canceller->calls, 1);
    EXPECT_TRUE(first->path.endsWith(QStringLiteral("/microphone-clean.m4a"))) << first->path.toStdString();
    // The microphone's words start at 2.0 s and the system's at 0.5 s. The system line must
    // therefore come first in the record although its track is transcribed second: lines are
    // ordered by time, not by arrival.
    first->succeed(words(QStringLiteral("hello"), 2.0));
    auto second = transcription(2);
    EXPECT_TRUE(second->path.endsWith(QStringLiteral("/system.m4a")));
    EXPECT_EQ(record(id).state, CallRecordingState::transcribing(0)); // the progress is never raised
    second->succeed(words(QStringLiteral("hi"), 0.5));
    waitUntilIdle();

    const CallRecording ready = record(id);
    EXPECT_EQ(ready.state, CallRecordingState::ready());
    ASSERT_EQ(ready.lines.size(), 2u);
    EXPECT_EQ(ready.lines[0].track, RecordingTrack::system);
    EXPECT_EQ(ready.lines[1].track, RecordingTrack::microphone);
    EXPECT_EQ(ready.language, std::nullopt);
    // Once both outcomes are in, nothing is left waiting, and the coordinator's own list holds the
    // same record as the store.
    EXPECT_TRUE(coordinator->pendingTranscripts().empty());
    EXPECT_EQ(coordinator->recordings().front(), ready);
    EXPECT_EQ(queue->jobs().size(), 2); // ended jobs stay listed
}

TEST_F(CallRecordingCoordinatorTest, OneTrackIsTranscribedAloneWithoutCleanUp)
{
    makeCoordinator(canceller);
    // Cleaning takes the microphone and the system track together, so with one of them missing the
    // canceller must not be called although it is available.
    capture->tracks = { RecordingTrack::system };
    const QUuid id = recordCall();
    transcription(1)->succeed(words(QStringLiteral("only the far side"), 0));
    waitUntilIdle();
    EXPECT_EQ(canceller->calls, 0);
    EXPECT_EQ(queue->jobs().size(), 1);
    EXPECT_EQ(record(id).state, CallRecordingState::ready());
    EXPECT_EQ(record(id).lines.size(), 1u);
}

TEST_F(CallRecordingCoordinatorTest, ACallWithoutTrackFilesFailsAsNothingRecorded)
{
    // With no file to transcribe the call fails at the stop itself; queued jobs could never bring
    // it to an end.
    capture->tracks = {};
    const QUuid id = recordCall();
    EXPECT_EQ(record(id).state, CallRecordingState::failed(QStringLiteral("Nothing was recorded.")));
    EXPECT_TRUE(queue->jobs().isEmpty());
}

TEST_F(CallRecordingCoordinatorTest, BothTracksFailingFailTheCallAndKeepItsDuration)
{
    capture->duration = 12.5;
    const QUuid id = recordCall();
    // A single failed track would still leave a ready call with the other track's lines; it takes
    // both to fail it. The duration came with the capture's result and must survive the change of
    // state.
    transcription(1)->fail(std::make_exception_ptr(std::runtime_error("broken")));
    transcription(2)->fail(std::make_exception_ptr(std::runtime_error("broken")));
    waitUntilIdle();
    EXPECT_EQ(record(id).state, CallRecordingState::failed(QStringLiteral("Neither track could be transcribed.")));
    EXPECT_EQ(record(id).duration, 12.5);
}

TEST_F(CallRecordingCoordinatorTest, ADictationStoppingATrackJobChangesNothingUntilTheJobRanAgain)
{
    const QUuid id = recordCall();
    transcription(1);
    // Setting false interrupts the running job, and true further down lets the queue go on. The
    // interruption is no outcome: the call stays in transcribing, and no result is noted for the
    // track. Counting it as a failure would finish the call without its microphone lines.
    recordingState.set(false);
    settle();
    EXPECT_EQ(record(id).state, CallRecordingState::transcribing(0));
    EXPECT_EQ(coordinator->pendingTranscripts().at(id).results.size(), 0u);
    recordingState.set(true);
    // Call 2 is the interrupted microphone job running again and call 3 the system track, which
    // had not started before.
    transcription(2)->succeed(words(QStringLiteral("again"), 0));
    transcription(3)->succeed(words(QStringLiteral("far"), 1));
    waitUntilIdle();
    EXPECT_EQ(record(id).state, CallRecordingState::ready());
    EXPECT_EQ(transcriber.calls.at(1)->path, transcriber.calls.at(0)->path); // the stopped job ran anew
}

TEST_F(CallRecordingCoordinatorTest, TwoCallsPendingAtOnceAreEachFinishedByTheirOwnTracks)
{
    const QUuid first = recordCall();
    const QUuid second = recordCall();
    EXPECT_EQ(coordinator->pendingTranscripts().size(), 2u);
    // Jobs run in the order they were queued, so calls 1 and 2 belong to the first recording and 3
    // and 4 to the second. The first must become ready while the second still waits with no
    // outcome at all.
    transcription(1)->succeed(words(QStringLiteral("one"), 0));
    transcription(2)->succeed(words(QStringLiteral("two"), 0));
    EXPECT_TRUE(spinUntil([&] { return record(first).state == CallRecordingState::ready(); }, 3s));
    EXPECT_EQ(record(second).state, CallRecordingState::transcribing(0));
    transcription(3)->succeed(words(QStringLiteral("three"), 0));
    transcription(4)->fail(std::make_exception_ptr(std::runtime_error("broken")));
    waitUntilIdle();
    // One of the two tracks failed, yet the call is ready with the line of the other.
    EXPECT_EQ(record(second).state, CallRecordingState::ready());
    EXPECT_EQ(record(second).lines.size(), 1u);
}

TEST_F(CallRecordingCoordinatorTest, TranscribingAgainFollowsTheStateAndTheFilesOfTheCall)
{
    const QUuid id = recordCall();
    // Its two jobs are still under way; a second pair would transcribe the same files twice.
    coordinator->retranscribe(id); // transcribing: left alone
    EXPECT_EQ(queue->jobs().size(), 2);
    transcription(1)->succeed(words(QStringLiteral("mine"), 0));
    transcription(2)->succeed(words(QStringLiteral("theirs"), 1));
    waitUntilIdle();
    const auto lines = record(id).lines;

    // The ended jobs are discarded so the same files are taken again.
    coordinator->retranscribe(id);
    EXPECT_EQ(record(id).state, CallRecordingState::transcribing(0));
    EXPECT_EQ(record(id).lines, lines); // old lines stay until the new outcome
    // Two new jobs have taken the place of the two ended ones. Four would mean that the old ones
    // were left in the list.
    EXPECT_EQ(queue->jobs().size(), 2);
    transcription(3)->succeed(words(QStringLiteral("mine again"), 0));
    transcription(4)->succeed(words(QStringLiteral("theirs again"), 1));
    waitUntilIdle();
    EXPECT_EQ(record(id).lines.at(0).text, QStringLiteral("mine again"));

    // Audio gone: the call keeps its transcript and state, and the notice says why nothing runs.
    QFile::remove(store->trackURL(id, RecordingTrack::microphone));
    // With both files gone there is nothing to queue. Moving the call to transcribing anyway would
    // leave it waiting for jobs that never come, and failing it would spoil a good transcript.
    QFile::remove(store->trackURL(id, RecordingTrack::system));
    coordinator->setNotice(std::nullopt);
    const CallRecording before = record(id);
    coordinator->retranscribe(id);
    settle();
    EXPECT_EQ(record(id).state, CallRecordingState::ready());
    EXPECT_EQ(record(id).lines, before.lines);
    EXPECT_EQ(store->list().size(), 1u);
    EXPECT_EQ(store->list().front().state, CallRecordingState::ready());
    EXPECT_EQ(coordinator->notice(), QStringLiteral("The audio for this recording is no longer on disk."));
    // The ended jobs stay as they are, since the missing files are noticed before anything is
    // discarded.
    EXPECT_EQ(queue->jobs().size(), 2);
    coordinator->retranscribe(QUuid::createUuid()); // unknown: nothing
}

TEST_F(CallRecordingCoordinatorTest, EveryCaptureCallbackReachesTheNoticeOnTheGuiThread)
{
    coordinator->startRecording();
    // Clears the consent reminder, so that a notice seen below comes from the callback just made.
    coordinator->setNotice(std::nullopt);
    // The coordinator handles a callback through the event loop, so the notice is read after
    // settle() and not straight after the call.
    const auto noticeAfter = [&](const std::function<void()>& callback) {
        callback();
        settle();
        return coordinator->notice();
    };
    EXPECT_EQ(noticeAfter([&] { capture->onTrackLost(RecordingTrack::system); }),
        QStringLiteral("System audio is gone — Mivato keeps recording your microphone."));
    EXPECT_EQ(noticeAfter([&] { capture->onTrackLost(RecordingTrack::microphone); }),
        QStringLiteral("The microphone is gone — Mivato keeps recording the other side."));
    EXPECT_EQ(noticeAfter([&] { capture->onSystemAudioSilent(); }), CallRecordingCoordinator::systemAudioSilentText());
    EXPECT_TRUE(CallRecordingCoordinator::systemAudioSilentText().contains(QStringLiteral("sound settings")));
    // Sound is back, so the warning about silence no longer holds and is taken away.
    EXPECT_EQ(noticeAfter([&] { capture->onSystemAudioResumed(); }), std::nullopt);
    // Resumed touches only the silent text.
    coordinator->setNotice(QStringLiteral("something else"));
    EXPECT_EQ(noticeAfter([&] { capture->onSystemAudioResumed(); }), QStringLiteral("something else"));
    // The limit is two seconds, inclusive: a delay of 1.9 s leaves the notice alone, and 2.0 s
    // replaces it even though another text was showing.
    EXPECT_EQ(noticeAfter([&] { capture->onCaptureBegan(1.9); }), QStringLiteral("something else"));
    EXPECT_EQ(noticeAfter([&] { capture->onCaptureBegan(2.0); }), lateRecordingStartNotice(2.0));
    EXPECT_EQ(lateRecordingStartNotice(2.0),
        QStringLiteral("Recording started 2 s after the shortcut — the audio device took that long to open. "
                       "Anything said before that is not in the recording."));
    // The delay is shown in whole seconds, rounded to the nearest: 2.5 gives 3 and 2.4 gives 2.
    EXPECT_TRUE(lateRecordingStartNotice(2.5).startsWith(QStringLiteral("Recording started 3 s")));
    EXPECT_TRUE(lateRecordingStartNotice(2.4).startsWith(QStringLiteral("Recording started 2 s")));

    const QUuid id = capture->id;
    // A full disk ends the call like a normal stop: the result is fetched, the record moves on to
    // transcribing, and the notice tells why it ended.
    EXPECT_EQ(noticeAfter([&] { capture->onStorageExhausted(); }),
        QStringLiteral("The disk is almost full — the recording was stopped and saved."));
    EXPECT_FALSE(coordinator->isRecording());
    EXPECT_EQ(record(id).state, CallRecordingState::transcribing(0));

    // Nothing arrives once the coordinator is gone.
    coordinator.reset();
    // The fixture still holds the capture, so its callbacks can be called after the coordinator is
    // gone. There is nothing to compare here; the call must simply not reach the destroyed object.
    capture->onSystemAudioSilent();
    settle();
}

TEST_F(CallRecordingCoordinatorTest, AnUnexpectedEndIsFinishedLikeAStopWithItsMessageAsTheNotice)
{
    coordinator->startRecording();
    const QUuid id = capture->id;
    const QString message = QStringLiteral("Both audio sources are gone — the recording was saved.");
    // The capture hands over its result together with the message, as it does when it ends by
    // itself, and the call is finished from that result.
    capture->onUnexpectedFinish(message, capture->result());
    settle();
    EXPECT_FALSE(coordinator->isRecording());
    EXPECT_EQ(coordinator->notice(), message);
    EXPECT_EQ(record(id).state, CallRecordingState::transcribing(0));
    EXPECT_EQ(queue->jobs().size(), 2);
    EXPECT_EQ(panel.events.last(), QStringLiteral("hide"));

    // Short: discarded as a stop would.
    capture->duration = 1;
    coordinator->startRecording();
    const QUuid shortCall = capture->id;
    // One second is below the limit of three, so the folder is deleted in this way of ending too.
    capture->onUnexpectedFinish(message, capture->result());
    settle();
    EXPECT_FALSE(coordinator->folderURL(shortCall));
    // If the coordinator still believed it was recording after the unexpected end, this toggle
    // would stop instead of start.
    coordinator->toggle(); // the next toggle starts anew
    settle();
    EXPECT_TRUE(coordinator->isRecording());
}

TEST_F(CallRecordingCoordinatorTest, ThePanelIsShownForTheCallOnlyWhileNoDictationRuns)
{
    coordinator->startRecording();
    EXPECT_EQ(panel.events, QStringList { QStringLiteral("show connecting call") });
    // The panel must have got the capture's own level provider, recognised by its fixed value.
    ASSERT_TRUE(panel.level);
    EXPECT_EQ(panel.level(), 0.25f);
    capture->onCaptureBegan(0.3);
    settle();
    EXPECT_EQ(panel.events.last(), QStringLiteral("show recording call"));
    // The panel goes away by itself after the short dismissal time while the call is still being
    // recorded.
    ASSERT_TRUE(spinUntil([&] { return panel.events.last() == QStringLiteral("hide"); }, 3s));
    coordinator->stopRecording();
    // Drops the events of the first part, so the check for an empty list covers the call made
    // during a dictation alone.
    panel.events.clear();

    // A dictation owns the panel: the call neither shows nor hides it.
    dictating = true;
    coordinator->startRecording();
    capture->onCaptureBegan(0.3);
    settle();
    // Three times the dismissal time of 0.05 s, so a dismissal that ignored the dictation would
    // have hidden the panel by now.
    QTest::qWait(150);
    coordinator->stopRecording();
    EXPECT_TRUE(panel.events.isEmpty());

    // The dismissal does not hide a panel a dictation took over meanwhile.
    dictating = false;
    coordinator->startRecording();
    capture->onCaptureBegan(0.3);
    settle();
    // The dictation begins after the dismissal was set up but before it is due. Whether a
    // dictation runs must therefore be asked when the time is up, not when the panel is shown.
    dictating = true;
    QTest::qWait(150);
    EXPECT_EQ(panel.events.last(), QStringLiteral("show recording call"));
}

TEST_F(CallRecordingCoordinatorTest, RecoveryFailsInterruptedCallsAndClearsTheirStaleJobs)
{
    const QUuid transcribing = recordCall(); // two jobs out, one of them started
    transcription(1);
    // This second call is never stopped, so its record is still in the recording state at the
    // relaunch.
    coordinator->startRecording();
    const QUuid recording = capture->id;
    // A finished call saved straight into the store; the recovery must leave it as it is.
    CallRecording ready;
    ready.state = CallRecordingState::ready();
    store->save(ready);

    // A relaunch: the queue keeps its saved list, the running job waits again.
    coordinator.reset();
    queue.reset();
    // The queue comes back before the coordinator, so the old jobs are already listed when the
    // recovery looks for them.
    makeQueue();
    // The recovery runs inside makeCoordinator(), so the log has to be captured before that call.
    test::LogCapture logs;
    makeCoordinator();
    EXPECT_EQ(record(recording).state,
        CallRecordingState::failed(QStringLiteral("Mivato quit while this call was still recording.")));
    EXPECT_EQ(record(transcribing).state,
        CallRecordingState::failed(
            QStringLiteral("Transcription stopped when Mivato quit. Transcribe again to finish it.")));
    EXPECT_EQ(record(ready.id).state, CallRecordingState::ready());
    EXPECT_TRUE(logs.contains(QStringLiteral("recording %1 was interrupted by a restart")
                                  .arg(transcribing.toString(QUuid::WithoutBraces).toUpper())));

    // Nobody waits for the old jobs: none of them runs, and transcribing the
    // call again takes both tracks instead of refusing them as duplicates.
    waitUntilIdle();
    // The stale jobs may stay listed, but as ended ones, which no longer block the same files from
    // being queued again.
    for (const TranscriptionJob& job : queue->jobs())
        EXPECT_TRUE(job.state.isEnded());
    coordinator->retranscribe(transcribing);
    // The transcriber lives through the relaunch, and call 1 was made before it. That the next
    // call has number 2 and belongs to the new request shows that no stale job ran in between.
    transcription(2)->succeed(words(QStringLiteral("mine"), 0));
    transcription(3)->succeed(words(QStringLiteral("theirs"), 1));
    waitUntilIdle();
    EXPECT_EQ(record(transcribing).state, CallRecordingState::ready());
    EXPECT_EQ(record(transcribing).lines.size(), 2u);
}
