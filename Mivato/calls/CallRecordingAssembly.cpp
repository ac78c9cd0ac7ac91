/*
 * Checks that the queue and the store exist, fills the coordinator's dependencies and brings it to
 * a state where it can be used. The store, queue, panel and preferences are handed on as plain
 * pointers, so they must outlive the coordinator. The last three calls on it are in a fixed order,
 * because recovery works from the listing loaded just before it.
 */
#include "calls/CallRecordingAssembly.h"

#include "base/Log.h"
#include "calls/AcousticEchoCanceller.h"
#include "calls/ProcessTapSystemAudioCapture.h"
#include "history/RecordingStore.h"
#include "platform/audio/PulseClient.h"
#include "settings/AppPreferences.h"

namespace mivato {
std::unique_ptr<CallRecordingCoordinator> assembleCallRecording(CallRecordingServices services)
{
    if (!services.queue) {
        qCCritical(log::callRecording).noquote()
            << QStringLiteral("call recording not assembled: transcription queue is unavailable");
        return nullptr;
    }
    if (!services.store) {
        qCCritical(log::callRecording).noquote()
            << QStringLiteral("call recording not assembled: Application Support is unavailable");
        return nullptr;
    }
    std::shared_ptr<SystemAudioCapture> capture = services.capture;
    if (!capture)
        capture = std::make_shared<ProcessTapSystemAudioCapture>(std::make_shared<PulseClient>());
    std::optional<QByteArray> microphone;
    if (services.preferences)
        if (const auto uid = services.preferences->inputDeviceUID())
            microphone = uid->toUtf8();
    // Set even when no device is chosen, and on a capture the caller passed in too. The preference
    // is read once, here.
    capture->setMicrophoneDeviceUID(microphone);

    AppPreferences* preferences = services.preferences;
    CallRecordingCoordinator::Dependencies dependencies;
    dependencies.capture = capture;
    dependencies.store = services.store;
    dependencies.queue = services.queue;
    dependencies.panel = services.panel;
    dependencies.isDictating = services.isDictating;
    dependencies.echoCanceller = std::make_shared<AcousticEchoCanceller>();
    dependencies.hasShownConsentReminder
        = [preferences] { return preferences && preferences->callRecordingConsentShown(); };
    dependencies.markConsentReminderShown = [preferences] {
        if (preferences)
            preferences->setCallRecordingConsentShown(true);
    };
    auto coordinator = std::make_unique<CallRecordingCoordinator>(std::move(dependencies));
    // A store that cannot be listed does not stop the assembly: the coordinator starts with an
    // empty list, and recovery then finds nothing to mark.
    try {
        coordinator->setRecordings(services.store->list());
    } catch (const std::exception&) {
        coordinator->setRecordings({});
    }
    coordinator->recoverInterruptedRecordings();
    coordinator->bindCaptureCallbacks();
    return coordinator;
}

std::function<bool()> callRecordingIsActive(QPointer<CallRecordingCoordinator> coordinator)
{
    // The QPointer turns null when the coordinator is destroyed, so the returned function may be
    // kept longer than the coordinator.
    return [coordinator] { return coordinator && coordinator->isRecording(); };
}
} // namespace mivato
