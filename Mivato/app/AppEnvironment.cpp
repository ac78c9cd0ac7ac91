#include "app/AppEnvironment.h"

#include "app/AppTranslationPreferences.h"
#include "app/TranslationKeyState.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "dictation/CallAwareSoundEffectPlayer.h"
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/RecordingNoticeNotifier.h"
#include "dictation/SecureInputMonitor.h"
#include "dictation/SystemSoundEffectPlayer.h"
#include "history/FileTranscriptStore.h"
#include "history/RecordingStore.h"
#include "history/TemporaryMediaStorage.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPCallJournal.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/PulseSoundPlayer.h"
#include "platform/desktop/NotificationCenter.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11KeyboardGrabProbe.h"
#include "services/LoginItemService.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/engines/EngineFactories.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/SilenceGuardedASREngine.h"
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyReload.h"
#include "text/vocabulary/VocabularyStore.h"
#include "ui/panel/RecordingPanel.h"
#include "ui/panel/RecordingPanelModel.h"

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

QString describe(const std::exception& error)
{
    if (const auto* described = dynamic_cast<const Error*>(&error))
        return described->localizedDescription();
    return QString::fromUtf8(error.what());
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

    grabProbe_ = std::make_unique<X11KeyboardGrabProbe>();
    secureInput_
        = std::make_unique<SecureInputMonitor>([probe = grabProbe_.get()] { return probe->isForeignGrabActive(); });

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
        modelStore_ = std::make_shared<CompositeModelStore>(*storage_, std::make_shared<ModelHubClient>());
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

    hotkey_ = std::make_unique<EventTapHotkeyMonitor>(preferences_.shortcutBindings(),
        options.hotkeySource ? options.hotkeySource() : std::make_unique<X11HotkeySource>());
    // The paste posts its keys through the shortcut monitor, so it is made
    // right after it.
    clipboard_ = std::make_unique<X11Clipboard>();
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

    // Place of the transcription queue: its store (not under a test host),
    // the queue file transcriber (makeQueueFileTranscriber), the video-link
    // source, the completion notifier, and the queue itself when the
    // file-transcript store, the queue store and the model storage all exist.

    if (vocabularyStore)
        vocabularyStore_ = std::move(vocabularyStore);
    else if (!testHost)
        vocabularyStore_ = tryToMake<VocabularyStore>();
    mcpSocketDirectory_ = std::move(mcpSocketDirectory);
    // Place of the default MCP socket folder when none was given.
    reloadVocabulary();
    buildTranslationServices(options);

    // Place of the queue's post-processing chain and language
    // (configureQueuePostProcessing), then of the MCP tool service and the
    // call-recording assembly.

    // Place of the starts after building (not under a test host): the
    // watched folder, retention pruning, the MCP socket server by its switch
    // and the repair of the bridge's path in MCP client configurations.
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
            << QStringLiteral("speech library check failed: %1").arg(describe(error));
    }
}

void AppEnvironment::buildTranslationServices(const Options& options)
{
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
    return {};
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
    QList<QUrl> files;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            files.append(url);
    if (files.isEmpty())
        return;
    pendingFileURLs_.append(files);
    emit pendingFileURLsChanged();
}

QCoro::Task<void> AppEnvironment::startDictation()
{
    co_return;
}

QCoro::Task<ModelSwitchOutcome> AppEnvironment::switchModel(ModelDescriptor descriptor)
{
    (void)descriptor;
    co_return ModelSwitchOutcome::prepareFailed({});
}
} // namespace mivato
