/*
 * Carries a recording from device choice to finished samples. Public calls change the GUI-side
 * state and queue stream work on the control worker, while the stream's callback feeds the relay,
 * which fills the shared buffer state. start() attaches a stream, opens the buffer and uncorks;
 * finish() corks, closes the buffer and drains it. Reports from other threads come back through
 * post(). A failure during a capture begins a recovery that attaches a new stream without
 * resetting the buffer.
 */
#include "platform/audio/MicrophoneCapture.h"
#include "base/Log.h"
#include "base/SerialWorker.h"
#include "platform/audio/AudioDeviceWatcher.h"
#include "platform/audio/CaptureBufferState.h"
#include "platform/audio/InputSelectionDebouncer.h"
#include "platform/audio/PulseRecordStream.h"
#include "platform/audio/SampleBufferRelay.h"
#include "platform/audio/SessionRecoveryCoordinator.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace mivato {
namespace {
const QString noInputDevice = QStringLiteral("no audio input device is available");

// Delays for the control worker: the timer runs on the GUI thread (the
// worker has no event loop), the job then on the worker.
class ControlScheduler : public DelayScheduler {
public:
    explicit ControlScheduler(std::function<void(int milliseconds, std::function<void()>)> post)
        : post_(std::move(post))
    {
    }
    // The steady clock does not follow wall-clock changes, so a time adjustment cannot distort the
    // measured intervals.
    double now() override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // Cancelling the returned token leaves the timer running; the job looks at the token when it
    // comes due and then does nothing. Seconds are rounded to whole milliseconds, 0.3 becoming
    // 300, so a product just below a whole number does not lose one.
    std::shared_ptr<ScheduledJob> schedule(double seconds, std::function<void()> job) override
    {
        auto token = std::make_shared<ScheduledJob>();
        post_(int(std::lround(seconds * 1000)), [token, job = std::move(job)] {
            if (!token->isCancelled())
                job();
        });
        return token;
    }

private:
    std::function<void(int, std::function<void()>)> post_;
};

// Carries the worker's findings back to start() by value. `attached` stays false on each early
// return, and `source` is filled in only on success.
struct StartResult {
    bool attached = false;
    QString source;
    std::vector<AudioInputDevice> devices;
};
} // namespace

// What only the control worker touches.
struct MicrophoneCapture::Control {
    explicit Control(std::function<void(int, std::function<void()>)> post)
        : scheduler(std::move(post))
    {
    }
    // Declared before the debouncer and the recovery because both are built from it, and members
    // are initialized in declaration order.
    ControlScheduler scheduler;
    InputSelectionDebouncer debouncer { scheduler };
    SessionRecoveryCoordinator recovery { scheduler };
    std::unique_ptr<PulseRecordStream> stream; // corked while `running` is false
    bool running = false;
    // The list read by the latest recovery attempt, kept so that the completion callback can send
    // it along with the outcome.
    std::vector<AudioInputDevice> lastDevices;
};

MicrophoneCapture::MicrophoneCapture(std::shared_ptr<PulseClient> client, QObject* parent)
    : AudioCapture(parent)
    , client_(std::move(client))
    , state_(std::make_shared<CaptureBufferState>())
    , relay_(std::make_unique<SampleBufferRelay>(*state_))
    , worker_(std::make_unique<SerialWorker>())
    , guard_(this)
{
    control_ = std::make_unique<Control>([this](int milliseconds, std::function<void()> job) {
        // From the worker: arm the timer on the GUI thread, then hand the job back.
        QMetaObject::invokeMethod(
            this,
            [this, milliseconds, job = std::move(job)] {
                // The capture is the timer's context object, so Qt drops a pending shot when the
                // capture is destroyed.
                QTimer::singleShot(milliseconds, this, [this, job] { runOnControl(job); });
            },
            Qt::QueuedConnection);
    });
    // The handler is tested and called inside the posted call: it is read on the GUI thread, and
    // may be set after construction.
    relay_->onAudioFlowing = [this] {
        post([](MicrophoneCapture& capture) {
            if (capture.onAudioFlowing)
                capture.onAudioFlowing();
        });
    };
    relay_->onMicrophoneLive = [this] {
        post([](MicrophoneCapture& capture) {
            if (capture.onMicrophoneLive)
                capture.onMicrophoneLive();
        });
    };
    relay_->onUnusableFormat = [this](const AudioCaptureError& error) {
        post([error](MicrophoneCapture& capture) {
            if (capture.onUnusableInputFormat)
                capture.onUnusableInputFormat(error);
        });
    };
    deviceWatcher_ = std::make_unique<AudioDeviceWatcher>(*client_, [this](std::vector<AudioInputDevice> devices) {
        post([devices = std::move(devices)](MicrophoneCapture& capture) { capture.devicesPublished(devices); });
    });
}

// The order matters. The watcher goes first, then the worker, so that no control job is running
// when the stream is closed from this thread. The stream is closed while relay_, which its
// callback uses through a raw pointer, still exists.
MicrophoneCapture::~MicrophoneCapture()
{
    deviceWatcher_.reset();
    worker_.reset(); // waits for the control job in progress
    if (control_->stream)
        control_->stream->close();
}

// Queued on the application object rather than the capture, so it can be called from any thread.
// The guard is tested when the call is delivered, which drops calls queued before the capture was
// destroyed.
void MicrophoneCapture::post(std::function<void(MicrophoneCapture&)> call) const
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard = guard_, call = std::move(call)] {
            if (guard)
                call(*guard);
        },
        Qt::QueuedConnection);
}

void MicrophoneCapture::runOnControl(std::function<void()> job)
{
    // Not awaited: the job is queued on the worker at once and the task ends by itself.
    auto running = worker_->call(std::move(job));
    (void)running;
}

// Leaves a corked stream on the uid's device (the server's default when the
// list could not be read), keeping the one there is when it already records
// from that device; a stream that cannot be opened leaves the old one. A
// running stream is never touched: a new choice applies at the next start.
// Runs on the control worker.
void MicrophoneCapture::attach(
    const std::optional<QString>& uid, const std::optional<std::vector<AudioInputDevice>>& devices)
{
    Control& control = *control_;
    if (control.running)
        return;
    const std::optional<QString> source = AudioInputDevice::captureDevice(uid, devices);
    if (!source) {
        qCCritical(log::audio).noquote() << "no audio input device could be resolved";
        return;
    }
    // An empty source accepts whatever live stream there is; a named one must match. With a stream
    // on "a", a request resolved to "b" goes on to open a new stream.
    if (hasLiveStream() && (source->isEmpty() || control.stream->sourceName() == *source))
        return;
    QString error;
    auto stream = PulseRecordStream::open(
        *client_, source->toUtf8(), streamCallbacks(), &error, PulseRecordStream::Start::corked);
    if (!stream) {
        qCCritical(log::audio).noquote() << QStringLiteral("failed to open audio input device: %1").arg(error);
        return;
    }
    // Closed only once the replacement exists, so both streams are open for a moment.
    if (control.stream)
        control.stream->close();
    control.stream = std::move(stream);
}

// A stream with an empty source name counts as absent: attach() then opens another, and neither
// start() nor a recovery attempt uncorks it.
bool MicrophoneCapture::hasLiveStream() const
{
    return control_->stream && !control_->stream->sourceName().isEmpty();
}

PulseRecordStream::Callbacks MicrophoneCapture::streamCallbacks()
{
    PulseRecordStream::Callbacks callbacks;
    // Samples go to the relay directly, without a queued call for each fragment.
    SampleBufferRelay* relay = relay_.get();
    callbacks.samples = [relay](double rate, int64_t channels, const float* samples, std::size_t count) {
        relay->deliver(rate, channels, samples, count);
    };
    // Posted because isCapturing_, which decides whether a failure needs recovery, belongs to the
    // GUI thread.
    callbacks.failed = [this](QString message) {
        post([message](MicrophoneCapture& capture) { capture.handleRuntimeError(message); });
    };
    // The server moved the stream elsewhere: name the new source from a fresh list.
    callbacks.moved = [this](QString source) {
        // A list that could not be read becomes an empty one, and handleMoved() then reports the
        // source name itself.
        client_->listInputDevices([this, source](std::optional<std::vector<AudioInputDevice>> devices) {
            post([source, devices = devices.value_or(std::vector<AudioInputDevice> {})](
                     MicrophoneCapture& capture) { capture.handleMoved(source, devices); });
        });
    };
    return callbacks;
}

// Works in three parts: claim the start, let the worker attach and uncork, then build the session
// from its result. isStarting_ is cleared on each way out after it is set; left set, it would make
// later starts throw.
QCoro::Task<AudioSession> MicrophoneCapture::start()
{
    if (isStarting_)
        throw AudioCaptureError::alreadyStarting();
    isStarting_ = true;
    const QUuid id = QUuid::createUuid();
    // Copied so the worker does not read a GUI-side member, and so the substitution check below
    // uses the choice in force at the press, even if the selection changes during the wait.
    const std::optional<QString> requested = selectedDeviceUID_;

    auto starting = worker_->call([this, requested] {
        Control& control = *control_;
        state_->reset();
        StartResult result;
        const auto devices = client_->inputDevicesNow();
        result.devices = devices.value_or(std::vector<AudioInputDevice> {});
        attach(requested, devices);
        if (!hasLiveStream())
            return result;
        // The buffer accepts samples before the uncork, so the first fragment is not lost. A
        // failed uncork closes it again.
        state_->setAcceptingBuffers(true);
        if (!control.stream->setRunning(true)) {
            state_->setAcceptingBuffers(false);
            return result;
        }
        control.running = true;
        result.attached = true;
        result.source = control.stream->sourceName();
        return result;
    });
    StartResult result;
    try {
        result = co_await starting;
    } catch (...) {
        isStarting_ = false;
        throw;
    }
    if (!result.attached) {
        isStarting_ = false;
        throw AudioCaptureError::sessionFailedToStart(noInputDevice);
    }
    AudioSession session;
    session.id = id;
    for (const AudioInputDevice& device : result.devices)
        if (device.uid == result.source)
            session.appliedDevice = device;
    // Requested "a" but recording from "b" gives true, as does a requested uid when the list could
    // not be read. Without a request the result is false.
    session.deviceWasSubstituted = requested && (!session.appliedDevice || session.appliedDevice->uid != *requested);
    // Reached only after a successful start; a failed one leaves the capture state as it was.
    devices_ = result.devices;
    isCapturing_ = true;
    activeSessionID_ = id;
    activeDevice_ = session.appliedDevice;
    qCDebug(log::audio).noquote() << "capture started";
    session.startedAt = QDateTime::currentDateTime();
    isStarting_ = false;
    co_return session;
}

// isCapturing_ is cleared before the wait, so errors and moves reported meanwhile are ignored.
// Draining must come after pause(), or the fragments handed over by corking would be missing from
// the result.
QCoro::Task<std::vector<float>> MicrophoneCapture::finish()
{
    isCapturing_ = false;
    activeSessionID_.reset();
    activeDevice_.reset();
    auto stopping = worker_->call([this] { pause(); });
    co_await stopping;
    co_return state_->drain();
}

// Corking hands over every fragment already sent before the stream stops.
// Runs on the control worker.
void MicrophoneCapture::pause()
{
    Control& control = *control_;
    // Cancelled first, so a pending attempt does not attach and uncork a stream after the capture
    // has ended.
    control.recovery.cancel();
    if (control.stream)
        control.stream->setRunning(false);
    control.running = false;
    // Closed only after corking, because the last fragments still have to be accepted.
    state_->setAcceptingBuffers(false);
}

// Reads the buffer state without going through the worker. nullopt means no capture, while an
// empty vector means a capture that has gathered nothing yet.
std::optional<std::vector<float>> MicrophoneCapture::samplesSoFar() const
{
    if (!isCapturing_)
        return std::nullopt;
    return state_->samples();
}

// Unlike finish(), does not wait and throws the samples away. Pausing and draining form one job,
// so no other control job can run between them.
void MicrophoneCapture::stop()
{
    isCapturing_ = false;
    activeSessionID_.reset();
    activeDevice_.reset();
    runOnControl([this] {
        pause();
        state_->drain();
    });
}

// An id from an earlier session does not match, so a late call cannot stop a newer capture.
void MicrophoneCapture::stopSession(const QUuid& id)
{
    if (activeSessionID_ && *activeSessionID_ == id)
        stop();
}

void MicrophoneCapture::selectDevice(const std::optional<QString>& uid)
{
    // Before the first list arrives there is nothing to check against; the
    // next start resolves the uid with its usual fallback.
    if (uid && hasDeviceList_ && !AudioInputDevice::device(uid, devices_))
        throw AudioCaptureError::deviceSelectionFailed(uid);
    // Set after the check, so a refused uid leaves the previous selection in force.
    selectedDeviceUID_ = uid;
    runOnControl([this, uid] {
        // The device list is read when the debounced request fires, not when it is made, so the
        // uid is resolved against the devices present by then.
        control_->debouncer.request(
            uid, [this](std::optional<QString> settled) { attach(settled, client_->inputDevicesNow()); });
    });
    emit deviceListChanges(devices_);
}

std::vector<AudioInputDevice> MicrophoneCapture::availableDevices() const
{
    return devices_;
}

// The active device wins over the selection, since a choice made during a capture does not affect
// the running stream.
std::optional<AudioInputDevice> MicrophoneCapture::currentDevice() const
{
    if (activeDevice_)
        return activeDevice_;
    return AudioInputDevice::device(selectedDeviceUID_, devices_);
}

// The function shares ownership of the buffer state and does not use the capture, so it may
// outlive it.
std::function<float()> MicrophoneCapture::levelProvider() const
{
    return [state = state_] { return state->peak(); };
}

void MicrophoneCapture::devicesPublished(const std::vector<AudioInputDevice>& devices)
{
    devices_ = devices;
    hasDeviceList_ = true;
    // Devices came or went, or the server is back: the idle stream follows,
    // so the next press finds it on the right source.
    runOnControl([this, uid = selectedDeviceUID_, devices] { attach(uid, devices); });
    emit deviceListChanges(devices);
}

// A failure while idle is only logged. During a capture the worker drops the failed stream and
// starts the recovery, whose outcome reaches handleRecovery() on the GUI thread.
void MicrophoneCapture::handleRuntimeError(const QString& message)
{
    qCCritical(log::audio).noquote() << QStringLiteral("capture session runtime error: %1").arg(message);
    if (!isCapturing_)
        return;
    const std::optional<QString> uid = selectedDeviceUID_;
    runOnControl([this, uid] {
        Control& control = *control_;
        // A stream that failed while idle may have been replaced since.
        if (control.recovery.isRecovering() || hasLiveStream())
            return;
        // The failed stream goes; each attempt attaches a fresh one, even on the same device.
        if (control.stream)
            control.stream->close();
        // Both resets are needed before an attempt: attach() returns at once while `running` is
        // set, and would otherwise never open the new stream.
        control.stream.reset();
        control.running = false;
        // An attempt returns nullopt when no stream could be attached or uncorked, and an outcome
        // once samples are flowing again.
        control.recovery.begin(
            [this, uid]() -> std::optional<DeviceChangeOutcome> {
                Control& control = *control_;
                const auto devices = client_->inputDevicesNow();
                control.lastDevices = devices.value_or(std::vector<AudioInputDevice> {});
                attach(uid, devices);
                if (!hasLiveStream())
                    return std::nullopt;
                state_->setAcceptingBuffers(true);
                if (!control.stream->setRunning(true))
                    return std::nullopt;
                control.running = true;
                const QString source = control.stream->sourceName();
                // The source name serves as the device name when the list does not contain the
                // source.
                std::optional<QString> name = source;
                for (const AudioInputDevice& device : control.lastDevices)
                    if (device.uid == source)
                        name = device.name;
                return DeviceChangeOutcome::resumed(name);
            },
            [this](DeviceChangeOutcome outcome) {
                // The list is copied before posting, so the GUI thread does not read the worker's
                // Control.
                post([outcome, devices = control_->lastDevices](
                         MicrophoneCapture& capture) { capture.handleRecovery(outcome, devices); });
            });
    });
}

void MicrophoneCapture::handleRecovery(const DeviceChangeOutcome& outcome, const std::vector<AudioInputDevice>& devices)
{
    if (outcome.kind == DeviceChangeOutcome::Kind::failed) {
        // The session id and the gathered samples are left alone: finish() can still return what
        // was recorded, while samplesSoFar() now gives nullopt.
        isCapturing_ = false;
        activeDevice_.reset();
    } else {
        activeDevice_ = AudioInputDevice::device(selectedDeviceUID_, devices);
    }
    if (onDeviceChange)
        onDeviceChange(outcome);
}

// Only updates the active device and reports its name; the stream itself already records from the
// new source.
void MicrophoneCapture::handleMoved(const QString& source, const std::vector<AudioInputDevice>& devices)
{
    if (!isCapturing_)
        return;
    std::optional<QString> name = source;
    for (const AudioInputDevice& device : devices)
        if (device.uid == source) {
            activeDevice_ = device;
            name = device.name;
        }
    qCInfo(log::audio).noquote() << QStringLiteral("capture moved to %1").arg(source);
    if (onDeviceChange)
        onDeviceChange(DeviceChangeOutcome::resumed(name));
}
} // namespace mivato
