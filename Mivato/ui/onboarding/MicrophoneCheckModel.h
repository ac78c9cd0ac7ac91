#pragma once
// The live microphone check of the first run. It borrows the dictation's one
// capture: reserves it (so dictation shortcuts are refused meanwhile), puts
// its own handlers into the capture's four callbacks, starts a session of its
// own and says in one status line whether sound arrives. It runs only while
// its window is in front and hands the capture back, with exactly the
// callbacks it had before, when it pauses or goes away.
//
//     auto* check = new MicrophoneCheckModel(capture, preferences, {}, page);
//     check->loadInitialState();               // on appearance
//     check->setWindowActive(window()->isActiveWindow());
//     connect(check, &MicrophoneCheckModel::changed, page, &Page::refresh);
//
// A 0.5 s timer moves its clock (retrying a busy capture); the clock is
// injectable for tests, which call tick() themselves. GUI thread only.
#include "platform/audio/AudioCapture.h"
#include "settings/AppPreferences.h"
#include "ui/kit/MivatoTheme.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace mivato {
class MicrophoneCheckModel : public QObject {
    Q_OBJECT
public:
    enum class Phase { listening, noAudio, hearing, silentInput };
    struct Status {
        QString text;
        MivatoTheme::SemanticTone tone;
    };
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    static constexpr double silenceWindow = 3.0;
    static constexpr int tickInterval = 500;

    MicrophoneCheckModel(
        AudioCapture& capture, AppPreferences preferences, Clock clock = {}, QObject* parent = nullptr);
    ~MicrophoneCheckModel() override;

    // Reads the device, the stored choice and the list; starts when in front.
    void loadInitialState();
    // The window's active state and its minimised state; either change pauses
    // or resumes the check.
    void setWindowActive(bool active);
    void setWindowMinimised(bool minimised);
    bool isWindowInFront() const { return active_ && !minimised_; }

    // The picker: none is the system default.
    void selectInput(const std::optional<QString>& uid);
    // Moves the clock; a busy capture is retried here.
    void tick();
    // Hands the capture back; also on destruction.
    void stopProbe();

    Phase phase() const;
    Status status() const;
    const std::optional<AudioInputDevice>& device() const { return device_; }
    const std::vector<AudioInputDevice>& availableDevices() const { return devices_; }
    const std::optional<QString>& selectedUID() const { return selectedUID_; }
    bool isWaitingForCapture() const { return waiting_; }
    bool hasSession() const { return session_.has_value(); }
    AudioCapture& capture() const { return *capture_; }

    // The text for a failed start or choice; none for alreadyStarting.
    static std::optional<QString> startupMessage(const std::exception& error);
    static QString statusMessage(Phase phase, const std::optional<AudioInputDevice>& device);

signals:
    void changed();

private:
    struct CallbackHandoff {
        std::function<void()> microphoneLive;
        std::function<void()> audioFlowing;
        std::function<void(const DeviceChangeOutcome&)> deviceChange;
        std::function<void(const AudioCaptureError&)> unusableInputFormat;
        bool isActive = false;
    };

    void startProbe();
    static QCoro::Task<void> runProbeStart(QPointer<MicrophoneCheckModel> self, int generation);
    void windowStateChanged();
    void refreshDevice();
    void deviceChanged(const DeviceChangeOutcome& outcome);
    void setStartupError(std::optional<QString> text);

    QPointer<AudioCapture> capture_;
    AppPreferences preferences_;
    Clock clock_;
    QTimer* timer_;
    std::optional<AudioInputDevice> device_;
    std::vector<AudioInputDevice> devices_;
    std::optional<QString> selectedUID_;
    bool hasLiveSignal_ = false;
    bool hasAudioFlow_ = false;
    std::optional<QString> startupError_;
    double startedAt_ = 0;
    double now_ = 0;
    CallbackHandoff handoff_;
    std::optional<AudioSession> session_;
    bool waiting_ = false;
    bool active_ = true;
    bool minimised_ = false;
    int generation_ = 0;
};
} // namespace mivato
