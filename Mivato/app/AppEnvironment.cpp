#include "app/AppEnvironment.h"

#include "app/AppStateQueueBridge.h"
#include "app/AppTranslationPreferences.h"
#include "app/TranslationKeyState.h"
#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "calls/CallRecordingAssembly.h"
#include "dictation/AppState.h"
#include "dictation/CallAwareSoundEffectPlayer.h"
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/RecordingNoticeNotifier.h"
#include "dictation/SecureInputMonitor.h"
#include "dictation/SystemSoundEffectPlayer.h"
#include "history/FileTranscriptStore.h"
#include "history/RecordingStore.h"
#include "history/TemporaryMediaStorage.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPAssembly.h"
#include "mcp/MCPCallJournal.h"
#include "mcp/MCPOverflowPruner.h"
#include "mcp/MCPPathHealing.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/PulseSoundPlayer.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "platform/desktop/LoginItemService.h"
#include "platform/desktop/NotificationCenter.h"
#include "platform/x11/X11TargetApplication.h"
#include "queue/CompletionNotifier.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueAdapter.h"
#include "queue/TranscriptionQueueStore.h"
#include "queue/WatchedFolderConsumer.h"
#include "queue/YouTubeLinkAudioSource.h"
#include "settings/PreferenceKey.h"
#include "settings/PreferenceStore.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/engines/EngineFactories.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/SilenceGuardedASREngine.h"
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "text/CompositeTextPostProcessor.h"
#include "text/TextPostProcessor.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyReload.h"
#include "text/vocabulary/VocabularyStore.h"
#include "ui/panel/RecordingPanel.h"
#include "ui/panel/RecordingPanelModel.h"

#include <QCoro/QCoroSignal>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

namespace mivato {
struct DictationStartInFlight {
    bool running = true;
};

namespace {
template <typename Store> std::shared_ptr<Store> tryToMake()
{
    try {
        return std::make_shared<Store>();
    } catch (const std::exception&) {
        // The store's own error is not logged here; the features that need
        // the store report its absence when they are used.
        return nullptr;
    }
}

} // namespace

AppEnvironment::AppEnvironment(AppState& appState, std::shared_ptr<AudioCapture> capture,
    std::shared_ptr<ASREngine> engine, EngineFactory engineFactory, std::shared_ptr<VocabularyStoring> vocabularyStore,
    std::optional<QString> mcpSocketDirectory, AppPreferences preferences, Options options, QObject* parent)
    : QObject(parent)
    , appState_(&appState)
    , preferences_(preferences)
{
    const bool testHost = isTestHost();

    loginItem_ = std::make_unique<LoginItemService>();
    pulse_ = std::make_shared<PulseClient>();
    soundBackend_ = std::make_unique<PulseSoundPlayer>(pulse_);
    systemSounds_ = std::make_unique<SystemSoundEffectPlayer>(preferences_, *soundBackend_);
    // Call recording replaces the answer once it is assembled.
    sounds_ = std::make_unique<CallAwareSoundEffectPlayer>(*systemSounds_, [] { return false; });
    mcpCallJournal_ = std::make_unique<MCPCallJournal>();
    vocabularyPostProcessor_ = std::make_shared<VocabularyPostProcessor>();

    // Probed through the shortcut monitor, whose own grabs (a held shortcut)
    // must not read as another program holding the keyboard.
    secureInput_
        = std::make_unique<SecureInputMonitor>([this] { return hotkey_ && hotkey_->isForeignKeyboardGrabActive(); });

    capture_ = capture ? std::move(capture) : std::make_shared<MicrophoneCapture>(pulse_);
    engine_ = std::move(engine);
    engineFactory_ = engineFactory ? std::move(engineFactory) : EngineFactory(makeDefaultEngine);

    // The engines may reach the network only while a download holds the gate
    // open, and none runs yet at start-up unless one was begun already.
    ModelNetworkGate::closeIfIdle();
    checkSpeechLibrary();

    try {
        storage_.emplace();
    } catch (const std::exception&) {
        storage_.reset();
    }
    if (storage_)
        modelStore_
            = std::make_shared<CompositeModelStore>(*storage_, std::make_shared<ModelHubClient>(options.modelHub),
                options.modelCatalogue.value_or(ModelDescriptor::catalogue()));
    history_ = tryToMake<TranscriptHistory>();

    panelModel_ = std::make_unique<RecordingPanelModel>(capture_->levelProvider(), preferences_.store());
    panel_ = std::make_unique<RecordingPanel>(*panelModel_);
    if (!testHost) {
        notificationCenter_ = std::make_unique<NotificationCenter>();
        recordingNotices_ = std::make_unique<RecordingNoticeNotifier>(notificationCenter_.get());
    }
    panel_->externalNotice
        = [notifier = QPointer<RecordingNoticeNotifier>(recordingNotices_.get())](const QString& text) {
              if (notifier)
                  notifier->deliver(text);
          };

    auto desktop = makeDesktopInputBackends(options.hotkeySource);
    inputBackend_ = desktop.kind;
    hotkey_ = std::make_unique<EventTapHotkeyMonitor>(preferences_.shortcutBindings(), std::move(desktop.hotkeySource));
    // The paste posts its keys through the shortcut monitor, so it is made
    // right after it.
    clipboard_ = std::move(desktop.clipboard);
    delivery_ = std::make_unique<ClipboardPasteDelivery>(*clipboard_, *hotkey_);

    // Place of the software-update controller (not under a test host).

    temporaryMedia_ = tryToMake<TemporaryMediaStorage>();
    if (!testHost) {
        fileTranscriptStore_ = tryToMake<FileTranscriptStore>();
        recordingStore_ = tryToMake<RecordingStore>();
    }
    if (history_)
        historyPruners_.push_back(history_);
    if (fileTranscriptStore_)
        historyPruners_.push_back(fileTranscriptStore_);
    if (recordingStore_)
        historyPruners_.push_back(recordingStore_);
    // Answers cut for an AI client leave their whole text beside the
    // transcripts; it ages out with them.
    if (fileTranscriptStore_)
        historyPruners_.push_back(
            std::make_shared<MCPOverflowPruner>(QFileInfo(fileTranscriptStore_->fileURL()).path()));

    queueStateBridge_ = std::make_unique<AppStateQueueBridge>(*appState_);
    if (!testHost)
        queueStore_ = tryToMake<TranscriptionQueueStore>();
    if (fileTranscriptStore_ && queueStore_ && storage_ && temporaryMedia_) {
        queueTranscriber_ = makeQueueFileTranscriber(*storage_, preferences_);
        linkSource_ = YouTubeLinkAudioSource::make(*temporaryMedia_);
        // One notice per finished batch whatever window is open, so the
        // results section never counts as being looked at.
        completionNotifier_ = std::make_unique<CompletionNotifier>(
            notificationCenter_.get(), [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
            [] { return false; });
        transcriptionQueue_ = std::make_unique<TranscriptionQueue>(*queueTranscriber_, *fileTranscriptStore_,
            *queueStore_, *temporaryMedia_, linkSource_.get(), completionNotifier_.get(), queueStateBridge_.get());
        transcriptionQueue_->launch();
    } else if (!testHost) {
        qCCritical(log::environment).noquote()
            << "transcription queue not assembled: Application Support is unavailable";
    }

    if (vocabularyStore)
        vocabularyStore_ = std::move(vocabularyStore);
    else if (!testHost)
        vocabularyStore_ = tryToMake<VocabularyStore>();
    mcpSocketDirectory_ = mcpSocketDirectory ? std::move(mcpSocketDirectory) : MCPAssemblyInputs::defaultSocketFolder();
    reloadVocabulary();
    buildTranslationServices(options);

    configureQueuePostProcessing();

    MCPAssemblyInputs mcpInputs(preferences_, *mcpCallJournal_);
    mcpInputs.vocabularyStore = vocabularyStore_;
    mcpInputs.onVocabularyChanged = [self = QPointer<AppEnvironment>(this)] {
        if (self)
            self->reloadVocabulary();
    };
    mcpInputs.modelStore = modelStore_;
    mcpInputs.vocabularyNotice = recordingNotices_.get();
    mcpInputs.socketFolder = mcpSocketDirectory_;
    if (options.modelCatalogue)
        mcpInputs.knownModels = *options.modelCatalogue;
    if (options.mcpHelperPath)
        mcpInputs.helperPath = options.mcpHelperPath->toStdString();
    mcpInputs.history = history_;
    mcpInputs.fileTranscripts = fileTranscriptStore_;
    mcpInputs.recordings = recordingStore_;
    if (transcriptionQueue_) {
        transcriptionQueueing_ = std::make_unique<TranscriptionQueueAdapter>(*transcriptionQueue_);
        mcpInputs.transcriptionQueue = transcriptionQueueing_.get();
    }
    mcp_ = MCPAssembly::assemble(std::move(mcpInputs));

    callRecording_ = assembleCallRecording({ .store = recordingStore_.get(),
        .queue = transcriptionQueue_.get(),
        .panel = panel_.get(),
        .isDictating
        = [state = QPointer<AppState>(appState_)] { return !state || state->recordingState() != RecordingState::idle; },
        .preferences = &preferences_,
        .capture = {} });
    if (callRecording_) {
        const QPointer<CallRecordingCoordinator> calls(callRecording_.get());
        sounds_->setIsCallRecording(callRecordingIsActive(calls));
        hotkey_->onCallRecordingToggle = [calls] {
            if (calls)
                calls->toggle();
        };
    }

    folderWatcher_
        = std::make_unique<WatchedFolderConsumer>(preferences_, *queueStateBridge_, transcriptionQueue_.get());
    if (!testHost) {
        connect(&preferences_.store(), &PreferenceStore::changed, this, [this](const QString& key) {
            if (key == QLatin1String(PreferenceKey::watchedFolderPath))
                configureFolderWatcher();
        });
        configureFolderWatcher();
        QCoro::Task<void> pruning = pruneHistory();
        Q_UNUSED(pruning);
        mcp_->updateSocketServer();
        MCPPathHealing::healMCPClientPaths();
    }
}

void AppEnvironment::configureQueuePostProcessing()
{
    if (!transcriptionQueue_)
        return;
    transcriptionQueue_->setPostProcessor(
        std::make_shared<CompositeTextPostProcessor>(QList<std::shared_ptr<const TextPostProcessing>> {
            std::make_shared<TextPostProcessor>(), vocabularyPostProcessor_ }));
    transcriptionQueue_->setDefaultLanguage([self = QPointer<AppEnvironment>(this)]() -> std::optional<QString> {
        if (!self)
            return std::nullopt;
        const std::optional<ASRLanguage> language = self->activeModelLanguage();
        return language ? std::optional<QString>(language->code) : std::nullopt;
    });
}

MCPViewActions AppEnvironment::mcpViewActions() const
{
    return mcp_->viewActions();
}

AppEnvironment::~AppEnvironment() = default;

void AppEnvironment::checkSpeechLibrary()
{
    try {
        SherpaOnnxRecognizer::checkLibraryVersion();
    } catch (const std::exception& error) {
        // The recognisers refuse to load with the same error, so the models
        // of that library are reported not ready instead of crashing later.
        qCCritical(log::environment).noquote()
            << QStringLiteral("speech library check failed: %1").arg(describeError(error));
    }
}

void AppEnvironment::buildTranslationServices(const Options& options)
{
    translationSettings_ = options.translation;
    translation_ = TranslationServices::make(options.translation);
    keyState_ = std::make_unique<TranslationKeyState>(translation_.keyStore);
    keyState_->refresh();
}

std::shared_ptr<ASREngine> AppEnvironment::makeDefaultEngine(
    const ModelDescriptor& descriptor, const ModelStorage& storage)
{
    const ModelFolderLayout layout(storage.baseDirectory());
    return std::make_shared<SilenceGuardedASREngine>(makeASREngine(descriptor, layout));
}

std::shared_ptr<FileTranscribing> AppEnvironment::makeQueueFileTranscriber(
    const ModelStorage& storage, AppPreferences preferences)
{
    auto layout = std::make_shared<const ModelFolderLayout>(storage.baseDirectory());
    auto store = std::make_shared<CompositeModelStore>(storage, std::make_shared<ModelHubClient>());
    return std::make_shared<ActiveModelFileTranscriber>(
        layout, [store] { return store->installedModels(); },
        [preferences] { return preferences.activeModelIdentifier(); },
        [preferences](const QString& identifier) -> std::optional<ASRLanguage> {
            const std::optional<QString> code = preferences.modelLanguage(identifier);
            return code ? std::optional<ASRLanguage>(ASRLanguage { *code }) : std::nullopt;
        });
}

std::optional<ASRLanguage> AppEnvironment::activeModelLanguage() const
{
    if (!modelStore_)
        return std::nullopt;
    const std::optional<ModelDescriptor> model
        = ModelDescriptor::resolve(preferences_.activeModelIdentifier(), modelStore_->installedModels());
    if (!model)
        return std::nullopt;
    const std::optional<QString> code = preferences_.modelLanguage(model->identifier);
    return code ? std::optional<ASRLanguage>(ASRLanguage { *code }) : std::nullopt;
}

void AppEnvironment::reloadVocabulary()
{
    mivato::reloadVocabulary(vocabularyStore_.get(), *vocabularyPostProcessor_);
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
    TranslationSections sections;
    // The settings screens attach here; until a screen exists for a section
    // its builder has nothing to show.
    sections.integrations = [](QWidget*) -> QWidget* { return nullptr; };
    sections.translation = [](QWidget*) -> QWidget* { return nullptr; };

    if (!translation_.api) {
        // Stand-alone screens for test and preview hosts: a client of the same
        // service that holds no key, and actions that change nothing.
        using Transport = NetworkOpenRouterHTTPTransport;
        sections.isPlaceholder = true;
        sections.integrationsActions.api = std::make_shared<NetworkOpenRouterAPI>(translationSettings_.baseURL,
            std::make_shared<Transport>(Transport::Configuration::service()),
            std::make_shared<Transport>(Transport::Configuration::translation()),
            translationSettings_.applicationWebAddress);
        sections.integrationsActions.keyStore = std::make_shared<MemoryAPIKeyStore>();
        sections.integrationsActions.keyChanged = [] {};
        sections.integrationsActions.isStoredKeyRejected = [] { return false; };
        sections.integrationsActions.storedKeyChanged = [] {};
        sections.integrationsActions.keyVerified = [] {};
        sections.translationActions.loadCatalog
            = []() -> QCoro::Task<std::vector<OpenRouterModel>> { co_return std::vector<OpenRouterModel> {}; };
        sections.translationActions.keyPresence
            = []() -> QCoro::Task<StoredAPIKey::State> { co_return StoredAPIKey::State::absent; };
        sections.translationActions.settingsChanged = [] {};
        return sections;
    }

    const std::shared_ptr<KeyRejectionObservingTranslator> rejection = translation_.keyRejectionTranslator;
    const std::shared_ptr<APIKeyStoring> keyStore = translation_.keyStore;
    const std::shared_ptr<OpenRouterModelCatalogStore> catalog = translation_.modelCatalogStore;

    sections.integrationsActions.api = translation_.api;
    sections.integrationsActions.keyStore = keyStore;
    sections.integrationsActions.keyChanged = [] {};
    sections.integrationsActions.isStoredKeyRejected
        = [rejection] { return rejection && rejection->isStoredKeyRejected(); };
    sections.integrationsActions.storedKeyChanged = [self = QPointer<AppEnvironment>(this), rejection] {
        if (rejection)
            rejection->clearStoredKeyRejection();
        if (self)
            self->refreshStoredKeyState();
    };
    sections.integrationsActions.keyVerified = [self = QPointer<AppEnvironment>(this)] {
        if (self && self->recordingNotices_)
            self->recordingNotices_->requestAuthorizationIfNeeded();
    };
    sections.translationActions.loadCatalog = [catalog, keyStore]() -> QCoro::Task<std::vector<OpenRouterModel>> {
        if (!catalog)
            co_return std::vector<OpenRouterModel> {};
        std::optional<QString> key;
        if (keyStore) {
            try {
                QCoro::Task<std::optional<QString>> reading = keyStore->readKey();
                key = co_await std::move(reading);
            } catch (const std::exception& error) {
                qCCritical(log::translation).noquote()
                    << QStringLiteral("model catalog load: OpenRouter key store failed: %1").arg(describeError(error));
            }
        }
        if (key && key->isEmpty())
            key.reset();
        QCoro::Task<std::vector<OpenRouterModel>> listing = catalog->models(key);
        co_return co_await std::move(listing);
    };
    sections.translationActions.keyPresence = [keyStore]() -> QCoro::Task<StoredAPIKey::State> {
        if (!keyStore)
            co_return StoredAPIKey::State::absent;
        QCoro::Task<StoredAPIKey> reading = readStoredAPIKey(*keyStore);
        const StoredAPIKey key = co_await std::move(reading);
        co_return key.state;
    };
    sections.translationActions.settingsChanged = [] {};
    return sections;
}

QList<QUrl> AppEnvironment::takePendingFileURLs()
{
    QList<QUrl> taken;
    taken.swap(pendingFileURLs_);
    if (!taken.isEmpty())
        emit pendingFileURLsChanged();
    return taken;
}

void AppEnvironment::handleOpenedURLs(const QList<QUrl>& urls)
{
    // Any local process may start a second copy as often as it likes, and
    // nothing takes the list before the transcribe screen exists: beyond the
    // cap newcomers are refused, so the files asked for first keep their place.
    QList<QUrl> files;
    qsizetype refused = 0;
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
    if (files.isEmpty())
        return;
    pendingFileURLs_.append(files);
    emit pendingFileURLsChanged();
}

QCoro::Task<void> AppEnvironment::startDictation()
{
    if (coordinator_ && engine_)
        co_return;
    const QPointer<AppEnvironment> self(this);
    if (const std::shared_ptr<DictationStartInFlight> running = startInFlight_) {
        // A second caller (the onboarding try-out while the launch task
        // starts) waits for the start on its way instead of preparing a
        // second engine and a second coordinator.
        while (self && running->running)
            co_await qCoro(this, &AppEnvironment::dictationStartSettled);
        co_return;
    }
    const auto inFlight = std::make_shared<DictationStartInFlight>();
    startInFlight_ = inFlight;
    // Whatever ends the start, the callers waiting for it must resume: a
    // failure that escaped here once left the try-out and every model switch
    // waiting for good.
    std::optional<QString> failure;
    try {
        QCoro::Task<void> starting = runDictationStart();
        co_await std::move(starting);
    } catch (const std::exception& error) {
        failure = describeError(error);
    }
    inFlight->running = false;
    if (!self)
        co_return;
    startInFlight_.reset();
    if (failure) {
        qCCritical(log::environment).noquote() << QStringLiteral("dictation failed to start: %1").arg(*failure);
        appState_->setLastError(Localized::string("Mivato could not start dictation."));
    }
    emit dictationStartSettled();
}

QCoro::Task<void> AppEnvironment::runDictationStart()
{
    if (!modelStore_ || !history_ || !storage_) {
        qCCritical(log::environment).noquote() << "dictation cannot start: model storage or history is unavailable";
        co_return;
    }
    const std::optional<ModelDescriptor> model
        = ModelDescriptor::resolve(preferences_.activeModelIdentifier(), modelStore_->installedModels());
    if (!model) {
        qCDebug(log::environment).noquote() << "dictation not started: no speech model is installed yet";
        // The shortcut still answers: a press says that no model is ready
        // instead of doing nothing.
        if (!coordinator_)
            coordinator_ = makeCoordinator(nullptr);
        co_return;
    }

    const QPointer<AppEnvironment> self(this);
    std::shared_ptr<ASREngine> engine;
    std::optional<QString> failure;
    try {
        engine = engineFactory_(*model, *storage_);
        QCoro::Task<void> preparing = engine->prepare();
        co_await std::move(preparing);
    } catch (const std::exception& error) {
        failure = describeError(error);
    }
    if (!self)
        co_return;
    if (failure) {
        qCCritical(log::environment).noquote() << QStringLiteral("ASR engine failed to prepare: %1").arg(*failure);
        co_return;
    }
    if (engine_) {
        // A model switch built the pipeline meanwhile; its engine stays.
        QCoro::Task<void> unloading = engine->unload();
        co_await std::move(unloading);
        co_return;
    }

    engine_ = engine;
    preferences_.markModelPrepared(model->identifier);
    selectStoredInputDevice();
    capture_->onDeviceChange = [self](const DeviceChangeOutcome& outcome) {
        if (self)
            self->handleDeviceChange(outcome);
    };

    // The coordinator that answered presses before a model was installed
    // takes the engine; otherwise one is made now.
    std::shared_ptr<DictationCoordinator> coordinator = coordinator_ ? coordinator_ : makeCoordinator(engine);
    if (!coordinator)
        co_return;
    coordinator->setEngine(engine);
    secureInput_->onStateChange = [self](const SecureInputState& state) {
        if (self)
            self->handleSecureInputChange(state);
    };
    secureInput_->start();
    coordinator_ = std::move(coordinator);
}

void AppEnvironment::selectStoredInputDevice()
{
    const std::optional<QString> stored = preferences_.inputDeviceUID();
    try {
        capture_->selectDevice(stored);
    } catch (const std::exception& error) {
        // A microphone unplugged since it was chosen must not stop dictation
        // from starting: the choice stays stored for when it comes back, and
        // each recording resolves the microphone of that moment.
        qCWarning(log::environment).noquote()
            << QStringLiteral("stored microphone not selected: %1").arg(describeError(error));
        appState_->setLastError(Localized::string(
            "Your chosen microphone is not connected. Connect it, or choose another one in Settings."));
    }
}

std::shared_ptr<DictationCoordinator> AppEnvironment::makeCoordinator(std::shared_ptr<ASREngine> engine)
{
    if (!history_) {
        qCCritical(log::environment).noquote() << "dictation cannot (re)start: history is unavailable";
        return nullptr;
    }
    if (!dictationPostProcessor_) {
        dictationPostProcessor_
            = std::make_shared<CompositeTextPostProcessor>(QList<std::shared_ptr<const TextPostProcessing>> {
                std::make_shared<TextPostProcessor>(), vocabularyPostProcessor_ });
    }

    const QPointer<AppEnvironment> self(this);
    auto coordinator = std::make_shared<DictationCoordinator>(
        *hotkey_, *capture_, std::move(engine), *delivery_, *dictationPostProcessor_, *history_, *panel_, *appState_,
        *sounds_, [self]() -> std::optional<ASRLanguage> { return self ? self->activeModelLanguage() : std::nullopt; },
        [self](const QString& text) {
            if (self)
                self->showError(text);
        },
        translation_.keyRejectionTranslator,
        [self]() { return self ? self->translationReadiness() : TranslationReadiness::notConfigured(); },
        [self](const QString& text) {
            if (self)
                self->announce(text);
        });

    // A Wayland desktop does not tell which application has the focus, and
    // an XWayland window's answer would name the wrong one.
    if (inputBackend_ != DesktopInputBackend::portal)
        coordinator->setFrontApplicationLookup([] { return X11TargetApplication::focused(); });

    const QPointer<DictationCoordinator> weak(coordinator.get());
    panelModel_->onStop = [weak] {
        if (weak)
            weak->handlePressEnd();
    };
    panelModel_->onCancel = [weak] {
        if (weak && weak->hasSession())
            weak->cancelSession();
    };

    try {
        coordinator->start();
    } catch (const std::exception& error) {
        qCCritical(log::environment).noquote()
            << QStringLiteral("hotkey monitor failed to start: %1").arg(describeError(error));
        // Both failures the monitor reports (no X11 session, or the keys
        // cannot be watched there) come down to this one sentence.
        appState_->setLastError(Localized::string("Mivato can’t listen for your shortcut in this desktop session."));
        return nullptr;
    }
    return coordinator;
}

void AppEnvironment::showError(const QString& text)
{
    appState_->setLastError(text);
}

void AppEnvironment::announce(const QString& text)
{
    if (recordingNotices_)
        recordingNotices_->deliver(text);
}

void AppEnvironment::handleDeviceChange(const DeviceChangeOutcome& outcome)
{
    if (outcome.kind == DeviceChangeOutcome::Kind::failed) {
        appState_->setLastError(outcome.message);
        return;
    }
    const QString name = outcome.deviceName ? *outcome.deviceName : Localized::string("a different microphone");
    panel_->showNotice(Localized::string("Your microphone changed — now recording on %@.", { name }));
}

void AppEnvironment::handleSecureInputChange(const SecureInputState& state)
{
    const std::optional<QString> explanation
        = SecureInputMonitor::explanation(state, preferences_.shortcutBindings().usesOnlyModifierTriggers());
    if (explanation) {
        appState_->setLastError(explanation);
        secureInputExplanation_ = explanation;
        return;
    }
    // Only the sentence this handler put there is taken back; a shortcut,
    // microphone or folder failure shown since then stays.
    if (secureInputExplanation_ && appState_->lastError() == secureInputExplanation_)
        appState_->setLastError(std::nullopt);
    secureInputExplanation_.reset();
}

QCoro::Task<void> AppEnvironment::unloadEngine()
{
    if (const std::shared_ptr<ASREngine> engine = engine_) {
        QCoro::Task<void> unloading = engine->unload();
        co_await std::move(unloading);
    }
    engine_.reset();
}

QCoro::Task<ModelSwitchOutcome> AppEnvironment::switchModel(ModelDescriptor descriptor)
{
    const QPointer<AppEnvironment> self(this);
    if (startInFlight_) {
        // A switch that overlapped a start would leave two engines and two
        // coordinators; it follows the start instead.
        QCoro::Task<void> waiting = startDictation();
        co_await std::move(waiting);
        if (!self)
            co_return ModelSwitchOutcome::prepareFailed(Localized::string("Model storage is unavailable."));
    }
    const QString busyRecording = Localized::string("Mivato can’t switch models while a recording is in progress.");
    if (appState_->recordingState() != RecordingState::idle)
        co_return ModelSwitchOutcome::recordingInProgress(busyRecording);
    if (transcriptionQueue_ && transcriptionQueue_->isBusy())
        co_return ModelSwitchOutcome::queueBusy(
            Localized::string("Mivato can’t switch models while files or links are being transcribed."));
    if (!storage_)
        co_return ModelSwitchOutcome::prepareFailed(Localized::string("Model storage is unavailable."));
    if (coordinator_ && !coordinator_->beginEngineSwap())
        co_return ModelSwitchOutcome::recordingInProgress(busyRecording);

    QCoro::Task<void> unloading = unloadEngine();
    co_await std::move(unloading);
    if (!self)
        co_return ModelSwitchOutcome::prepareFailed({});

    std::shared_ptr<ASREngine> engine;
    std::optional<QString> failure;
    try {
        engine = engineFactory_(descriptor, *storage_);
        QCoro::Task<void> preparing = engine->prepare();
        co_await std::move(preparing);
    } catch (const std::exception& error) {
        failure = describeError(error);
    }
    if (!self)
        co_return ModelSwitchOutcome::prepareFailed({});
    if (failure) {
        qCCritical(log::environment).noquote()
            << QStringLiteral("ASR engine failed to prepare during model switch: %1").arg(*failure);
        if (coordinator_)
            coordinator_->endEngineSwap();
        co_return ModelSwitchOutcome::prepareFailed(
            Localized::string("Mivato could not load %@.", { descriptor.displayName }));
    }

    engine_ = engine;
    preferences_.setActiveModelIdentifier(descriptor.identifier);
    preferences_.markModelPrepared(descriptor.identifier);
    if (coordinator_) {
        coordinator_->setEngine(engine);
        coordinator_->endEngineSwap();
    } else {
        coordinator_ = makeCoordinator(engine);
    }
    co_return ModelSwitchOutcome::switched();
}

QCoro::Task<void> AppEnvironment::runShortcutTrial(std::function<void(const ShortcutTrialResult&)> completion)
{
    const QPointer<AppEnvironment> self(this);
    QCoro::Task<void> starting = startDictation();
    co_await std::move(starting);
    if (!self || !coordinator_) {
        completion(ShortcutTrialFailure::engineNotReady);
        co_return;
    }
    coordinator_->setTrialSink([self, completion = std::move(completion)](const ShortcutTrialResult& result) {
        if (self && self->coordinator_)
            self->coordinator_->clearTrialSink();
        completion(result);
    });
}
} // namespace mivato
