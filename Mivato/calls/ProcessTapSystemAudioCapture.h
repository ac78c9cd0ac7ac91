#pragma once
// The application's call capture: a ProcessTapRecorder seen through
// SystemAudioCapture. It names the tracks as the recording store does, writes
// the "call-recording start" timing line when the first audio arrives, and at
// application quit finishes the files of a call still being recorded, so the
// next launch finds complete, readable tracks behind the record it recovers.
//
//     ProcessTapSystemAudioCapture capture(std::make_shared<PulseClient>());
//     capture.setMicrophoneDeviceUID(preferences.inputDeviceUID());
//
// Thread rule: GUI thread for every call (the quit hook runs there too); the
// callbacks arrive on the recorder's threads.
#include "calls/SystemAudioCapture.h"

#include <QObject>
#include <memory>

namespace mivato {
class PulseClient;

class ProcessTapSystemAudioCapture : public SystemAudioCapture {
public:
    // How long the quit hook waits for the writers to finish their files.
    static constexpr double quitFinishSeconds = 3;

    explicit ProcessTapSystemAudioCapture(std::shared_ptr<PulseClient> client);
    ProcessTapSystemAudioCapture(std::shared_ptr<PulseClient> client, ProcessTapRecorder::Seams seams);
    ~ProcessTapSystemAudioCapture() override;

    CallRecordingSession start(const QUuid& id, std::function<QString(RecordingTrack)> trackURL) override;
    std::optional<CallCaptureResult> stop() override;
    void setMicrophoneDeviceUID(std::optional<QByteArray> uid) override;
    std::function<float()> levelProvider() const override;

    ProcessTapRecorder& recorder() { return *recorder_; }

private:
    void bindRecorder();

    std::unique_ptr<ProcessTapRecorder> recorder_;
    QObject quitContext_;
};

RecordingTrack recordingTrack(CaptureTrack track);
CaptureTrack captureTrack(RecordingTrack track);
CallCaptureResult callCaptureResult(const CallRecordingResult& result);
} // namespace mivato
