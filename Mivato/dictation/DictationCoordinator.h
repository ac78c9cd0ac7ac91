#pragma once
// Carries one dictation from the shortcut press to the pasted text and its
// history record: admits or refuses the press, starts the microphone, shows
// the panel and plays the cues, then transcribes, cleans up, translates for
// the translating shortcut, records, pastes and records how the paste went.
// It also feeds the onboarding's shortcut try-out and refuses dictations while
// the composition root swaps the speech engine.
//
//     DictationCoordinator coordinator(services, engine);
//     coordinator.start();                  // installs the hotkey handlers; HotkeyMonitorError
//     ...
//     auto stopping = coordinator.finishSession();   // the menu's Stop Recording
//     co_await stopping;
//
// Every step that resumes after waiting first checks that its session is still
// the active one and otherwise drops its result without a word; a cancelled
// dictation leaves no record and pastes nothing. Handlers, tasks and the
// audio-flowing callback hold the coordinator through a QPointer, so one that
// has been destroyed or replaced does nothing.
//
// Thread rule: GUI thread only. The collaborators given by reference must
// outlive the coordinator (the composition root owns them for the process).
#include "base/ASRLanguage.h"
#include "dictation/DictationServices.h"
#include "dictation/ShortcutTrialResult.h"
#include "dictation/TextDelivery.h"
#include "platform/input/TargetApplication.h"
#include "settings/ShortcutAction.h"
#include "text/translation/TranslationReadiness.h"
#include "text/translation/TranslationSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
class ASREngine;

class DictationCoordinator : public QObject {
    Q_OBJECT
public:
    using LanguageHint = DictationServices::LanguageHint;
    using MessageSink = DictationServices::MessageSink;
    using ReadinessCheck = DictationServices::ReadinessCheck;
    using TrialSink = std::function<void(const ShortcutTrialResult&)>;
    using FrontApplicationLookup = std::function<std::optional<TargetApplication>()>;

    // `engine` may be null until a model is ready; a press then says so.
    DictationCoordinator(DictationServices services, std::shared_ptr<ASREngine> engine, QObject* parent = nullptr);
    ~DictationCoordinator() override;

    // Installs the press, release and cancel handlers on the hotkey monitor
    // (replacing any installed ones) and starts it; throws HotkeyMonitorError.
    void start();

    // The monitor's onPressStart: admits or refuses, synchronously. When
    // admitted the session has begun and the capture start is scheduled.
    bool handlePressStart(ShortcutAction action);
    // The monitor's onPressEnd and the panel's Stop: schedules finishSession().
    void handlePressEnd();
    // The monitor's onCancel: schedules cancelSession().
    void handleCancel();
    // The monitor's onReleasePending: a push-to-talk release waits for its
    // check. The samples so far are recognised at once, the capture running
    // on, so that a confirmed release finds its text under way.
    void handleReleasePending();
    // The monitor's onReleaseWithdrawn: the key came back within the check;
    // that recognition is dropped unseen and the recording goes on.
    void handleReleaseWithdrawn();

    // Ends the active session and carries it to its end; a second call while
    // one runs does nothing. Awaited by the menu's Stop Recording.
    QCoro::Task<void> finishSession();
    // Stops the capture without keeping samples and resets; the panel's
    // Cancel does the same.
    void cancelSession();

    // Refused (false, logged) while a session exists.
    bool beginEngineSwap();
    // After any swap, successful or failed.
    void endEngineSwap();
    bool isSwappingEngine() const { return isSwappingEngine_; }
    // Read at each transcription, so a new engine serves the next one.
    void setEngine(std::shared_ptr<ASREngine> engine);
    const std::shared_ptr<ASREngine>& engine() const { return engine_; }

    // The onboarding try-out's receiver; while set, a dictation is handed to
    // it instead of being translated, recorded and pasted.
    void setTrialSink(TrialSink sink);
    void clearTrialSink();
    bool hasTrialSink() const { return static_cast<bool>(trialSink_); }

    // Where the front application is read at a press; X11 by default.
    void setFrontApplicationLookup(FrontApplicationLookup lookup);

    bool hasSession() const { return activeSession_.has_value(); }
    bool isFinishing() const { return activeSession_ && finishingSession_ == activeSession_; }

    // The texts this coordinator shows, in the interface language in force.
    static std::optional<QString> deliveryNotice(TextDeliveryResult result);
    static QString deviceSubstitutedNotice(const std::optional<QString>& deviceName);
    static std::optional<QString> translationSetupNotice(const TranslationReadiness& readiness);

private:
    struct Steps;
    friend struct Steps;
    struct EarlyRecognition;

    bool admitPress(ShortcutAction action);
    std::int64_t beginSession(ShortcutAction action);
    bool isCurrent(std::int64_t token) const { return activeSession_ && *activeSession_ == token; }
    void resetSession();
    std::unique_ptr<EarlyRecognition> takeEarlyRecognition(std::int64_t token);
    std::optional<ASRLanguage> language() const;
    void fail(ShortcutTrialFailure failure, const char* message);

    DictationServices services_;
    std::shared_ptr<ASREngine> engine_;
    FrontApplicationLookup frontApplication_;

    std::optional<TranslationSettings> sessionTranslationSettings_;
    std::int64_t sessionToken_ = 0;
    std::optional<std::int64_t> activeSession_;
    std::optional<ShortcutAction> sessionAction_;
    std::optional<std::int64_t> finishingSession_;
    bool isSwappingEngine_ = false;
    std::optional<TargetApplication> targetApplication_;
    TrialSink trialSink_;
    // The recognition begun at a push-to-talk release, until its check ends.
    std::unique_ptr<EarlyRecognition> earlyRecognition_;
};
} // namespace mivato
