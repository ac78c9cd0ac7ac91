#pragma once
// What call recording needs of the recorder of a call's two tracks: start and
// stop, the microphone to use, the system side's level for the panel's meter
// and six callbacks. The application's recorder is ProcessTapSystemAudioCapture;
// tests drive the coordinator through a scripted fake.
//
//     capture.onTrackLost = [](RecordingTrack track) { ... };   // before the first start
//     const auto session = capture.start(id, [&](RecordingTrack t) { return store.trackURL(id, t); });
//     ...
//     const auto result = capture.stop();   // none when nothing was recording
//
// Thread rule: start, stop and the setters are called on the GUI thread; the
// callbacks arrive on the capture's own threads and must only hand on.
#include "history/RecordingTrack.h"
#include "platform/audio/ProcessTapRecorder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <functional>
#include <map>
#include <optional>

namespace mivato {
// What a stopped capture wrote.
struct CallCaptureResult {
    QUuid id;
    QDateTime startedAt; // the first buffer, else the session's start
    double duration = 0; // seconds of sound in the longest track, from `startedAt`
    std::map<RecordingTrack, QString> trackURLs; // one per track that got a writer
    friend bool operator==(const CallCaptureResult&, const CallCaptureResult&) = default;
};

class SystemAudioCapture {
public:
    virtual ~SystemAudioCapture() = default;

    // Throws SystemAudioCaptureError.
    virtual CallRecordingSession start(const QUuid& id, std::function<QString(RecordingTrack)> trackURL) = 0;
    virtual std::optional<CallCaptureResult> stop() = 0;
    // A PulseAudio source name; none: the default source.
    virtual void setMicrophoneDeviceUID(std::optional<QByteArray> uid) = 0;
    // The current system-side level; stays callable after the capture is gone.
    virtual std::function<float()> levelProvider() const = 0;

    std::function<void()> onSystemAudioSilent;
    std::function<void()> onSystemAudioResumed;
    std::function<void(RecordingTrack)> onTrackLost;
    std::function<void(double seconds)> onCaptureBegan;
    std::function<void()> onStorageExhausted;
    // The capture ended on its own; what it wrote is handed over as by a stop.
    std::function<void(QString message, std::optional<CallCaptureResult> result)> onUnexpectedFinish;
};
} // namespace mivato
