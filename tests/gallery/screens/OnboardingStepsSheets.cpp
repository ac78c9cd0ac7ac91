// The first run's capability, microphone check and try-out pages in the
// onboarding window: each desktop answer, each status of the check and each
// try-out outcome.
#include "ScreenSheets.h"

#include "settings/MemoryPreferenceStore.h"
#include "settings/ShortcutBindings.h"
#include "support/SpinUntil.h"
#include "ui/onboarding/MicrophoneStepView.h"
#include "ui/onboarding/OnboardingContainerView.h"
#include "ui/onboarding/PermissionsStepView.h"
#include "ui/onboarding/ShortcutTrialStepView.h"

#include <QDateTime>
#include <QUuid>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Each page runs in the real onboarding window, with canned desktop answers and, for the
// microphone page, a capture that records nothing. A sheet's first function writes the stage to a
// fresh store and builds the window around it. Its second function lets the event loop run until
// the page has settled and then brings about the wanted state through the page, its model or the
// capture's callbacks. That order matters, since a state set too early could be overwritten by the
// page's own start.
PermissionsService::Probes desktop(bool microphone, bool keys, KeyAccessGap gap = KeyAccessGap::noShortcutsPortal)
{
    // The same keys value answers the second and third probe, so these two cannot disagree. The
    // gap is handed on even when keys is true, and the settings callbacks open nothing.
    return { [microphone] { return microphone; }, [keys] { return keys; }, [keys] { return keys; },
        [](SettingsPanel) {}, [gap] { return gap; }, [](SettingsPanel) { return true; } };
}

// A capture that starts at once and lists two inputs; nothing records.
class StillCapture final : public AudioCapture {
public:
    // Raised by hand from a sheet. start() does not set it, so isCapturing() stays false even
    // after a session has begun.
    bool capturing = false;
    // start() takes the first entry without a check, so this list must not be empty. The sheet
    // without inputs therefore leaves it alone and announces an empty list by signal instead.
    std::vector<AudioInputDevice> devices {
        { 1, QStringLiteral("alsa_input.usb"), QStringLiteral("Yeti Stereo Microphone Analog Stereo"), true, 0 },
        { 2, QStringLiteral("micfeed.monitor"), QStringLiteral("Monitor of Null Output"), false,
            AudioInputDevice::virtualTransport },
    };
    QCoro::Task<AudioSession> start() override
    {
        // Completes without suspending, so the session is there as soon as the task has been
        // created.
        co_return AudioSession { QUuid::createUuid(), QDateTime::currentDateTimeUtc(), devices[0], false };
    }
    QCoro::Task<std::vector<float>> finish() override { co_return std::vector<float> {}; }
    void stop() override { }
    void stopSession(const QUuid&) override { }
    // The choice is ignored, and currentDevice() goes on reporting the first entry.
    void selectDevice(const std::optional<QString>&) override { }
    std::vector<AudioInputDevice> availableDevices() const override { return devices; }
    std::optional<AudioInputDevice> currentDevice() const override
    {
        return devices.empty() ? std::nullopt : std::optional(devices[0]);
    }
    std::function<float()> levelProvider() const override
    {
        // A constant level with nothing captured, so the function stays valid even after this
        // object is gone.
        return [] { return 0.45f; };
    }
    bool isCapturing() const override { return capturing; }
};

OnboardingContainerView* window(
    OnboardingStage stage, PermissionsService::Probes probes = desktop(true, true), AudioCapture* capture = nullptr)
{
    auto* store = new MemoryPreferenceStore;
    AppPreferences preferences(*store);
    preferences.setOnboardingStage(stage);
    auto* container
        = new OnboardingContainerView({ .preferences = preferences, .capture = capture, .probes = std::move(probes) });
    // The preferences refer to this store, so it has to last as long as the window; as a child it
    // is deleted along with it.
    store->setParent(container);
    return container;
}

ScreenSheet permissions(const char* name, PermissionsService::Probes probes)
{
    return { QString::fromLatin1(name), OnboardingContainerView::fixedSize,
        [probes] { return window(OnboardingStage::permissions, probes); },
        [](QWidget* widget) {
            auto* page = qobject_cast<PermissionsStepView*>(static_cast<OnboardingContainerView*>(widget)->step());
            // Waits for the probes to be answered, so that the page shows results and not a
            // running check. The outcome of the wait is not looked at, so after ten seconds the
            // sheet goes on with whatever the page shows.
            test::spinUntil([&] { return !page->isChecking(); }, 10s);
        },
        {}, true };
}

// `arrange` puts the running check in its state.
using Arrange = std::function<void(StillCapture&, MicrophoneCheckModel&)>;
ScreenSheet microphone(const char* name, Arrange arrange, bool emptyList = false)
{
    return { QString::fromLatin1(name), OnboardingContainerView::fixedSize,
        [] {
            // Created before the window because its pointer goes into the inputs, and made a child
            // afterwards. Being a child also lets the second function find it again with
            // findChild.
            auto* capture = new StillCapture;
            auto* container = window(OnboardingStage::microphone, desktop(true, true), capture);
            capture->setParent(container);
            return container;
        },
        [arrange, emptyList](QWidget* widget) {
            auto* container = static_cast<OnboardingContainerView*>(widget);
            auto* page = qobject_cast<MicrophoneStepView*>(container->step());
            auto* capture = container->findChild<StillCapture*>();
            MicrophoneCheckModel& check = page->model();
            check.setWindowActive(true);
            // The condition is never true, so this always lasts the full 50 ms. It gives the check
            // that was just activated time to start before arrange acts on it.
            test::spinUntil([] { return false; }, 50ms);
            arrange(*capture, check);
            if (emptyList)
                emit capture->deviceListChanges({});
            // Gives the page time to take in what arrange and the empty list have changed before
            // it is drawn.
            test::spinUntil([] { return false; }, 50ms);
        },
        {}, true };
}

ScreenSheet trial(
    const char* name, std::function<void(ShortcutTrialStepView&)> arrange, bool keys = true, bool unassigned = false)
{
    return { QString::fromLatin1(name), OnboardingContainerView::fixedSize,
        [keys, unassigned] {
            auto* store = new MemoryPreferenceStore;
            AppPreferences preferences(*store);
            preferences.setOnboardingStage(OnboardingStage::shortcut);
            if (unassigned) {
                // The bindings are a copy, so the erased action only counts once they are written
                // back, and that has to happen before the window is built.
                ShortcutBindings bindings = preferences.shortcutBindings();
                bindings.bindings.erase(ShortcutAction::toggleRecording);
                preferences.setShortcutBindings(bindings);
            }
            // The trial handler is dropped and a fixed number returned, so no result arrives by
            // itself. An outcome appears only when arrange calls receive() on the page.
            auto* container = new OnboardingContainerView({ .preferences = preferences,
                .runTrial = [](ShortcutTrialStepView::TrialHandler) { return quint64(1); },
                .probes = desktop(true, keys) });
            store->setParent(container);
            return container;
        },
        [arrange](QWidget* widget) {
            auto* page = qobject_cast<ShortcutTrialStepView*>(static_cast<OnboardingContainerView*>(widget)->step());
            // A page that cannot listen gives an unavailable text instead of arming. Waiting for
            // isArmed() alone would use up the whole ten seconds there.
            test::spinUntil([&] { return page->isArmed() || page->unavailableText(); }, 10s);
            arrange(*page);
        },
        {}, true };
}

const ScreenSheets::Registration sheets { [] {
    // The last two trial sheets differ only in their flags: true, true keeps the keys but removes
    // the binding, while a single false takes the keys away and leaves the binding in place.
    return std::vector<ScreenSheet> {
        permissions("onboarding-permissions-nothing", desktop(false, false)),
        permissions("onboarding-permissions-no-keys", desktop(true, false)),
        permissions("onboarding-permissions-no-x-extensions", desktop(true, false, KeyAccessGap::x11ExtensionsMissing)),
        permissions("onboarding-permissions-all", desktop(true, true)),
        microphone("onboarding-microphone-listening", [](StillCapture&, MicrophoneCheckModel&) {}),
        microphone("onboarding-microphone-hearing",
            [](StillCapture& capture, MicrophoneCheckModel&) { capture.onMicrophoneLive(); }),
        // Silence for the check's three seconds.
        microphone("onboarding-microphone-silent",
            [](StillCapture& capture, MicrophoneCheckModel& check) {
                // Audio has to be flowing before the wait, so that the time counts as silence and
                // not as a missing signal.
                capture.onAudioFlowing();
                // 3100 ms goes 100 ms past the three-second limit; the 50 ms waits around arrange
                // would be far too short to reach it.
                test::spinUntil([] { return false; }, 3100ms);
                // Makes the check look at the elapsed time now, so the result does not hang on
                // when its next regular tick would come.
                check.tick();
            }),
        microphone("onboarding-microphone-recording",
            [](StillCapture& capture, MicrophoneCheckModel& check) {
                // The check is already active at this point. It is switched off, the capture is
                // marked busy, and switching it on again makes it start over and meet a recording
                // in progress.
                check.setWindowActive(false);
                capture.capturing = true;
                check.setWindowActive(true);
            }),
        microphone("onboarding-microphone-paused",
            [](StillCapture&, MicrophoneCheckModel& check) { check.setWindowMinimised(true); }),
        microphone("onboarding-microphone-unusable",
            [](StillCapture& capture, MicrophoneCheckModel&) {
                // Calls the capture's callback directly, as a real capture would on a bad format;
                // start() itself has succeeded by then.
                capture.onUnusableInputFormat(AudioCaptureError::invalidInputFormat(0, 0));
            }),
        microphone(
            "onboarding-microphone-no-inputs", [](StillCapture&, MicrophoneCheckModel&) {}, true),
        trial("onboarding-shortcut-waiting", [](ShortcutTrialStepView&) {}),
        trial("onboarding-shortcut-heard",
            [](ShortcutTrialStepView& page) {
                page.receive(QStringLiteral("Hello from the first run. This is what Mivato heard, word for word, "
                                            "and it wraps over several lines when it is long enough."));
            }),
        trial("onboarding-shortcut-too-short",
            [](ShortcutTrialStepView& page) { page.receive(ShortcutTrialFailure::tooShort); }),
        trial("onboarding-shortcut-engine-not-ready",
            [](ShortcutTrialStepView& page) { page.receive(ShortcutTrialFailure::engineNotReady); }),
        trial(
            "onboarding-shortcut-unassigned", [](ShortcutTrialStepView&) {}, true, true),
        trial(
            "onboarding-shortcut-no-keys", [](ShortcutTrialStepView&) {}, false),
    };
} };
} // namespace
