/*
 * Wires the services together in the constructor's build steps, each of which uses what the
 * earlier ones made, and then, outside a test host, starts the background work. Many closures
 * handed to the services look up the coordinator, queue or model language when they are called,
 * because those come later or may be absent. Most runtime operations pass straight on to the
 * assembly that owns the work. Two pieces of state are kept here: the list of opened files waiting
 * to be taken, and the id of the armed shortcut try-out, which decides whether a resumed start or
 * a late result still counts.
 */
#include "app/AppEnvironment.h"

#include "app/AppStateQueueBridge.h"
#include "app/AppTranslationPreferences.h"
#include "app/TranslationKeyState.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "base/TryToMake.h"
#include "calls/CallRecordingAssembly.h"
#include "dictation/AppState.h"
#include "dictation/CallAwareSoundEffectPlayer.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/RecordingNoticeNotifier.h"
#include "history/FileTranscriptStore.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPAssembly.h"
#include "mcp/MCPCallJournal.h"
#include "mcp/MCPOverflowPruner.h"
#include "mcp/MCPPathHealing.h"
#include "platform/audio/AudioCapture.h"
#include "platform/desktop/LoginItemService.h"
#include "platform/x11/X11TargetApplication.h"
#include "queue/TranscriptionQueue.h"
#include "settings/PreferenceKey.h"
#include "settings/PreferenceStore.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyReloader.h"
#include "text/vocabulary/VocabularyStore.h"
#include "ui/panel/RecordingPanel.h"
#include "ui/panel/RecordingPanelModel.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

namespace mivato {
AppEnvironment::AppEnvironment(AppState& appState, std::shared_ptr<AudioCapture> capture,
    std::shared_ptr<ASREngine> engine, EngineFactory engineFactory, std::shared_ptr<VocabularyStoring> vocabularyStore,
    std::optional<QString> mcpSocketDirectory, AppPreferences preferences, Options options, QObject* parent)
    : QObject(parent)
    , appState_(&appState)
    , preferences_(preferences)
    , modelCatalogue_(options.modelCatalogue.value_or(ModelDescriptor::catalogue()))
{
    // Under a test host there is no default vocabulary store, no queue store and no launch(), and
    // the history and dictation assemblies are told to go without their stores and notifications.
    const bool testHost = isTestHost();
    interfaceLanguage_ = std::make_unique<InterfaceLanguageSource>(preferences_.store());
    loginItem_ = std::make_unique<LoginItemService>();
    mcpCallJournal_ = std::make_unique<MCPCallJournal>();
    vocabularyPostProcessor_ = std::make_shared<VocabularyPostProcessor>();
    history_ = std::make_unique<HistoryAssembly>(!testHost);
    // The order of these steps is fixed by what they read: dictation takes the translator and the
    // history, the panel takes dictation's level provider, the speech engine takes both, the queue
    // takes the engine's model storage, MCP takes the queue and the vocabulary store, and call
    // recording takes the queue and the panel. Moving a step ahead of one it needs dereferences a
    // null pointer.
    buildTranslationServices(options);
    buildDictation(std::move(capture), options, testHost);
    buildPanel();
    buildSpeechEngine(std::move(engine), std::move(engineFactory), options);
    buildTranscriptionQueue(testHost);
    buildVocabulary(std::move(vocabularyStore), std::move(mcpSocketDirectory), testHost);
    buildMCP(options);
    buildCallRecording();
    if (!testHost)
        launch();
}

// The body runs before any member is destroyed, so the stores and the reloader that flushStores
// uses are still there.
AppEnvironment::~AppEnvironment()
{
    // Quitting loses nothing that was queued for the disk.
    flushStores();
}

void AppEnvironment::buildTranslationServices(const Options& options)
{
    translationSettings_ = options.translation;
    translation_ = TranslationServices::make(options.translation);
    keyState_ = std::make_unique<TranslationKeyState>(translation_.keyStore);
    keyState_->refresh();
}

void AppEnvironment::buildDictation(std::shared_ptr<AudioCapture> capture, const Options& options, bool testHost)
{
    // The closures below run later, not here: languageHint reaches speech_, which is null until
    // buildSpeechEngine, so nothing may call it while the constructor is still at this step.
    const QPointer<AppEnvironment> self(this);
    dictation_ = std::make_unique<DictationAssembly>(DictationAssemblyInputs { .preferences = preferences_,
        .appState = *appState_,
        .capture = std::move(capture),
        .hotkeySource = options.hotkeySource,
        .x11FrontApplication = [] { return X11TargetApplication::focused(); },
        .notifications = !testHost,
        .history = history_->history(),
        .vocabulary = vocabularyPostProcessor_,
        .languageHint
        = [self]() -> std::optional<ASRLanguage> { return self ? self->activeModelLanguage() : std::nullopt; },
        .translator = translation_.keyRejectionTranslator,
        .translationReadiness
        = [self]() { return self ? self->translationReadiness() : TranslationReadiness::notConfigured(); } });
}

void AppEnvironment::buildPanel()
{
    panelModel_ = std::make_unique<RecordingPanelModel>(dictation_->capture().levelProvider(), preferences_.store());
    panel_ = std::make_unique<RecordingPanel>(*panelModel_);
    panel_->externalNotice = dictation_->noticeSink();
    // The panel's buttons act on whichever coordinator runs.
    const QPointer<AppEnvironment> self(this);
    // The coordinator is looked up on each press instead of being captured, because none exists
    // yet when the panel is built; until one runs, the button does nothing.
    panelModel_->onStop = [self] {
        if (self && self->coordinator())
            self->coordinator()->handlePressEnd();
    };
    // Cancelling also needs a session, so a press with nothing in progress is ignored.
    panelModel_->onCancel = [self] {
        if (self && self->coordinator() && self->coordinator()->hasSession())
            self->coordinator()->cancelSession();
    };
}

void AppEnvironment::buildSpeechEngine(
    std::shared_ptr<ASREngine> engine, EngineFactory engineFactory, const Options& options)
{
    // isQueueBusy must not be called before buildTranscriptionQueue, since queue_ is still null
    // here. Later, an assembly that has no queue counts as not busy.
    speech_ = std::make_unique<ActiveSpeechEngine>(ActiveSpeechEngineInputs { .preferences = preferences_,
        .appState = *appState_,
        .dictation = *dictation_,
        .panel = *panel_,
        .engine = std::move(engine),
        .engineFactory = std::move(engineFactory),
        .modelHub = options.modelHub,
        .modelCatalogue = options.modelCatalogue,
        .isQueueBusy = [self = QPointer<AppEnvironment>(this)] {
            return self && self->transcriptionQueue() && self->transcriptionQueue()->isBusy();
        } });
    connect(speech_.get(), &ActiveSpeechEngine::dictationStartSettled, this, &AppEnvironment::dictationStartSettled);
}

void AppEnvironment::buildTranscriptionQueue(bool testHost)
{
    // One bridge serves the queue as both its recording state and its error receiver. The queue
    // assembly gets it by reference, so it is declared before queue_ and destroyed after it.
    queueStateBridge_ = std::make_unique<AppStateQueueBridge>(*appState_);
    // The stores and the model storage go in as raw pointers, null when absent. Their owners,
    // history_ and speech_, are declared before queue_ and so outlive it.
    queue_
        = std::make_unique<TranscriptionQueueAssembly>(TranscriptionQueueAssemblyInputs { .preferences = preferences_,
            .recordingState = *queueStateBridge_,
            .errors = *queueStateBridge_,
            .fileTranscripts = history_->fileTranscriptStore().get(),
            .temporaryMedia = history_->temporaryMedia().get(),
            .modelStorage = storage() ? &*storage() : nullptr,
            .notifications = dictation_->notificationCenter(),
            .isApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
            .withQueueStore = !testHost,
            .vocabulary = vocabularyPostProcessor_,
            .defaultLanguage = [self = QPointer<AppEnvironment>(this)]() -> std::optional<QString> {
                if (!self)
                    return std::nullopt;
                // Asked at each call, so the answer follows the active model; no language stays
                // nullopt and does not become an empty code.
                const std::optional<ASRLanguage> language = self->activeModelLanguage();
                return language ? std::optional<QString>(language->code) : std::nullopt;
            } });

    // Answers cut for an AI client leave their whole text beside the
    // transcripts; it ages out with them.
    if (const std::shared_ptr<FileTranscriptStore>& transcripts = history_->fileTranscriptStore())
        history_->addPruner(std::make_shared<MCPOverflowPruner>(QFileInfo(transcripts->fileURL()).path()));
}

void AppEnvironment::buildVocabulary(
    std::shared_ptr<VocabularyStoring> vocabularyStore, std::optional<QString> mcpSocketDirectory, bool testHost)
{
    // A store passed in is used even under a test host. Without one, a test host leaves
    // vocabularyStore_ null, and so does a store that cannot be made.
    if (vocabularyStore)
        vocabularyStore_ = std::move(vocabularyStore);
    else if (!testHost)
        vocabularyStore_ = tryToMake<VocabularyStore>();
    mcpSocketDirectory_ = mcpSocketDirectory ? std::move(mcpSocketDirectory) : MCPAssemblyInputs::defaultSocketFolder();
    // The reloader writes into the same post-processor that dictation and the queue already hold,
    // so new rules reach both without handing anything over again.
    vocabularyReloader_ = std::make_shared<VocabularyReloader>(vocabularyStore_, vocabularyPostProcessor_);
    // This first request loads the stored rules; later ones come from reloadVocabulary or from the
    // MCP tools.
    reloadVocabulary();
}

void AppEnvironment::buildMCP(const Options& options)
{
    MCPAssemblyInputs inputs(preferences_, *mcpCallJournal_);
    inputs.vocabularyStore = vocabularyStore_;
    // The MCP tools store rules off the GUI thread and report from there.
    inputs.onVocabularyChanged = [reloader = std::weak_ptr(vocabularyReloader_)] {
        if (const std::shared_ptr<VocabularyReloader> alive = reloader.lock())
            alive->request();
    };
    inputs.modelStore = modelStore();
    inputs.vocabularyNotice = recordingNotices();
    inputs.socketFolder = mcpSocketDirectory_;
    // Set only when the options name a catalogue; otherwise the inputs keep their own default. The
    // helper path below is treated the same way.
    if (options.modelCatalogue)
        inputs.knownModels = *options.modelCatalogue;
    if (options.mcpHelperPath)
        inputs.helperPath = options.mcpHelperPath->toStdString();
    inputs.history = history();
    inputs.fileTranscripts = fileTranscriptStore();
    inputs.recordings = recordingStore();
    inputs.transcriptionQueue = queue_->queueing();
    mcp_ = MCPAssembly::assemble(std::move(inputs));
}

void AppEnvironment::buildCallRecording()
{
    // isDictating answers true for any state but idle, and also when the AppState is gone, so an
    // unknown state counts as busy.
    callRecording_ = assembleCallRecording({ .store = recordingStore().get(),
        .queue = transcriptionQueue(),
        .panel = panel_.get(),
        .isDictating
        = [state = QPointer<AppState>(appState_)] { return !state || state->recordingState() != RecordingState::idle; },
        .preferences = &preferences_,
        .capture = {} });
    if (callRecording_) {
        // callRecording_ is the last member declared and so the first destroyed, while the sound
        // player and the hotkey monitor that keep these closures belong to dictation_ and live
        // longer. The QPointer turns a late call into a no-op.
        const QPointer<CallRecordingCoordinator> calls(callRecording_.get());
        sounds().setIsCallRecording(callRecordingIsActive(calls));
        hotkey().onCallRecordingToggle = [calls] {
            if (calls)
                calls->toggle();
        };
    }
}

void AppEnvironment::launch()
{
    connect(&preferences_.store(), &PreferenceStore::changed, this, [this](const QString& key) {
        if (key == QLatin1String(PreferenceKey::watchedFolderPath))
            configureFolderWatcher();
    });
    // The connection above reports only later changes, so the folder already stored has to be
    // applied once here.
    configureFolderWatcher();
    // A QCoro task starts running at once, and dropping its handle does not cancel it, so the pass
    // goes on after launch() returns.
    QCoro::Task<void> pruning = pruneHistory();
    Q_UNUSED(pruning);
    mcp_->updateSocketServer();
    MCPPathHealing::healMCPClientPaths();
}

MCPViewActions AppEnvironment::mcpViewActions() const
{
    return mcp_->viewActions();
}

std::shared_ptr<ASREngine> AppEnvironment::makeDefaultEngine(
    const ModelDescriptor& descriptor, const ModelStorage& storage)
{
    return ActiveSpeechEngine::makeDefaultEngine(descriptor, storage);
}

std::shared_ptr<FileTranscribing> AppEnvironment::makeQueueFileTranscriber(
    const ModelStorage& storage, AppPreferences preferences)
{
    return TranscriptionQueueAssembly::makeFileTranscriber(storage, preferences);
}

std::optional<ASRLanguage> AppEnvironment::activeModelLanguage() const
{
    return speech_->activeModelLanguage();
}

void AppEnvironment::reloadVocabulary()
{
    vocabularyReloader_->request();
}

void AppEnvironment::flushStores()
{
    // The history and the vocabulary store may be missing and are checked; the reloader is made in
    // every configuration and is not.
    if (history_ && history_->history())
        history_->history()->flush();
    if (vocabularyStore_)
        vocabularyStore_->flush();
    vocabularyReloader_->flush();
    preferences_.store().flush();
}

TranslationReadiness AppEnvironment::translationReadiness() const
{
    return keyState_->readiness(AppTranslationPreferences(preferences_));
}

void AppEnvironment::refreshStoredKeyState()
{
    keyState_->refresh();
}

TranslationSections AppEnvironment::makeTranslationSections()
{
    // The sections may outlive the environment, so both callbacks check it first; the second also
    // does nothing when there is no notifier.
    const QPointer<AppEnvironment> self(this);
    return TranslationSections::make(
        translation_, translationSettings_,
        [self] {
            if (self)
                self->refreshStoredKeyState();
        },
        [self] {
            if (self && self->recordingNotices())
                self->recordingNotices()->requestAuthorizationIfNeeded();
        });
}

QList<QUrl> AppEnvironment::takePendingFileURLs()
{
    QList<QUrl> taken;
    // The list is emptied before the signal goes out, so a slot that calls this again gets an
    // empty list and causes no second signal.
    taken.swap(pendingFileURLs_);
    if (!taken.isEmpty())
        emit pendingFileURLsChanged();
    return taken;
}

qsizetype AppEnvironment::handleOpenedURLs(const QList<QUrl>& urls)
{
    // Any local process may start a second copy as often as it likes, and
    // nothing takes the list before the transcribe screen exists: beyond the
    // cap newcomers are refused, so the files asked for first keep their place.
    QList<QUrl> files;
    qsizetype refused = 0;
    // With a cap of 3 and 2 files waiting, the input local A, web B, local C takes A (2 + 0 < 3),
    // skips B without counting it, and refuses C (2 + 1 is not below 3); the answer is 1.
    // Duplicates are not merged, so each takes a place.
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        if (pendingFileURLs_.size() + files.size() < maxPendingFiles)
            files.append(url);
        else
            ++refused;
    }
    if (refused > 0)
        qCWarning(log::environment).noquote()
            << QStringLiteral("%1 opened files refused: %2 are already waiting").arg(refused).arg(maxPendingFiles);
    // Returning here keeps the change signal for calls that really added something.
    if (files.isEmpty())
        return 0;
    pendingFileURLs_.append(files);
    emit pendingFileURLsChanged();
    return files.size();
}

QCoro::Task<void> AppEnvironment::startDictation()
{
    return speech_->startDictation();
}

QCoro::Task<ModelSwitchOutcome> AppEnvironment::switchModel(ModelDescriptor descriptor)
{
    return speech_->switchModel(std::move(descriptor));
}

AppEnvironment::ShortcutTrialRun AppEnvironment::runShortcutTrial(
    std::function<void(const ShortcutTrialResult&)> completion)
{
    // Ids start at 1, which leaves 0 free to mean that nothing is armed.
    const quint64 id = ++lastShortcutTrial_;
    // Set before armShortcutTrial is called, because the coroutine runs at once up to its first
    // suspension and compares this value with its own id. If run 2 begins while run 1 is still
    // starting, this becomes 2, and run 1 resumes, sees 2 != 1 and ends without calling its
    // completion.
    armedShortcutTrial_ = id;
    return { id, armShortcutTrial(id, std::move(completion)) };
}

QCoro::Task<void> AppEnvironment::armShortcutTrial(
    quint64 id, std::function<void(const ShortcutTrialResult&)> completion)
{
    // The environment may be destroyed during the co_await below, so members are reached through
    // self until it has been checked. The id and the completion are held by value in the coroutine
    // and survive the wait.
    const QPointer<AppEnvironment> self(this);
    QCoro::Task<void> starting = startDictation();
    co_await std::move(starting);
    // Cancelled or replaced while dictation started: nobody waits for it.
    if (self && self->armedShortcutTrial_ != id)
        co_return;
    // A destroyed environment and a start that left no coordinator both answer engineNotReady, so
    // this caller is not left waiting.
    if (!self || !self->coordinator()) {
        if (self)
            self->armedShortcutTrial_ = 0;
        completion(ShortcutTrialFailure::engineNotReady);
        co_return;
    }
    coordinator()->setTrialSink([self, id, completion = std::move(completion)](const ShortcutTrialResult& result) {
        // Only the try-out still armed may clear the sink; a late result from a replaced one must
        // not remove its successor's.
        if (self && self->armedShortcutTrial_ == id) {
            self->armedShortcutTrial_ = 0;
            if (self->coordinator())
                self->coordinator()->clearTrialSink();
        }
        // Called last, once the id and the sink are cleared, so a completion that starts another
        // try-out does not have the new one wiped afterwards.
        completion(result);
    });
}

void AppEnvironment::cancelShortcutTrial(quint64 id)
{
    // The test for 0 is needed because armedShortcutTrial_ is also 0 when idle, and the comparison
    // alone would let cancelShortcutTrial(0) through.
    if (id == 0 || armedShortcutTrial_ != id)
        return;
    // A try-out still waiting for dictation to start sees the changed id when it resumes and stops
    // before setting a sink. There may be no coordinator yet in that case, hence the check below.
    armedShortcutTrial_ = 0;
    if (coordinator())
        coordinator()->clearTrialSink();
}
} // namespace mivato
