#include "dictation/DictationAssembly.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "dictation/AppState.h"
#include "dictation/CallAwareSoundEffectPlayer.h"
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/RecordingNoticeNotifier.h"
#include "dictation/SecureInputMonitor.h"
#include "dictation/SystemSoundEffectPlayer.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/PulseSoundPlayer.h"
#include "platform/desktop/NotificationCenter.h"
#include "text/CompositeTextPostProcessor.h"
#include "text/TextPostProcessor.h"

#include <QPointer>

namespace mivato {
DictationAssembly::DictationAssembly(DictationAssemblyInputs inputs)
    : appState_(&inputs.appState)
    , history_(std::move(inputs.history))
    , languageHint_(std::move(inputs.languageHint))
    , translator_(std::move(inputs.translator))
    , translationReadiness_(std::move(inputs.translationReadiness))
    , frontApplication_(std::move(inputs.x11FrontApplication))
{
    pulse_ = std::make_shared<PulseClient>();
    soundBackend_ = std::make_unique<PulseSoundPlayer>(pulse_);
    systemSounds_ = std::make_unique<SystemSoundEffectPlayer>(inputs.preferences, *soundBackend_);
    // Call recording replaces the answer once it is assembled.
    sounds_ = std::make_unique<CallAwareSoundEffectPlayer>(*systemSounds_, [] { return false; });

    // Probed through the shortcut monitor, whose own grabs (a held shortcut)
    // must not read as another program holding the keyboard.
    secureInput_
        = std::make_unique<SecureInputMonitor>([this] { return hotkey_ && hotkey_->isForeignKeyboardGrabActive(); });
    capture_ = inputs.capture ? std::move(inputs.capture) : std::make_shared<MicrophoneCapture>(pulse_);
    if (inputs.notifications) {
        notificationCenter_ = std::make_unique<NotificationCenter>();
        recordingNotices_ = std::make_unique<RecordingNoticeNotifier>(notificationCenter_.get());
    }

    auto desktop = makeDesktopInputBackends(inputs.hotkeySource);
    inputBackend_ = desktop.kind;
    hotkey_ = std::make_unique<EventTapHotkeyMonitor>(
        inputs.preferences.shortcutBindings(), std::move(desktop.hotkeySource));
    // The paste posts its keys through the shortcut monitor, so it is made
    // right after it.
    clipboard_ = std::move(desktop.clipboard);
    delivery_ = std::make_unique<ClipboardPasteDelivery>(*clipboard_, *hotkey_);

    postProcessor_ = std::make_shared<CompositeTextPostProcessor>(QList<std::shared_ptr<const TextPostProcessing>> {
        std::make_shared<TextPostProcessor>(), std::move(inputs.vocabulary) });
}

DictationAssembly::~DictationAssembly() = default;

DictationServices::MessageSink DictationAssembly::noticeSink() const
{
    return [notifier = QPointer<RecordingNoticeNotifier>(recordingNotices_.get())](const QString& text) {
        if (notifier)
            notifier->deliver(text);
    };
}

DictationCoordinator* DictationAssembly::startCoordinator(
    std::shared_ptr<ASREngine> engine, RecordingPanelPresenting& panel)
{
    if (coordinator_)
        return coordinator_.get();
    if (!history_) {
        qCCritical(log::environment).noquote() << "dictation cannot (re)start: history is unavailable";
        return nullptr;
    }

    const QPointer<AppState> state(appState_);
    DictationServices services { .hotkey = *hotkey_,
        .capture = *capture_,
        .delivery = *delivery_,
        .postProcessor = *postProcessor_,
        .history = *history_,
        .panel = panel,
        .appState = *appState_,
        .sounds = *sounds_,
        .notify =
            [state](const QString& text) {
                if (state)
                    state->setLastError(text);
            },
        .languageHint = languageHint_,
        .translator = translator_,
        .translationReadiness = translationReadiness_,
        .announce = noticeSink() };
    auto coordinator = std::make_unique<DictationCoordinator>(std::move(services), std::move(engine));

    // A Wayland desktop does not tell which application has the focus, and
    // an XWayland window's answer would name the wrong one.
    if (inputBackend_ != DesktopInputBackend::portal && frontApplication_)
        coordinator->setFrontApplicationLookup(frontApplication_);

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
    coordinator_ = std::move(coordinator);
    return coordinator_.get();
}
} // namespace mivato
