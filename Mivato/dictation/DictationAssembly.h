#pragma once
// What a dictation starts from, in one piece: the sound cues, the microphone,
// the desktop notices, the shortcut monitor with its paste, the secure-input
// probe, and the coordinator once one is started. The parts are made at
// construction; the coordinator waits for the first dictation start, because
// the floating panel it reports to is built above this layer over the
// microphone made here.
//
//     DictationAssembly dictation({ .preferences = preferences, .appState = state, .history = history, ... });
//     RecordingPanelModel model(dictation.capture().levelProvider(), preferences.store());
//     ...
//     if (DictationCoordinator* coordinator = dictation.startCoordinator(engine, panel))
//         coordinator->setEngine(engine);
//
// Thread rule: GUI thread. The state, the history and whatever the closures
// reach outlive the assembly.
#include "dictation/DictationServices.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "platform/input/TargetApplication.h"
#include "settings/AppPreferences.h"

#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class ASREngine;
class AudioCapture;
class CallAwareSoundEffectPlayer;
class ClipboardPasteDelivery;
class DictationCoordinator;
class EventTapHotkeyMonitor;
class NotificationCenter;
class PasteClipboard;
class PulseClient;
class PulseSoundPlayer;
class RecordingNoticeNotifier;
class SecureInputMonitor;
class SystemSoundEffectPlayer;

struct DictationAssemblyInputs {
    AppPreferences preferences;
    AppState& appState;
    // None: the microphone through PulseAudio.
    std::shared_ptr<AudioCapture> capture = {};
    // Makes the desktop event source of the shortcut monitor; none: the one
    // of the session's backend.
    std::function<std::unique_ptr<HotkeyEventSource>()> hotkeySource = {};
    // Reads the application with the focus from an X11 desktop. Used only
    // with the X11 backend: a Wayland desktop does not tell, and an XWayland
    // window's answer would name the wrong one.
    std::function<std::optional<TargetApplication>()> x11FrontApplication = {};
    // False under a test host: no desktop notices.
    bool notifications = true;
    // Where dictations are recorded; null: no coordinator can be started.
    std::shared_ptr<TranscriptStoring> history = {};
    // The vocabulary step after the clean-up of every dictation.
    std::shared_ptr<const TextPostProcessing> vocabulary = {};
    DictationServices::LanguageHint languageHint = {};
    // Null: no translating dictation.
    std::shared_ptr<TextTranslating> translator = {};
    DictationServices::ReadinessCheck translationReadiness = {};
};

class DictationAssembly {
public:
    explicit DictationAssembly(DictationAssemblyInputs inputs);
    ~DictationAssembly();

    CallAwareSoundEffectPlayer& sounds() const { return *sounds_; }
    AudioCapture& capture() const { return *capture_; }
    SecureInputMonitor& secureInput() const { return *secureInput_; }
    // Both null without desktop notices.
    NotificationCenter* notificationCenter() const { return notificationCenter_.get(); }
    RecordingNoticeNotifier* recordingNotices() const { return recordingNotices_.get(); }
    EventTapHotkeyMonitor& hotkey() const { return *hotkey_; }
    ClipboardPasteDelivery& delivery() const { return *delivery_; }
    const std::shared_ptr<TranscriptStoring>& history() const { return history_; }
    // Which desktop backend watches the shortcuts and pastes.
    DesktopInputBackend inputBackend() const { return inputBackend_; }
    // Posts a desktop notice while the notifier lives; does nothing without one.
    DictationServices::MessageSink noticeSink() const;

    // The coordinator that runs; none before the first start, or when its
    // shortcut could not be watched.
    DictationCoordinator* coordinator() const { return coordinator_.get(); }
    // Builds the coordinator over these parts and `panel`, with `engine`,
    // starts it and keeps it, unless one runs already: that one is answered
    // as it is. None without the history (logged), or when the shortcut
    // cannot be watched (logged and shown).
    DictationCoordinator* startCoordinator(std::shared_ptr<ASREngine> engine, RecordingPanelPresenting& panel);

private:
    AppState* appState_;
    std::shared_ptr<TranscriptStoring> history_;
    DictationServices::LanguageHint languageHint_;
    std::shared_ptr<TextTranslating> translator_;
    DictationServices::ReadinessCheck translationReadiness_;
    std::function<std::optional<TargetApplication>()> frontApplication_;
    DesktopInputBackend inputBackend_ = DesktopInputBackend::x11;
    std::shared_ptr<PulseClient> pulse_;
    std::unique_ptr<PulseSoundPlayer> soundBackend_;
    std::unique_ptr<SystemSoundEffectPlayer> systemSounds_;
    std::unique_ptr<CallAwareSoundEffectPlayer> sounds_;
    std::unique_ptr<PasteClipboard> clipboard_;
    std::unique_ptr<SecureInputMonitor> secureInput_;
    std::shared_ptr<AudioCapture> capture_;
    std::unique_ptr<NotificationCenter> notificationCenter_;
    std::unique_ptr<RecordingNoticeNotifier> recordingNotices_;
    std::unique_ptr<EventTapHotkeyMonitor> hotkey_;
    std::unique_ptr<ClipboardPasteDelivery> delivery_;
    std::shared_ptr<const TextPostProcessing> postProcessor_;
    std::unique_ptr<DictationCoordinator> coordinator_;
};
} // namespace mivato
