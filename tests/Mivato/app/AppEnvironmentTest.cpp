/*
 * Builds the application's composition root inside a temporary home, drives it as the desktop
 * would, and checks what it assembled, prepared, stored, logged or put into the shared state. The
 * fixture's make() hands out the environment; test::run and spinUntil carry its asynchronous work
 * to an end, and shortcut presses are played by calling the hotkey callbacks directly. The fakes,
 * preferences and state belong to the fixture, so a test can arrange them before the environment
 * exists and read them afterwards. A derived fixture runs the same machinery with the test-host
 * flag switched off, which is when the queue, call recording and MCP parts are assembled.
 */
#include "app/AppEnvironment.h"

#include "AppFakes.h"
#include "app/TranslationKeyState.h"
#include "base/TestHost.h"
#include "calls/CallRecordingCoordinator.h"
#include "dictation/AppState.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/SecureInputMonitor.h"
#include "history/FileTranscriptStore.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPAssembly.h"
#include "platform/x11/X11HotkeySource.h"
#include "queue/FolderWatcher.h"
#include "queue/TranscriptionQueue.h"
#include "queue/WatchedFolderConsumer.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "speech/models/ModelStore.h"
#include "support/AwaitTask.h"
#include "support/CatalogueModel.h"
#include "support/LogCapture.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "text/translation/APIKeyStoreError.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mivato;
using test::catalogueModel;
using test::ControlledEngine;
using test::EngineControl;
using test::FakeCapture;
using test::LogCapture;
using test::spinUntil;
using test::TempHome;
using namespace std::chrono_literals;

namespace {
const ModelDescriptor& senseVoice()
{
    return catalogueModel("sensevoice-small-int8");
}
const ModelDescriptor& parakeetCtc()
{
    return catalogueModel("parakeet-tdt-ctc-110m");
}

// Writes one of the project's tiny test models (scripts/models).
void generateModel(const QString& script, const QStringList& arguments)
{
    // Both output channels are merged so that a failing script's error text appears in the
    // expectation message below. The wait is capped at 300 000 ms, five minutes. A failure is
    // recorded without stopping the caller, so the tests that need the model fail afterwards too.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        QStringLiteral("/usr/bin/python3"), QStringList { MIVATO_SOURCE_DIR "/scripts/models/" + script } + arguments);
    const bool ok = process.waitForFinished(300'000) && process.exitCode() == 0;
    EXPECT_TRUE(ok) << script.toStdString() << ": " << process.readAll().toStdString();
}

// Sets `done` once the task ends; the task runs on while the test turns the loop.
QCoro::Task<void> thenMark(QCoro::Task<void> task, bool* done)
{
    // The task was moved into this coroutine's frame, which keeps it alive across the wait. The
    // flag is written through a plain pointer, so its owner has to outlive the task.
    co_await std::move(task);
    *done = true;
}

// A dictation start and the onboarding try-out that waits for it, both
// running on while the test turns the loop.
struct StartAndTryOut {
    bool started = false;
    bool trialReturned = false;
    std::optional<ShortcutTrialResult> result;
    // Optional because the tasks are put in place only after the object exists: they write to the
    // flags above through its address.
    std::optional<QCoro::Task<void>> start, trial;
};

// Begins the dictation start first and the try-out second, so the try-out finds a start already in
// progress. The callback and both flags point into the returned object; it lives on the heap so
// that its address stays the same when ownership passes to the caller.
std::unique_ptr<StartAndTryOut> startWithTryOut(AppEnvironment& environment)
{
    auto both = std::make_unique<StartAndTryOut>();
    StartAndTryOut* raw = both.get();
    both->start.emplace(thenMark(environment.startDictation(), &raw->started));
    both->trial.emplace(
        thenMark(environment.runShortcutTrial([raw](const ShortcutTrialResult& r) { raw->result = r; }).arming,
            &raw->trialReturned));
    return both;
}

// Copies the plain files of one folder, without descending into subfolders. QFile::copy refuses to
// overwrite, so copying onto files that already exist fails the assertion. The assertion leaves
// only this function, not the test that called it.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + u'/' + name, to + u'/' + name));
}

// Owns what an environment is built from, and outlives the environments, which are locals of the
// test bodies. The preferences wrap the in-memory store declared just before them, so a test can
// write through either one and read through the other.
class AppEnvironmentTest : public ::testing::Test {
protected:
    // Tiny models that emit "hello world", made once for the whole suite.
    static void SetUpTestSuite()
    {
        // Static because the framework calls this without a fixture object. Generating models
        // starts Python, so the tests copy these folders instead of making their own. The derived
        // fixture is a suite of its own and inherits this step, which then creates a new folder.
        models = new QTemporaryDir;
        generateModel("make_sense_voice.py", { models->filePath("sv"), "--variant", "emit", "--suffix=.int8" });
        generateModel("make_nemo_ctc.py", { models->filePath("ctc"), "--variant", "emit", "--suffix=" });
    }
    static void TearDownTestSuite() { delete models; }

    TempHome home;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    std::shared_ptr<FakeCapture> capture = std::make_shared<FakeCapture>();
    std::shared_ptr<EngineControl> control = std::make_shared<EngineControl>();
    // Engines from this factory share one control object whatever model is asked for. A count such
    // as prepares therefore adds up over the engines a test causes to be made, and one release()
    // reaches whichever of them is waiting.
    AppEnvironment::EngineFactory controlled
        = [this](const ModelDescriptor&, const ModelStorage&) { return std::make_shared<ControlledEngine>(control); };

    QString modelsFolder() const { return home.dataFolder() + QStringLiteral("/Models.noindex"); }
    // Puts a generated model where the environment looks for installed ones: the models folder
    // plus the descriptor's own directory name. With senseVoice() and "sv", the files of the
    // generated sv folder land under the directory name of that descriptor. May be called before
    // or after the environment is built.
    void install(const ModelDescriptor& model, const char* generated)
    {
        copyFolder(models->filePath(generated), modelsFolder() + u'/' + model.directoryName);
    }

    // Replaces the real shortcut source with one whose opening succeeds, so a start can get as far
    // as creating the coordinator on a machine without a display.
    static AppEnvironment::Options openingShortcuts()
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        return options;
    }

    // The default options are evaluated anew on each call. An empty vocabulary pointer means the
    // environment gets no store from the test, which the vocabulary test relies on for its last
    // case.
    std::unique_ptr<AppEnvironment> make(AppEnvironment::EngineFactory factory,
        AppEnvironment::Options options = openingShortcuts(), std::shared_ptr<VocabularyStoring> vocabulary = {})
    {
        return std::make_unique<AppEnvironment>(
            state, capture, nullptr, std::move(factory), std::move(vocabulary), std::nullopt, preferences, options);
    }

    static QTemporaryDir* models;
};
QTemporaryDir* AppEnvironmentTest::models = nullptr;
} // namespace

// Under the test-host flag the data folder services exist, while those for recordings, file
// transcripts, vocabulary and translation are absent. Building alone starts no dictation either,
// hence no coordinator and no engine.
TEST_F(AppEnvironmentTest, UnderATestHostBuildsOnlyTheTestHostSubset)
{
    auto environment = make(controlled);

    EXPECT_TRUE(environment->history());
    EXPECT_TRUE(environment->storage());
    EXPECT_TRUE(environment->modelStore());
    EXPECT_TRUE(environment->temporaryMedia());
    EXPECT_FALSE(environment->recordingNotices());
    EXPECT_FALSE(environment->fileTranscriptStore());
    EXPECT_FALSE(environment->recordingStore());
    EXPECT_FALSE(environment->vocabularyStore());
    EXPECT_FALSE(environment->translation().api);
    EXPECT_FALSE(environment->translation().keyRejectionTranslator);
    ASSERT_EQ(environment->historyPruners().size(), 1u);
    // The cast brings both pointers to the same interface type, so this compares identity: the
    // single pruner is the history object itself and not a second one over the same data.
    EXPECT_EQ(environment->historyPruners()[0], std::static_pointer_cast<HistoryPruning>(environment->history()));
    EXPECT_TRUE(environment->makeTranslationSections().isPlaceholder);
    EXPECT_FALSE(environment->coordinator());
    EXPECT_FALSE(environment->engine());
}

TEST_F(AppEnvironmentTest, WithTheDataFolderBlockedEveryFolderBoundServiceIsAbsent)
{
    // A regular file at the folder's path keeps the folder from being created. It has to be there
    // before the environment is built, because the services are set up during construction.
    test::writeFile(home.dataFolder(), "not a folder");
    LogCapture log;
    auto environment = make(controlled);

    EXPECT_FALSE(environment->storage());
    EXPECT_FALSE(environment->modelStore());
    EXPECT_FALSE(environment->history());
    EXPECT_TRUE(environment->historyPruners().empty());
    test::run(environment->startDictation());
    EXPECT_TRUE(log.contains("dictation cannot start: model storage or history is unavailable"));
    // The start gave up before it asked the factory's engine to prepare, so a missing folder costs
    // no model load.
    EXPECT_EQ(control->prepares, 0);

    // A switch reports the same missing storage through its outcome instead of the log, so the
    // caller has a sentence to show.
    const ModelSwitchOutcome outcome = test::run(environment->switchModel(senseVoice()));
    EXPECT_EQ(outcome, ModelSwitchOutcome::prepareFailed("Model storage is unavailable."));
}

TEST_F(AppEnvironmentTest, WithOnlyTheModelsFolderBlockedTheHistoryStays)
{
    // Only the subfolder is blocked here; the data folder around it can still be created, and the
    // history needs nothing more. The start then ends with the message for no installed model, not
    // the one for unavailable storage used in the previous test.
    test::writeFile(modelsFolder(), "not a folder");
    LogCapture log;
    auto environment = make(controlled);

    EXPECT_TRUE(environment->history());
    test::run(environment->startDictation());
    EXPECT_TRUE(log.contains("dictation not started: no speech model is installed yet"));
    EXPECT_EQ(control->prepares, 0);
}

// Without a model the shortcut is still watched, and a press says why
// nothing records; the model installed later joins the same shortcut.
TEST_F(AppEnvironmentTest, WithoutAModelAPressSaysSoAndTheModelInstalledLaterIsTaken)
{
    auto environment = make(controlled);
    test::run(environment->startDictation());
    ASSERT_TRUE(environment->coordinator());
    EXPECT_FALSE(environment->engine());
    EXPECT_FALSE(environment->coordinator()->handlePressStart(ShortcutAction::toggleRecording));
    EXPECT_EQ(state.lastError(), QStringLiteral("No speech model is ready. Pick one in Models library."));

    // Kept to prove that the second start puts the engine into the existing coordinator. A new
    // coordinator would have a different address and would leave the shortcut bound to the old
    // one.
    DictationCoordinator* before = environment->coordinator();
    install(senseVoice(), "sv");
    test::run(environment->startDictation());
    EXPECT_EQ(environment->coordinator(), before);
    ASSERT_TRUE(environment->engine() && environment->engine()->isReady());
    EXPECT_EQ(control->prepares, 1);
}

// Three stored values are tried with both models installed: a valid one wins, while an unset one
// and the unknown "gone" fall back to the first installed. The fallback is for this start only and
// leaves the stored preference as it was.
TEST_F(AppEnvironmentTest, StartTakesTheStoredModelOrTheFirstInstalledWithoutWritingItBack)
{
    install(senseVoice(), "sv");
    install(parakeetCtc(), "ctc");
    preferences.setInputDeviceUID(QStringLiteral("usb-mic"));

    struct Case {
        std::optional<QString> stored;
        QString expected;
    };
    // Computed with the same resolving function rather than written down, so a reordered catalogue
    // does not break the test.
    const std::optional<ModelDescriptor> first = ModelDescriptor::resolve(
        std::nullopt, { parakeetCtc(), senseVoice() }); // catalogue order decides among the installed
    for (const Case& c : { Case { senseVoice().identifier, senseVoice().identifier },
             Case { std::nullopt, first->identifier }, Case { QStringLiteral("gone"), first->identifier } }) {
        SCOPED_TRACE(c.stored.value_or("unset").toStdString());
        // Store and capture are shared by the three rounds. Without clearing both, the exact
        // comparisons at the end of the loop would also see what earlier rounds had left.
        store.remove(QStringLiteral("preparedModelIdentifiers"));
        preferences.setActiveModelIdentifier(c.stored);
        capture->selectedDevices.clear();
        std::optional<QString> made;
        // Wraps the real engine factory to note which model was requested. The real engine then
        // loads the generated files, so readiness here means a model was actually prepared.
        auto environment
            = make(AppEnvironment::EngineFactory([&](const ModelDescriptor& model, const ModelStorage& storage) {
                  made = model.identifier;
                  return AppEnvironment::makeDefaultEngine(model, storage);
              }));
        test::run(environment->startDictation());

        ASSERT_TRUE(environment->coordinator());
        EXPECT_EQ(made, c.expected);
        EXPECT_TRUE(environment->engine() && environment->engine()->isReady());
        EXPECT_EQ(environment->coordinator()->engine(), environment->engine());
        EXPECT_EQ(preferences.preparedModelIdentifiers(), QStringList { c.expected });
        // For the round with "gone" this still reads "gone", although another model is running and
        // is the one listed as prepared.
        EXPECT_EQ(preferences.activeModelIdentifier(), c.stored);
        // The stored microphone is handed to the capture exactly once per start; a second
        // selection would make this list longer.
        EXPECT_EQ(capture->selectedDevices, (std::vector<std::optional<QString>> { QStringLiteral("usb-mic") }));
    }
}

// Walks one environment through its switch outcomes in sequence: refused while busy, done without
// a prior start, refused by the coordinator, done with a running pipeline, and failed on a broken
// model. Each step depends on what the previous one left behind, so the order matters.
TEST_F(AppEnvironmentTest, ModelSwitchTable)
{
    install(senseVoice(), "sv");
    install(parakeetCtc(), "ctc");
    auto environment = make(AppEnvironment::EngineFactory(AppEnvironment::makeDefaultEngine));
    const QString busy = QStringLiteral("Mivato can’t switch models while a recording is in progress.");

    // The recording state alone is enough for a refusal: no coordinator exists yet at this point.
    // It goes back to idle straight after, or the next switch would be refused as well.
    state.setRecordingState(RecordingState::processing);
    EXPECT_EQ(test::run(environment->switchModel(parakeetCtc())), ModelSwitchOutcome::recordingInProgress(busy));
    state.setRecordingState(RecordingState::idle);

    // Before any start, a switch builds the pipeline itself.
    EXPECT_EQ(test::run(environment->switchModel(parakeetCtc())), ModelSwitchOutcome::switched());
    EXPECT_EQ(preferences.activeModelIdentifier(), parakeetCtc().identifier);
    ASSERT_TRUE(environment->coordinator());
    EXPECT_EQ(environment->coordinator()->engine(), environment->engine());

    // A running dictation makes the coordinator refuse, even when the state
    // has already gone back to idle.
    ASSERT_TRUE(environment->hotkey().onPressStart(ShortcutAction::toggleRecording));
    state.setRecordingState(RecordingState::idle);
    // Holding a reference keeps the old engine alive after the environment drops it, so its
    // readiness can still be asked for once the later switch has succeeded.
    const std::shared_ptr<ASREngine> before = environment->engine();
    EXPECT_EQ(test::run(environment->switchModel(senseVoice())), ModelSwitchOutcome::recordingInProgress(busy));
    EXPECT_EQ(environment->engine(), before);
    EXPECT_TRUE(before->isReady());
    // Cancelling does not end the session at once. The next switch must wait until the coordinator
    // has let go of it, otherwise it would get the same refusal again.
    environment->hotkey().onCancel();
    ASSERT_TRUE(spinUntil([&] { return !environment->coordinator()->hasSession(); }, 20s));

    EXPECT_EQ(test::run(environment->switchModel(senseVoice())), ModelSwitchOutcome::switched());
    EXPECT_EQ(preferences.activeModelIdentifier(), senseVoice().identifier);
    EXPECT_EQ(environment->coordinator()->engine(), environment->engine());
    EXPECT_FALSE(before->isReady()); // the old engine was unloaded

    // A corrupt model: the switch fails and later presses are refused as not ready.
    test::writeFile(modelsFolder() + "/" + parakeetCtc().directoryName + "/model.onnx", "not a model");
    LogCapture log;
    EXPECT_EQ(test::run(environment->switchModel(parakeetCtc())),
        ModelSwitchOutcome::prepareFailed("Mivato could not load " + parakeetCtc().displayName + "."));
    // After a failed switch no engine is left, yet the preference still names the last model that
    // loaded. The swapping flag must be down again, since it would otherwise outlast the failed
    // attempt.
    EXPECT_FALSE(environment->engine());
    EXPECT_FALSE(environment->coordinator()->isSwappingEngine());
    EXPECT_EQ(preferences.activeModelIdentifier(), senseVoice().identifier);
    // The user-facing outcome carries only the model's name; the technical reason goes to the log.
    // Its ending comes from the engine, so just the beginning is compared.
    EXPECT_TRUE(log.lines().size() > 0
        && log.lines().back().message.startsWith("ASR engine failed to prepare during model switch: "));
    EXPECT_FALSE(environment->hotkey().onPressStart(ShortcutAction::toggleRecording));
    EXPECT_EQ(state.lastError(), QStringLiteral("No speech model is ready. Pick one in Models library."));
}

// The stored dictionary is read again on each call, so one environment serves all the cases. No
// active model is set and only one is installed, which makes that one the model whose entry
// counts.
TEST_F(AppEnvironmentTest, LanguageRuleTable)
{
    install(senseVoice(), "sv");
    auto environment = make(controlled);
    const QString id = senseVoice().identifier;
    struct Case {
        const char* name;
        nlohmann::json languages;
        std::optional<ASRLanguage> expected;
    };
    // nlohmann turns a list of pairs that start with text into an object, so the doubled braces
    // give a dictionary keyed by the model. "DE" is accepted as "de", while "xx" yields nothing.
    // In the fourth case the entry for this model is valid, but the number 3 under another key
    // voids the whole dictionary.
    const Case cases[] = {
        { "a code", { { id.toStdString(), "de" } }, ASRLanguage { "de" } },
        { "upper case", { { id.toStdString(), "DE" } }, ASRLanguage { "de" } },
        { "unknown code", { { id.toStdString(), "xx" } }, std::nullopt },
        { "another model's value is not text", { { id.toStdString(), "de" }, { "other", 3 } }, std::nullopt },
        { "not a dictionary", "de", std::nullopt },
        { "no entry", nlohmann::json::object(), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setValue(QStringLiteral("modelLanguages"), c.languages);
        EXPECT_EQ(environment->activeModelLanguage(), c.expected);
    }

    // Now the model is named explicitly instead of being found as the first installed. The
    // transcriber is only built, not run; the environment's storage can be dereferenced because
    // the data folder is not blocked here.
    store.setValue(QStringLiteral("modelLanguages"), { { id.toStdString(), "fr" } });
    preferences.setActiveModelIdentifier(id);
    auto transcriber = AppEnvironment::makeQueueFileTranscriber(*environment->storage(), preferences);
    EXPECT_TRUE(transcriber);
    EXPECT_EQ(environment->activeModelLanguage(), ASRLanguage { "fr" });
}

// The entry for the model is valid, but a language belongs to a model that can be resolved, and
// none is installed.
TEST_F(AppEnvironmentTest, WithoutAnyInstalledModelThereIsNoLanguage)
{
    auto environment = make(controlled);
    store.setValue(QStringLiteral("modelLanguages"), { { senseVoice().identifier.toStdString(), "de" } });
    EXPECT_EQ(environment->activeModelLanguage(), std::nullopt);
}

TEST_F(AppEnvironmentTest, AShortcutSourceWithoutADisplayKeepsTheEngineAndFailsTheTryOut)
{
    install(senseVoice(), "sv");
    AppEnvironment::Options options;
    // This is the real X11 source, given a display number at which no server is expected. Its
    // opening fails, in contrast to the fake used by default.
    options.hotkeySource = [] { return std::make_unique<X11HotkeySource>(QStringLiteral(":4711")); };
    LogCapture log;
    auto environment = make(controlled, options);

    test::run(environment->startDictation());
    // The engine was prepared before the shortcut failed and is kept, but without a working
    // shortcut there is no coordinator to receive presses.
    EXPECT_FALSE(environment->coordinator());
    EXPECT_TRUE(environment->engine() && environment->engine()->isReady());
    bool logged = false;
    // The text after the colon depends on why the connection failed, so only the prefix is
    // matched.
    for (const QString& line : log.messages("environment"))
        logged = logged || line.startsWith("hotkey monitor failed to start: ");
    EXPECT_TRUE(logged);
    EXPECT_EQ(state.lastError(), QStringLiteral("Mivato can’t listen for your shortcut in this desktop session."));

    std::optional<ShortcutTrialResult> result;
    test::run(environment->runShortcutTrial([&](const ShortcutTrialResult& r) { result = r; }).arming);
    // The answer arrives by the time the arming task ends. No dictation could ever deliver it
    // later, because nothing listens for the shortcut.
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, ShortcutTrialResult(ShortcutTrialFailure::engineNotReady));
}

TEST_F(AppEnvironmentTest, OverlappingStartsPrepareOnceAndTheTryOutGetsTheNextDictation)
{
    install(senseVoice(), "sv");
    // Must be set before the start, since the engine looks at it when its preparation begins. It
    // holds the start open long enough for the try-out to overlap with it.
    control->holdPreparation = true;
    auto environment = make(controlled);

    const auto both = startWithTryOut(*environment);
    QCoreApplication::processEvents();
    // Two callers now want a running dictation, but the count is 1: the try-out joined the start
    // in progress instead of preparing a second engine.
    EXPECT_EQ(control->prepares, 1);
    EXPECT_FALSE(both->started);
    EXPECT_FALSE(both->trialReturned);

    control->release();
    ASSERT_TRUE(spinUntil([&] { return both->started && both->trialReturned; }, 20s));
    EXPECT_EQ(control->prepares, 1);
    ASSERT_TRUE(environment->coordinator());
    // Armed but not answered: a returned arming task means that the next dictation will go to the
    // try-out, not that a result is there.
    EXPECT_TRUE(environment->coordinator()->hasTrialSink());

    ASSERT_TRUE(environment->hotkey().onPressStart(ShortcutAction::toggleRecording));
    // An accepted press opens the microphone asynchronously, so the release is sent only once the
    // capture is really running.
    ASSERT_TRUE(spinUntil([&] { return capture->capturing; }, 20s));
    environment->hotkey().onPressEnd();
    ASSERT_TRUE(spinUntil([&] { return both->result.has_value(); }, 20s));
    EXPECT_EQ(*both->result, ShortcutTrialResult(QStringLiteral("hello world")));
    // The sink is used up by one dictation; the one after it would be handled normally.
    EXPECT_FALSE(environment->coordinator()->hasTrialSink());
}

TEST_F(AppEnvironmentTest, ACancelledTryOutLeavesTheNextDictationToThePasteAndOnlyItsOwnIdCancels)
{
    install(senseVoice(), "sv");
    auto environment = make(controlled);
    test::run(environment->startDictation());
    ASSERT_TRUE(environment->coordinator());

    // Cancelled while dictation was still starting: never armed.
    bool answered = false;
    // The id is available as soon as the call returns, before the arming task has been waited for,
    // which is what makes an early cancel possible.
    auto early = environment->runShortcutTrial([&](const ShortcutTrialResult&) { answered = true; });
    environment->cancelShortcutTrial(early.id);
    test::run(std::move(early.arming));
    EXPECT_FALSE(environment->coordinator()->hasTrialSink());

    // An old id does not disarm the try-out that replaced it.
    auto first = environment->runShortcutTrial([&](const ShortcutTrialResult&) { answered = true; });
    test::run(std::move(first.arming));
    auto second = environment->runShortcutTrial([&](const ShortcutTrialResult&) { answered = true; });
    test::run(std::move(second.arming));
    // Starting the second try-out took the place of the first, so the first id no longer matches
    // and the sink stays. Only the following cancel, with the current id, removes it.
    environment->cancelShortcutTrial(first.id);
    EXPECT_TRUE(environment->coordinator()->hasTrialSink());
    environment->cancelShortcutTrial(second.id);
    EXPECT_FALSE(environment->coordinator()->hasTrialSink());

    // The next dictation is an ordinary one again.
    ASSERT_TRUE(environment->hotkey().onPressStart(ShortcutAction::toggleRecording));
    ASSERT_TRUE(spinUntil([&] { return capture->capturing; }, 20s));
    environment->hotkey().onPressEnd();
    // The fake stops capturing before the recording is transcribed, so that alone would be too
    // early. Waiting for idle as well covers the rest of the dictation, and one more turn of the
    // loop lets a late callback run.
    ASSERT_TRUE(spinUntil([&] { return !capture->capturing && state.recordingState() == RecordingState::idle; }, 20s));
    QCoreApplication::processEvents();
    // The callbacks of the early, first and second try-outs share this flag, so it also shows that
    // being cancelled or replaced is not reported as a result.
    EXPECT_FALSE(answered);
}

TEST_F(AppEnvironmentTest, AStoredMicrophoneThatIsGoneIsShownAndTheStartAndItsWaitersSettle)
{
    install(senseVoice(), "sv");
    preferences.setInputDeviceUID(QStringLiteral("usb-headset-unplugged"));
    // Makes the fake throw when a device is named. The start must catch this and go on: the error
    // is shown, yet the engine is prepared and the coordinator created.
    capture->storedDeviceGone = true;
    control->holdPreparation = true;
    LogCapture log;
    auto environment = make(controlled);

    const auto both = startWithTryOut(*environment);
    // Cleared before the release so that the engine made for the model switch at the end does not
    // wait for a signal nobody sends again.
    control->holdPreparation = false;
    control->release();
    ASSERT_TRUE(spinUntil([&] { return both->started && both->trialReturned; }, 20s));
    ASSERT_TRUE(environment->coordinator());
    EXPECT_TRUE(environment->coordinator()->hasTrialSink()) << "the try-out waits for the next dictation";

    EXPECT_EQ(preferences.inputDeviceUID(), QStringLiteral("usb-headset-unplugged")) << "kept for its return";
    EXPECT_EQ(state.lastError(),
        QStringLiteral("Your chosen microphone is not connected. Connect it, or choose another one in Settings."));
    EXPECT_TRUE(log.contains(
        QStringLiteral("stored microphone not selected: no input device to select for usb-headset-unplugged")));

    // Nothing is left in flight: a model switch goes through.
    install(parakeetCtc(), "ctc");
    EXPECT_EQ(test::run(environment->switchModel(parakeetCtc())), ModelSwitchOutcome::switched());
}

TEST_F(AppEnvironmentTest, SecureInputEndingClearsOnlyItsOwnExplanation)
{
    install(senseVoice(), "sv");
    auto environment = make(controlled);
    test::run(environment->startDictation());
    ASSERT_TRUE(environment->coordinator());
    ASSERT_TRUE(environment->secureInput().onStateChange);

    // The callback is called directly in place of a real desktop change. The first round leaves
    // its own message in place, so the end of secure input removes it.
    environment->secureInput().onStateChange(SecureInputState::active(std::nullopt));
    ASSERT_TRUE(state.lastError());
    environment->secureInput().onStateChange(SecureInputState::inactive());
    EXPECT_EQ(state.lastError(), std::nullopt);

    environment->secureInput().onStateChange(SecureInputState::active(std::nullopt));
    // A different error replaces the explanation while secure input is still active. Ending it now
    // must compare before clearing, or this newer message would be lost.
    state.setLastError(QStringLiteral("The microphone stopped."));
    environment->secureInput().onStateChange(SecureInputState::inactive());
    EXPECT_EQ(state.lastError(), QStringLiteral("The microphone stopped."));
}

TEST_F(AppEnvironmentTest, VocabularyReloadUsesTheLaterOfTwoEntriesAndNoStoreChangesNothing)
{
    // Two entries share the spoken form "mivato". In the first save "Mivato Two" comes last and
    // wins; after the swap "Mivato One" does, although its entry was created earlier. The position
    // in the list decides, not the time of creation.
    auto vocabulary = std::make_shared<VocabularyStore>(home.path() + "/vocabulary.json");
    VocabularyEntry first { QUuid::createUuid(), "mivato", "Mivato One", VocabularyEntry::now(), std::nullopt };
    VocabularyEntry later { QUuid::createUuid(), "mivato", "Mivato Two", VocabularyEntry::now(), std::nullopt };
    vocabulary->save({ first, later });
    auto environment = make(controlled, openingShortcuts(), vocabulary);
    // Rules are compiled off the GUI thread; a flush waits for the last reload.
    environment->flushStores();
    EXPECT_EQ(environment->vocabularyPostProcessor()->process("I use mivato daily"), "I use Mivato Two daily");

    vocabulary->save({ later, first });
    // Saving to the store is followed by an explicit reload, and the flush then waits for the new
    // rules. Processing sooner could still use the old ones.
    environment->reloadVocabulary();
    environment->flushStores();
    EXPECT_EQ(environment->vocabularyPostProcessor()->process("I use mivato daily"), "I use Mivato One daily");

    // Without a store there are no rules, and the processor still exists and returns the text as
    // it came.
    auto bare = make(controlled);
    bare->flushStores();
    EXPECT_EQ(bare->vocabularyPostProcessor()->process("I use mivato daily"), "I use mivato daily");
}

TEST_F(AppEnvironmentTest, OpenedFilesArriveInOneChangeAndLinksAreIgnored)
{
    auto environment = make(controlled);
    int changes = 0;
    QObject::connect(environment.get(), &AppEnvironment::pendingFileURLsChanged, [&] { ++changes; });

    // A list holding nothing but a web link leaves the pending files unchanged, so no signal is
    // sent.
    environment->handleOpenedURLs({ QUrl("https://example.org/a.mp3") });
    EXPECT_EQ(changes, 0);
    const QList<QUrl> files
        = { QUrl::fromLocalFile("/a.mp3"), QUrl("https://example.org/b.mp3"), QUrl::fromLocalFile("/c.wav") };
    // Two of the three addresses are local files. They are added together, in their original
    // order, with one signal instead of one per file.
    environment->handleOpenedURLs(files);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(environment->pendingFileURLs(), (QList<QUrl> { files[0], files[2] }));
    // Taking returns the list and empties it, which counts as a change of its own and raises the
    // total to 2.
    EXPECT_EQ(environment->takePendingFileURLs(), (QList<QUrl> { files[0], files[2] }));
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());
    EXPECT_EQ(changes, 2);
}

namespace {
// The desktop-facing services are built only outside a test host; the
// temporary HOME keeps them off the real user's folders.
class OutsideTestHost : public AppEnvironmentTest {
protected:
    // The flag has to be off before the test body builds its environment. The destructor turns it
    // on again, as tests that run later in the same process expect it.
    OutsideTestHost() { setTestHost(false); }
    ~OutsideTestHost() override { setTestHost(true); }
};
} // namespace

TEST_F(OutsideTestHost, EveryJoinedSubsystemIsBuilt)
{
    auto environment = make(controlled);

    ASSERT_TRUE(environment->transcriptionQueue());
    EXPECT_TRUE(environment->transcriptionQueue()->jobs().isEmpty());
    ASSERT_TRUE(environment->callRecording());
    EXPECT_FALSE(environment->callRecording()->isRecording());
    EXPECT_TRUE(environment->hotkey().onCallRecordingToggle);
    EXPECT_TRUE(environment->mcp().confirmationQueue());
    ASSERT_TRUE(environment->mcpSocketDirectory());
    EXPECT_TRUE(environment->mcpSocketDirectory()->startsWith(home.path()));
    const MCPViewActions actions = environment->mcpViewActions();
    EXPECT_TRUE(actions.pendingConfirmations().empty());
    EXPECT_TRUE(actions.journalEntries().empty());
    // No watched folder is set in the preferences, so there is a folder-watching part but no
    // watcher inside it.
    EXPECT_FALSE(environment->folderWatcher().watcher());
    // History, file transcripts, recordings and the MCP overflow files.
    EXPECT_EQ(environment->historyPruners().size(), 4u);
}

TEST_F(OutsideTestHost, TheRetentionPassAlsoForgetsOldFullAnswersOfTheTranscriptionTools)
{
    auto environment = make(controlled);
    ASSERT_TRUE(environment->fileTranscriptStore());
    // The overflow files are looked for beside the file transcripts, so the folder is derived from
    // that store instead of being spelled out.
    const QDir folder = QFileInfo(environment->fileTranscriptStore()->fileURL()).dir();
    // Sets the age after the content is written, because writing renews the modification time. Qt
    // needs an open file for this, and ReadWrite opens it without emptying it as WriteOnly would.
    const auto written = [&](const QString& name, int daysAgo) {
        const QString path = folder.filePath(name);
        test::writeFile(path, "the whole transcript");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-daysAgo), QFileDevice::FileModificationTime));
        return path;
    };
    const QString old
        = written(QStringLiteral("mcp-overflow-%1.txt").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)), 8);
    const QString recent
        = written(QStringLiteral("mcp-overflow-%1.txt").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)), 1);
    const QString unrelated = written(QStringLiteral("notes.txt"), 30);
    // With a limit of one week, the overflow file of 8 days goes and the one of 1 day stays. The
    // 30-day-old notes.txt stays too, because its name does not fit the overflow pattern. That
    // leaves one removal for the log line.
    store.setString(PreferenceKey::historyRetention, QStringLiteral("week"));
    LogCapture log;

    test::run(environment->pruneHistory());
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFile::exists(unrelated));
    EXPECT_TRUE(log.contains(QStringLiteral("history pruned: 1 records older than the retention limit")));
}

TEST_F(OutsideTestHost, WithTheDataFolderBlockedTheQueueAndCallsAreAbsentAndMCPStays)
{
    test::writeFile(home.dataFolder(), "not a folder");
    LogCapture log;
    auto environment = make(controlled);

    EXPECT_FALSE(environment->transcriptionQueue());
    EXPECT_FALSE(environment->callRecording());
    EXPECT_FALSE(environment->mcp().confirmationQueue());
    // The view actions can still be called without a confirmation queue behind them and answer
    // with an empty list.
    EXPECT_TRUE(environment->mcpViewActions().pendingConfirmations().empty());
    EXPECT_TRUE(log.contains("transcription queue not assembled: Application Support is unavailable"));
    // Call recording needs the transcription queue, so one blocked folder gives two log lines,
    // each naming its direct cause.
    EXPECT_TRUE(log.contains("call recording not assembled: transcription queue is unavailable"));
    // The call-recording shortcut has nothing to toggle and does not crash.
    EXPECT_FALSE(environment->hotkey().onCallRecordingToggle);
}

TEST_F(OutsideTestHost, UnderATestHostTheQueueIsNotLoggedMissing)
{
    // Overrides what the fixture's constructor set, before the environment is built. The missing
    // queue is then expected and stays out of the log, while call recording still reports that it
    // has no queue.
    setTestHost(true);
    LogCapture log;
    auto environment = make(controlled);

    EXPECT_FALSE(environment->transcriptionQueue());
    EXPECT_FALSE(environment->callRecording());
    EXPECT_FALSE(log.contains("transcription queue not assembled"));
    EXPECT_TRUE(log.contains("call recording not assembled: transcription queue is unavailable"));
}

TEST_F(OutsideTestHost, TheWatchedFolderFollowsItsPreferenceAndFeedsTheQueue)
{
    auto environment = make(controlled);
    ASSERT_TRUE(environment->transcriptionQueue());

    const QString folder = home.path() + QStringLiteral("/Watched");
    QDir().mkpath(folder);
    // The preference changes while the environment is already running. The watcher is there as
    // soon as the setter returns, and the reverse holds when the path is cleared below.
    preferences.setWatchedFolderPath(folder);
    ASSERT_TRUE(environment->folderWatcher().watcher());
    // The content is 4096 zero bytes, not a playable recording. It is enough here, as the test
    // waits for a job to appear and not for its transcript.
    test::writeFile(folder + QStringLiteral("/talk.wav"), QByteArray(4096, '\0'));
    EXPECT_TRUE(spinUntil([&] { return !environment->transcriptionQueue()->jobs().isEmpty(); }, 20s));

    preferences.setWatchedFolderPath(std::nullopt);
    EXPECT_FALSE(environment->folderWatcher().watcher());
}

TEST_F(OutsideTestHost, AnUnavailableWatchedFolderIsShownAsTheLastError)
{
    // Set before construction, so the environment meets the missing folder while starting up. It
    // still creates the watcher, and the error reaches the state later, through the event loop.
    preferences.setWatchedFolderPath(home.path() + QStringLiteral("/Missing"));
    auto environment = make(controlled);

    ASSERT_TRUE(environment->folderWatcher().watcher());
    EXPECT_TRUE(spinUntil([&] { return state.lastError().has_value(); }, 20s));
}
