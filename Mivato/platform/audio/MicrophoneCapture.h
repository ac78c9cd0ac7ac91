#pragma once
// The microphone capture over PulseAudio: a record stream from the chosen
// source, averaged to mono at 16 kHz, a device watcher for the pickers, and
// recovery when the stream fails under a running capture.
//
// The stream is attached before the first press and stays attached between
// captures, corked: a start only uncorks it, and hears from the next 20 ms
// fragment. A stream made at the press pays for the server to take up its
// latency request first, which a source that was already running in long
// blocks (a null sink's monitor: two seconds) does only when its current
// block ends. Corked, the stream records nothing and does not keep the
// source from being suspended when idle; the server resumes it at the
// uncork. The stream follows the selection and the device list while idle,
// and a failed one is replaced at the next start.
//
//     auto client = std::make_shared<PulseClient>();
//     MicrophoneCapture capture(client);
//     capture.selectDevice(preferences.inputDeviceUID());
//     auto starting = capture.start();
//     AudioSession session = co_await starting;
//
// Threads: the interface is used on the GUI thread. Opening and closing the
// stream, device resolution, the selection debounce and recovery run on one
// SerialWorker (the control worker). Samples arrive in libpulse's read
// callback on its loop thread and go straight into the buffer state, whose
// mutex is the only thing shared with the GUI thread. Everything reaches the
// GUI thread as a queued call holding the capture weakly.
//
// Kept as is: the samples of a capture are held without bound (about 230 MB
// per hour of a capture nobody finishes), and a start during a running
// capture empties the samples gathered so far.
#include "platform/audio/AudioCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/PulseRecordStream.h"

#include <QPointer>
#include <memory>

namespace mivato {
class AudioDeviceWatcher;
class CaptureBufferState;
class SampleBufferRelay;
class SerialWorker;

class MicrophoneCapture : public AudioCapture {
    Q_OBJECT
public:
    explicit MicrophoneCapture(std::shared_ptr<PulseClient> client, QObject* parent = nullptr);
    ~MicrophoneCapture() override;

    QCoro::Task<AudioSession> start() override;
    QCoro::Task<std::vector<float>> finish() override;
    std::optional<std::vector<float>> samplesSoFar() const override;
    void stop() override;
    void stopSession(const QUuid& id) override;
    void selectDevice(const std::optional<QString>& uid) override;
    std::vector<AudioInputDevice> availableDevices() const override;
    std::optional<AudioInputDevice> currentDevice() const override;
    std::function<float()> levelProvider() const override;
    bool isCapturing() const override { return isCapturing_; }

    struct Control;

private:
    void post(std::function<void(MicrophoneCapture&)> call) const;
    void attach(const std::optional<QString>& uid, const std::optional<std::vector<AudioInputDevice>>& devices);
    bool hasLiveStream() const;
    void pause();
    PulseRecordStream::Callbacks streamCallbacks();
    void runOnControl(std::function<void()> job);
    void handleRuntimeError(const QString& message);
    void handleMoved(const QString& source, const std::vector<AudioInputDevice>& devices);
    void handleRecovery(const DeviceChangeOutcome& outcome, const std::vector<AudioInputDevice>& devices);
    void devicesPublished(const std::vector<AudioInputDevice>& devices);

    std::shared_ptr<PulseClient> client_;
    std::shared_ptr<CaptureBufferState> state_;
    std::unique_ptr<SampleBufferRelay> relay_;
    std::unique_ptr<Control> control_;
    std::unique_ptr<SerialWorker> worker_;
    std::unique_ptr<AudioDeviceWatcher> deviceWatcher_;
    QPointer<MicrophoneCapture> guard_;

    std::vector<AudioInputDevice> devices_; // as the watcher last published it
    bool hasDeviceList_ = false;
    std::optional<QString> selectedDeviceUID_;
    bool isCapturing_ = false;
    bool isStarting_ = false;
    std::optional<QUuid> activeSessionID_;
    std::optional<AudioInputDevice> activeDevice_;
};
} // namespace mivato
