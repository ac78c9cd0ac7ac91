#pragma once
// How the composition root builds call recording: only when the transcription
// queue and the recording store exist, with the capture over the dictation
// microphone preference, the echo canceller and the consent flag, the listing
// loaded, interrupted calls recovered and the capture's callbacks bound.
//
//     auto calls = assembleCallRecording({ recordingStore, queue, &panel, isDictating, preferences });
//     if (calls) {
//         soundPlayer.setCallRecordingActive(callRecordingIsActive(calls.get()));
//         QObject::connect(&shortcuts, &Shortcuts::callRecording, calls.get(), &CallRecordingCoordinator::toggle);
//     }
//
// Thread rule: GUI thread.
#include "calls/CallRecordingCoordinator.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace mivato {
class AppPreferences;

struct CallRecordingServices {
    RecordingStore* store = nullptr; // none: Application Support is unavailable
    TranscriptionQueue* queue = nullptr; // none: the queue was not built
    RecordingPanelPresenting* panel = nullptr;
    // True while the recording state is not idle, and once the state is gone.
    std::function<bool()> isDictating;
    AppPreferences* preferences = nullptr;
    // None: the PulseAudio capture of the application.
    std::shared_ptr<SystemAudioCapture> capture;
};

// None, with the reason logged, when a needed service is missing.
std::unique_ptr<CallRecordingCoordinator> assembleCallRecording(CallRecordingServices services);

// What the sound-effect player reads: false once the coordinator is gone.
std::function<bool()> callRecordingIsActive(QPointer<CallRecordingCoordinator> coordinator);
} // namespace mivato
