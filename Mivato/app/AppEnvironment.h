#pragma once
// The composition root: builds every long-lived service once, in a fixed
// order, owns them for the life of the process and hands them to one another.
// Window roots and the application reach the services only through it.
//
//     JsonFilePreferenceStore store;
//     AppState state;
//     AppEnvironment environment(state, {}, {}, {}, {}, {}, AppPreferences(store));
//     auto starting = environment.startDictation();   // once onboarding is done
//
// A service whose folder cannot be made is left out and the features that need
// it stay off; nothing is retried. Closures the environment hands out hold it
// through QPointer and do nothing once it is gone.
//
// Thread rule: GUI thread only; every operation and every closure it hands
// out runs there.
#include "app/AppEnvironmentOptions.h"
#include "app/InstanceHandOver.h"
#include "app/ModelSwitchOutcome.h"
#include "app/TranslationSections.h"
#include "dictation/ShortcutTrialResult.h"
#include "mcp/MCPViewActions.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "settings/AppPreferences.h"
#include "speech/engines/ASREngine.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelStorage.h"
#include "text/translation/TranslationReadiness.h"
#include "text/translation/TranslationServices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
class AppState;
class AppStateQueueBridge;
class AudioCapture;
class CallAwareSoundEffectPlayer;
class CallRecordingCoordinator;
class CompletionNotifier;
class ClipboardPasteDelivery;
class CompositeTextPostProcessor;
class DictationCoordinator;
class EventTapHotkeyMonitor;
class FileTranscriptStore;
class HistoryPruning;
class LinkAudioSource;
class LoginItemService;
class MCPAssembly;
class MCPCallJournal;
class ModelStore;
class NotificationCenter;
class PasteClipboard;
class PulseClient;
class PulseSoundPlayer;
class RecordingNoticeNotifier;
class RecordingPanel;
class RecordingPanelModel;
class RecordingStore;
class SecureInputMonitor;
class SystemSoundEffectPlayer;
class TemporaryMediaStorage;
class TranscriptHistory;
class TranscriptionQueue;
class TranscriptionQueueing;
class TranscriptionQueueStoring;
class TranslationKeyState;
class VocabularyPostProcessor;
class VocabularyStoring;
class WatchedFolderConsumer;
struct DeviceChangeOutcome;
struct DictationStartInFlight;
struct SecureInputState;

class AppEnvironment : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QUrl> pendingFileURLs READ pendingFileURLs NOTIFY pendingFileURLsChanged)
public:
    using EngineFactory = std::function<std::shared_ptr<ASREngine>(const ModelDescriptor&, const ModelStorage&)>;
    using Options = AppEnvironmentOptions;

    // The five optional services replace what the environment would make:
    // the microphone, an engine put into `engine()` as it is, the engine
    // factory, the vocabulary store and the MCP socket folder. The store
    // behind `preferences` must outlive the environment. Never fails.
    AppEnvironment(AppState& appState, std::shared_ptr<AudioCapture> capture, std::shared_ptr<ASREngine> engine,
        EngineFactory engineFactory, std::shared_ptr<VocabularyStoring> vocabularyStore,
        std::optional<QString> mcpSocketDirectory, AppPreferences preferences, Options options = {},
        QObject* parent = nullptr);
    ~AppEnvironment() override;

    // The family's engine over the model's folder, guarded against silent results.
    static std::shared_ptr<ASREngine> makeDefaultEngine(const ModelDescriptor& descriptor, const ModelStorage& storage);
    // The transcription queue's one file transcriber: it follows the active
    // model and its language, read from `preferences` at every call.
    static std::shared_ptr<FileTranscribing> makeQueueFileTranscriber(
        const ModelStorage& storage, AppPreferences preferences);

    // Services. Optional ones are null when their folder could not be made or
    // under a test host.
    AppState& appState() const { return *appState_; }
    const AppPreferences& preferences() const { return preferences_; }
    const std::shared_ptr<ModelStore>& modelStore() const { return modelStore_; }
    const std::shared_ptr<TranscriptHistory>& history() const { return history_; }
    LoginItemService& loginItem() const { return *loginItem_; }
    CallAwareSoundEffectPlayer& sounds() const { return *sounds_; }
    const std::vector<std::shared_ptr<HistoryPruning>>& historyPruners() const { return historyPruners_; }
    const std::shared_ptr<FileTranscriptStore>& fileTranscriptStore() const { return fileTranscriptStore_; }
    const std::shared_ptr<RecordingStore>& recordingStore() const { return recordingStore_; }
    const std::shared_ptr<TemporaryMediaStorage>& temporaryMedia() const { return temporaryMedia_; }
    const std::shared_ptr<VocabularyStoring>& vocabularyStore() const { return vocabularyStore_; }
    MCPCallJournal& mcpCallJournal() const { return *mcpCallJournal_; }
    const std::optional<QString>& mcpSocketDirectory() const { return mcpSocketDirectory_; }
    const std::shared_ptr<VocabularyPostProcessor>& vocabularyPostProcessor() const { return vocabularyPostProcessor_; }
    const TranslationServices& translation() const { return translation_; }
    AudioCapture& capture() const { return *capture_; }
    ClipboardPasteDelivery& delivery() const { return *delivery_; }
    RecordingPanel& panel() const { return *panel_; }
    RecordingNoticeNotifier* recordingNotices() const { return recordingNotices_.get(); }
    EventTapHotkeyMonitor& hotkey() const { return *hotkey_; }
    SecureInputMonitor& secureInput() const { return *secureInput_; }
    DictationCoordinator* coordinator() const { return coordinator_.get(); }
    const std::shared_ptr<ASREngine>& engine() const { return engine_; }
    const std::optional<ModelStorage>& storage() const { return storage_; }
    const EngineFactory& engineFactory() const { return engineFactory_; }
    // Null without the file-transcript store, the queue store or the model storage.
    TranscriptionQueue* transcriptionQueue() const { return transcriptionQueue_.get(); }
    // The MCP tool service, its confirmation queue and the socket switch.
    MCPAssembly& mcp() const { return *mcp_; }
    // The MCP screen's actions; each holds what it reaches weakly.
    MCPViewActions mcpViewActions() const;
    // Null without the transcription queue or the recording store.
    CallRecordingCoordinator* callRecording() const { return callRecording_.get(); }
    // The watcher's owner; it watches nothing until configured.
    WatchedFolderConsumer& folderWatcher() const { return *folderWatcher_; }

    // Prepares the active model's engine and builds, wires and starts the
    // dictation coordinator. Does nothing once a coordinator runs; a call made
    // while another start is on its way waits for that one.
    QCoro::Task<void> startDictation();
    // Replaces the dictation engine with the given model's, for the model library.
    QCoro::Task<ModelSwitchOutcome> switchModel(ModelDescriptor descriptor);
    // Recompiles the vocabulary rules from the store into the shared step.
    void reloadVocabulary();
    // The language the active model recognises in; none: detect it.
    std::optional<ASRLanguage> activeModelLanguage() const;
    // Whether a translating dictation may run, answered at once from the key
    // state last read (the keychain notice until the first read ends).
    TranslationReadiness translationReadiness() const;
    // Reads the stored key's state again; called after every key change.
    void refreshStoredKeyState();
    TranslationSections makeTranslationSections();
    // Onboarding's try-out: starts dictation (or waits for the start on its
    // way), then hands the next dictation's result to `completion`, or
    // engineNotReady when no dictation runs.
    QCoro::Task<void> runShortcutTrial(std::function<void(const ShortcutTrialResult&)> completion);

    // How many files may wait at once: one full hand-over.
    static constexpr qsizetype maxPendingFiles = InstanceHandOver::maxFiles;
    // Files handed to the application, waiting for the transcribe screen.
    const QList<QUrl>& pendingFileURLs() const { return pendingFileURLs_; }
    // Empties the list and answers what it held.
    QList<QUrl> takePendingFileURLs();
    // Appends the file locations among `urls`, in order, in one change, up
    // to `maxPendingFiles` waiting; the rest is refused with a log line.
    void handleOpenedURLs(const QList<QUrl>& urls);

    // Runtime hooks (AppEnvironmentHooks.cpp), called by the settings screens
    // and the shortcut recorder.
    // Starts one pruning pass over the stores by the stored retention. Nobody
    // needs to wait; the task ends with the pass.
    QCoro::Task<void> pruneHistory();
    // Watches the stored "watchedFolderPath" again (none: watches nothing).
    void configureFolderWatcher();
    // Stores the microphone choice (none: the system default) and switches to
    // it. A failed switch is thrown; the stored choice stays.
    void selectInputDevice(const std::optional<QString>& uid);
    // Hands the shortcut monitor the stored bindings and selects the stored
    // microphone again (a failure there is dropped).
    void hotkeysChanged();
    // True while the shortcut recorder listens: no global shortcut fires, and
    // a safety net restores them after `shortcutRecordingSafetyInterval` in
    // case the recorder never reports the end.
    void setShortcutRecording(bool recording);
    void setShortcutRecordingSafetyInterval(std::chrono::milliseconds interval);

signals:
    void pendingFileURLsChanged();
    // A dictation start ended, whatever its result; the waiting callers resume.
    void dictationStartSettled();

private:
    void buildTranslationServices(const Options& options);
    void checkSpeechLibrary();
    void configureQueuePostProcessing();
    QCoro::Task<void> runDictationStart();
    QCoro::Task<void> unloadEngine();
    // Builds, wires and starts a coordinator; null when it cannot run.
    std::shared_ptr<DictationCoordinator> makeCoordinator(std::shared_ptr<ASREngine> engine);
    // Selects the stored microphone; a failure is logged and shown, never thrown.
    void selectStoredInputDevice();
    void showError(const QString& text);
    void announce(const QString& text);
    void handleDeviceChange(const DeviceChangeOutcome& outcome);
    void handleSecureInputChange(const SecureInputState& state);

    AppState* appState_;
    AppPreferences preferences_;
    std::unique_ptr<LoginItemService> loginItem_;
    std::shared_ptr<PulseClient> pulse_;
    std::unique_ptr<PulseSoundPlayer> soundBackend_;
    std::unique_ptr<SystemSoundEffectPlayer> systemSounds_;
    std::unique_ptr<CallAwareSoundEffectPlayer> sounds_;
    std::vector<std::shared_ptr<HistoryPruning>> historyPruners_;
    std::unique_ptr<MCPCallJournal> mcpCallJournal_;
    std::shared_ptr<VocabularyPostProcessor> vocabularyPostProcessor_;
    QList<QUrl> pendingFileURLs_;
    DesktopInputBackend inputBackend_ = DesktopInputBackend::x11;
    std::unique_ptr<PasteClipboard> clipboard_;
    std::unique_ptr<SecureInputMonitor> secureInput_;
    std::shared_ptr<AudioCapture> capture_;
    std::shared_ptr<ASREngine> engine_;
    EngineFactory engineFactory_;
    std::optional<ModelStorage> storage_;
    std::shared_ptr<ModelStore> modelStore_;
    std::shared_ptr<TranscriptHistory> history_;
    std::unique_ptr<RecordingPanelModel> panelModel_;
    std::unique_ptr<RecordingPanel> panel_;
    std::unique_ptr<NotificationCenter> notificationCenter_;
    std::unique_ptr<RecordingNoticeNotifier> recordingNotices_;
    std::unique_ptr<EventTapHotkeyMonitor> hotkey_;
    std::unique_ptr<ClipboardPasteDelivery> delivery_;
    std::shared_ptr<TemporaryMediaStorage> temporaryMedia_;
    std::shared_ptr<FileTranscriptStore> fileTranscriptStore_;
    std::shared_ptr<RecordingStore> recordingStore_;
    std::shared_ptr<VocabularyStoring> vocabularyStore_;
    std::optional<QString> mcpSocketDirectory_;
    TranslationServices::Settings translationSettings_;
    TranslationServices translation_;
    std::unique_ptr<TranslationKeyState> keyState_;
    std::shared_ptr<CompositeTextPostProcessor> dictationPostProcessor_;
    std::shared_ptr<DictationCoordinator> coordinator_;
    // The explanation the secure-input handler last put into lastError.
    std::optional<QString> secureInputExplanation_;
    // The start on its way, which later callers wait for.
    std::shared_ptr<DictationStartInFlight> startInFlight_;
    // Present only while the shortcut recorder listens.
    QPointer<QTimer> shortcutRecordingSafetyTimer_;
    std::chrono::milliseconds shortcutRecordingSafetyInterval_ { std::chrono::seconds(120) };
    // Declared after the stores they use, so they go first.
    std::unique_ptr<AppStateQueueBridge> queueStateBridge_;
    std::shared_ptr<TranscriptionQueueStoring> queueStore_;
    std::shared_ptr<FileTranscribing> queueTranscriber_;
    std::unique_ptr<LinkAudioSource> linkSource_;
    std::unique_ptr<CompletionNotifier> completionNotifier_;
    std::unique_ptr<TranscriptionQueue> transcriptionQueue_;
    std::unique_ptr<TranscriptionQueueing> transcriptionQueueing_; // the queue as the MCP tools see it
    std::unique_ptr<MCPAssembly> mcp_;
    std::unique_ptr<CallRecordingCoordinator> callRecording_;
    std::unique_ptr<WatchedFolderConsumer> folderWatcher_;
};
} // namespace mivato
