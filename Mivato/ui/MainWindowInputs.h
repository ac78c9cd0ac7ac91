#pragma once
// Everything the main window hands its screens, in one value: the stores,
// services and actions the composition root owns. The application fills it
// when it opens the main window; screens receive what they need from it and
// never see the composition root. An absent service means the composition
// root could not build it (a missing folder, a test host): the screen that
// gets it decides what to show.
//
//     MainWindowInputs inputs;
//     inputs.modelStore = environment.modelStore();
//     auto* frame = new MainWindowView(std::move(inputs), MainWindowSections::standIns());
//
// GUI thread only: every action runs there.
#include "calls/CallRecordingCoordinator.h"
#include "dictation/AppState.h"
#include "mcp/MCPViewActions.h"
#include "platform/audio/AudioCapture.h"
#include "platform/audio/AudioInputDevice.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "platform/desktop/LoginItemService.h"
#include "queue/TranscriptionQueue.h"
#include "settings/PreferenceStore.h"
#include "settings/UpdateChecking.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelSwitchOutcome.h"
#include "text/translation/TranslationSections.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
class FileTranscriptStoring;
class ModelStore;
class SoundEffectPlaying;
class VocabularyStoring;

struct MainWindowInputs {
    // The installed-model store; null without the model folder.
    std::shared_ptr<ModelStore> modelStore;
    // The built-in models as the composition root knows them (a test pins
    // them to its own files).
    QList<ModelDescriptor> modelCatalogue = ModelDescriptor::catalogue();
    // The vocabulary file's store; null when it was not built.
    std::shared_ptr<VocabularyStoring> vocabularyStore;
    // Recompiles the vocabulary rules from the store after an edit.
    std::function<void()> onVocabularyChanged;
    // The transcription queue; null without the data folder.
    QPointer<TranscriptionQueue> transcriptionQueue;
    // The call-recording coordinator; null when call recording was not set
    // up (the recordings section then shows its unavailable notice).
    QPointer<CallRecordingCoordinator> callRecordingCoordinator;
    // The store of file transcripts; null without the data folder.
    std::shared_ptr<FileTranscriptStoring> transcriptStore;
    // The MCP screen's actions, made afresh for each screen.
    std::function<MCPViewActions()> mcpViewActions;
    // The integrations and translation screens' actions and builders.
    TranslationSections translationSections;
    // Binds the global shortcuts to the stored ones again.
    std::function<void()> onHotkeyChanged;
    // True while the shortcut recorder listens (the global shortcuts rest,
    // behind a safety timer); false restores them.
    std::function<void(bool recording)> onRecordingShortcutChanged;
    // Watches the stored "watchedFolderPath" again.
    std::function<void()> onWatchedFolderChanged;
    // The input devices now; empty when the list cannot be read.
    std::function<std::vector<AudioInputDevice>()> availableDevices;
    // The capture's device, else the listed device of its selected UID.
    std::function<std::optional<AudioInputDevice>()> currentDevice;
    // Stores "inputDeviceUID" (none: the system default) and switches the
    // capture to it; throws AudioCaptureError when the switch fails.
    std::function<void(const std::optional<QString>& uid)> selectDevice;
    // Switches the dictation engine to the model (the models library).
    std::function<QCoro::Task<ModelSwitchOutcome>(ModelDescriptor)> switchModel;
    // True unless the dictation is idle.
    std::function<bool()> isRecording;
    // Whether the model was prepared once ("preparedModelIdentifiers").
    std::function<bool(const ModelDescriptor&)> hasPreparedModel;
    // The capture, whose `deviceListChanges` signal brings every fresh device
    // list; null when there is none.
    QPointer<AudioCapture> deviceListChanges;
    // The software-update controller; answers null under a test host.
    std::function<UpdateChecking*()> updates;
    // The login-item service; null when there is none.
    LoginItemControlling* loginItem = nullptr;
    // The cue-sound player that keeps quiet during a call; null when none.
    SoundEffectPlaying* sounds = nullptr;
    // Prunes the stores by the stored "historyRetention".
    std::function<void()> onHistoryRetentionChanged;
    // The files waiting for the transcribe screen, as they are now.
    std::function<QList<QUrl>()> pendingFileURLs;
    // Empties the waiting list and answers what it held; the transcribe
    // screen calls it once it has taken the files.
    std::function<QList<QUrl>()> onPendingFileURLsConsumed;

    // Beyond the composition root's services:
    // The session's shortcut backend (the shortcuts section explains what
    // the desktop portal cannot do).
    DesktopInputBackend inputBackend = DesktopInputBackend::x11;
    // The user's preference domain: the screens' starting values, and the
    // interface language the frame follows. Must outlive the frame.
    PreferenceStore* preferences = nullptr;
    // The app-wide state: its last failure text shows as the frame's banner,
    // whose close button clears it. None: no banner.
    QPointer<AppState> appState;
    // The version as About and Support show it, "1.0.0 (0)".
    QString versionText;
    // The software-update feed's host, named on About.
    QString updateFeedHost;
};
} // namespace mivato
