#pragma once
// The composition root: builds every long-lived service once, in a fixed
// order, owns them for the life of the process and hands them to one another.
// Most come in assemblies of their layer (history, dictation, the speech
// engine, the transcription queue, MCP, call recording); what joins them, the
// panel, vocabulary and translation, is made here. Window roots and the
// application reach the services only through it.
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
#include "dictation/ActiveSpeechEngine.h"
#include "dictation/DictationAssembly.h"
#include "dictation/ShortcutTrialResult.h"
#include "history/HistoryAssembly.h"
#include "mcp/MCPViewActions.h"
#include "queue/TranscriptionQueueAssembly.h"
#include "settings/AppPreferences.h"
#include "settings/InterfaceLanguageSource.h"
#include "speech/engines/ASREngine.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelStorage.h"
#include "speech/models/ModelSwitchOutcome.h"
#include "text/translation/TranslationReadiness.h"
#include "text/translation/TranslationSections.h"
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
class ClipboardPasteDelivery;
class DictationCoordinator;
class EventTapHotkeyMonitor;
class FileTranscriptStore;
class HistoryPruning;
class LoginItemService;
class MCPAssembly;
class MCPCallJournal;
class ModelStore;
class RecordingNoticeNotifier;
class RecordingPanel;
class RecordingPanelModel;
class RecordingStore;
class SecureInputMonitor;
class TemporaryMediaStorage;
class TranscriptHistory;
class TranscriptionQueue;
class TranslationKeyState;
class VocabularyPostProcessor;
class VocabularyReloader;
class VocabularyStoring;
class WatchedFolderConsumer;

class AppEnvironment : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QUrl> pendingFileURLs READ pendingFileURLs NOTIFY pendingFileURLsChanged)
public:
    using EngineFactory = ActiveSpeechEngine::EngineFactory;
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
    const std::shared_ptr<ModelStore>& modelStore() const { return speech_->modelStore(); }
    // The models the library and onboarding offer (the options' catalogue, else the built-in one).
    const QList<ModelDescriptor>& modelCatalogue() const { return modelCatalogue_; }
    const std::shared_ptr<TranscriptHistory>& history() const { return history_->history(); }
    LoginItemService& loginItem() const { return *loginItem_; }
    CallAwareSoundEffectPlayer& sounds() const { return dictation_->sounds(); }
    const std::vector<std::shared_ptr<HistoryPruning>>& historyPruners() const { return history_->pruners(); }
    const std::shared_ptr<FileTranscriptStore>& fileTranscriptStore() const { return history_->fileTranscriptStore(); }
    const std::shared_ptr<RecordingStore>& recordingStore() const { return history_->recordingStore(); }
    const std::shared_ptr<TemporaryMediaStorage>& temporaryMedia() const { return history_->temporaryMedia(); }
    const std::shared_ptr<VocabularyStoring>& vocabularyStore() const { return vocabularyStore_; }
    MCPCallJournal& mcpCallJournal() const { return *mcpCallJournal_; }
    const std::optional<QString>& mcpSocketDirectory() const { return mcpSocketDirectory_; }
    const std::shared_ptr<VocabularyPostProcessor>& vocabularyPostProcessor() const { return vocabularyPostProcessor_; }
    const TranslationServices& translation() const { return translation_; }
    AudioCapture& capture() const { return dictation_->capture(); }
    ClipboardPasteDelivery& delivery() const { return dictation_->delivery(); }
    RecordingPanel& panel() const { return *panel_; }
    RecordingNoticeNotifier* recordingNotices() const { return dictation_->recordingNotices(); }
    EventTapHotkeyMonitor& hotkey() const { return dictation_->hotkey(); }
    SecureInputMonitor& secureInput() const { return dictation_->secureInput(); }
    // The session's shortcut and paste backend (the shortcuts section explains the portal's limits).
    DesktopInputBackend inputBackend() const { return dictation_->inputBackend(); }
    DictationCoordinator* coordinator() const { return dictation_->coordinator(); }
    const std::shared_ptr<ASREngine>& engine() const { return speech_->engine(); }
    const std::optional<ModelStorage>& storage() const { return speech_->storage(); }
    const EngineFactory& engineFactory() const { return speech_->engineFactory(); }
    // Null without the file-transcript store, the queue store or the model storage.
    TranscriptionQueue* transcriptionQueue() const { return queue_->queue(); }
    // The MCP tool service, its confirmation queue and the socket switch.
    MCPAssembly& mcp() const { return *mcp_; }
    // The MCP screen's actions; each holds what it reaches weakly.
    MCPViewActions mcpViewActions() const;
    // Null without the transcription queue or the recording store.
    CallRecordingCoordinator* callRecording() const { return callRecording_.get(); }
    // The watcher's owner; it watches nothing until configured.
    WatchedFolderConsumer& folderWatcher() const { return queue_->folderWatcher(); }

    // Prepares the active model's engine and builds, wires and starts the
    // dictation coordinator. Does nothing once a coordinator runs; a call made
    // while another start is on its way waits for that one.
    QCoro::Task<void> startDictation();
    // Replaces the dictation engine with the given model's, for the model library.
    QCoro::Task<ModelSwitchOutcome> switchModel(ModelDescriptor descriptor);
    // Recompiles the vocabulary rules from the store into the shared step,
    // off the GUI thread; returns at once.
    void reloadVocabulary();
    // Returns once every store's queued writes are on disk and the last
    // vocabulary reload is in force; quitting calls it.
    void flushStores();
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
    // engineNotReady when no dictation runs. A later call replaces an earlier
    // try-out. The id comes back at once, for cancelShortcutTrial.
    struct ShortcutTrialRun {
        quint64 id;
        QCoro::Task<void> arming;
    };
    ShortcutTrialRun runShortcutTrial(std::function<void(const ShortcutTrialResult&)> completion);
    // Disarms the try-out with this id, still starting or waiting for its
    // dictation, so the next dictation is pasted and saved as usual; a
    // try-out that has answered or was replaced is left alone.
    void cancelShortcutTrial(quint64 id);

    // How many files may wait at once: one full hand-over.
    static constexpr qsizetype maxPendingFiles = InstanceHandOver::maxFiles;
    // Files handed to the application, waiting for the transcribe screen.
    const QList<QUrl>& pendingFileURLs() const { return pendingFileURLs_; }
    // Empties the list and answers what it held.
    QList<QUrl> takePendingFileURLs();
    // Appends the file locations among `urls`, in order, in one change, up
    // to `maxPendingFiles` waiting; the rest is refused with a log line.
    // Answers how many were taken.
    qsizetype handleOpenedURLs(const QList<QUrl>& urls);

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
    QCoro::Task<void> armShortcutTrial(quint64 id, std::function<void(const ShortcutTrialResult&)> completion);
    // The steps of the constructor, in its order.
    void buildTranslationServices(const Options& options);
    void buildDictation(std::shared_ptr<AudioCapture> capture, const Options& options, bool testHost);
    void buildPanel();
    void buildSpeechEngine(std::shared_ptr<ASREngine> engine, EngineFactory engineFactory, const Options& options);
    void buildTranscriptionQueue(bool testHost);
    void buildVocabulary(
        std::shared_ptr<VocabularyStoring> vocabularyStore, std::optional<QString> mcpSocketDirectory, bool testHost);
    void buildMCP(const Options& options);
    void buildCallRecording();
    // Outside a test host: the watched folder, a retention pass, the MCP socket.
    void launch();

    AppState* appState_;
    AppPreferences preferences_;
    // Every text, made on the GUI thread or off it, follows the stored choice
    // for as long as the services that make texts live.
    std::unique_ptr<InterfaceLanguageSource> interfaceLanguage_;
    QList<ModelDescriptor> modelCatalogue_;
    std::unique_ptr<LoginItemService> loginItem_;
    std::unique_ptr<MCPCallJournal> mcpCallJournal_;
    std::shared_ptr<VocabularyPostProcessor> vocabularyPostProcessor_;
    QList<QUrl> pendingFileURLs_;
    quint64 lastShortcutTrial_ = 0;
    // The try-out whose receiver is (or is about to be) armed; 0: none.
    quint64 armedShortcutTrial_ = 0;
    std::shared_ptr<VocabularyStoring> vocabularyStore_;
    std::shared_ptr<VocabularyReloader> vocabularyReloader_;
    std::optional<QString> mcpSocketDirectory_;
    TranslationServices::Settings translationSettings_;
    TranslationServices translation_;
    std::unique_ptr<TranslationKeyState> keyState_;
    std::unique_ptr<HistoryAssembly> history_;
    // Declared before the dictation parts it reads and the coordinator that
    // reports to it, so it goes after them.
    std::unique_ptr<RecordingPanelModel> panelModel_;
    std::unique_ptr<RecordingPanel> panel_;
    std::unique_ptr<DictationAssembly> dictation_;
    std::unique_ptr<ActiveSpeechEngine> speech_;
    // Present only while the shortcut recorder listens.
    QPointer<QTimer> shortcutRecordingSafetyTimer_;
    std::chrono::milliseconds shortcutRecordingSafetyInterval_ { std::chrono::seconds(120) };
    // Declared after the stores they use, so they go first.
    std::unique_ptr<AppStateQueueBridge> queueStateBridge_;
    std::unique_ptr<TranscriptionQueueAssembly> queue_;
    std::unique_ptr<MCPAssembly> mcp_;
    std::unique_ptr<CallRecordingCoordinator> callRecording_;
};
} // namespace mivato
