#pragma once
// What the dictation coordinator works with: the collaborators it is given
// once and keeps for its life. The engine is not among them; it is handed over
// apart and replaced when the model changes. The closures and the translator
// may be left out: no language hint, no notice, no translating dictation.
//
//     DictationCoordinator coordinator(
//         DictationServices { hotkey, capture, delivery, postProcessor, history, panel, state, sounds, notify },
//         engine);
//
// The collaborators given by reference must outlive the coordinator (the
// composition root owns them for the process).
#include "base/ASRLanguage.h"
#include "text/translation/TranslationReadiness.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class AppState;
class AudioCapture;
class HotkeyMonitor;
class RecordingPanelPresenting;
class SoundEffectPlaying;
class TextDelivery;
class TextPostProcessing;
class TextTranslating;
class TranscriptStoring;

struct DictationServices {
    using LanguageHint = std::function<std::optional<ASRLanguage>()>;
    using MessageSink = std::function<void(const QString&)>;
    using ReadinessCheck = std::function<TranslationReadiness()>;

    HotkeyMonitor& hotkey;
    AudioCapture& capture;
    TextDelivery& delivery;
    const TextPostProcessing& postProcessor;
    TranscriptStoring& history;
    RecordingPanelPresenting& panel;
    AppState& appState;
    SoundEffectPlaying& sounds;
    // Shows a failure to the user.
    MessageSink notify = {};
    // The language to recognise in; none, or no hint: detect it.
    LanguageHint languageHint = {};
    // Null: no translating dictation.
    std::shared_ptr<TextTranslating> translator = {};
    // Answers at once, inside the key event; none: translation is not configured.
    ReadinessCheck translationReadiness = {};
    // Posts a user notification.
    MessageSink announce = {};
};
} // namespace mivato
