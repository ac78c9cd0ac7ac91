/*
 * Runs a recording session on a shared capture to tell whether sound arrives, and reduces the
 * outcome to a phase and a status line. startProbe() reserves the capture, swaps in callbacks and
 * launches the coroutine runProbeStart(); the callbacks set flags, tick() moves the clock, and
 * changed() tells listeners to read status() again. A generation number ties each asynchronous
 * start to the request that made it, so a late result can be dropped. stopProbe() ends the loan
 * and also runs on destruction.
 */
#include "ui/onboarding/MicrophoneCheckModel.h"

#include "base/Error.h"
#include "base/Localized.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cmath>

namespace mivato {
namespace {
// Counts from the first call, when the static timer starts; the model uses only differences
// between readings.
double steadySeconds()
{
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(started.nsecsElapsed()) / 1e9;
}
} // namespace

MicrophoneCheckModel::MicrophoneCheckModel(
    AudioCapture& capture, AppPreferences preferences, Clock clock, QObject* parent)
    : QObject(parent)
    , capture_(&capture)
    , preferences_(std::move(preferences))
    , clock_(clock ? std::move(clock) : Clock(&steadySeconds))
    , timer_(new QTimer(this))
{
    // Both marks start equal, so phase() begins at listening with no time passed.
    startedAt_ = now_ = clock_();
    timer_->setInterval(tickInterval);
    connect(timer_, &QTimer::timeout, this, &MicrophoneCheckModel::tick);
    connect(&capture, &AudioCapture::deviceListChanges, this, [this](const std::vector<AudioInputDevice>& devices) {
        devices_ = devices;
        emit changed();
    });
}

MicrophoneCheckModel::~MicrophoneCheckModel()
{
    stopProbe();
}

void MicrophoneCheckModel::loadInitialState()
{
    // capture_ is a QPointer and turns null when the capture is destroyed, so it is tested before
    // use.
    if (!capture_)
        return;
    refreshDevice();
    selectedUID_ = preferences_.inputDeviceUID();
    devices_ = capture_->availableDevices();
    // stopProbe() leaves this timer running; a tick starts a probe only while waiting_ is set and
    // the window is in front.
    timer_->start();
    if (isWindowInFront())
        startProbe();
    emit changed();
}

void MicrophoneCheckModel::setWindowActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    windowStateChanged();
}

void MicrophoneCheckModel::setWindowMinimised(bool minimised)
{
    if (minimised_ == minimised)
        return;
    minimised_ = minimised;
    windowStateChanged();
}

void MicrophoneCheckModel::windowStateChanged()
{
    if (isWindowInFront()) {
        // The reservation stays set from a start until stopProbe(), so a check that already holds
        // the capture is not restarted.
        if (capture_ && !capture_->isReservedByProbe)
            startProbe();
    } else {
        stopProbe();
    }
    emit changed();
}

void MicrophoneCheckModel::startProbe()
{
    if (!capture_)
        return;
    // Raised before the busy test, so an earlier start still in flight is outdated even if this
    // call only waits. If start 1 is awaiting when start 2 begins, generation_ is 2; the first
    // then finds 1 != 2 and stops its own session.
    const int generation = ++generation_;
    AudioCapture& capture = *capture_;
    // Busy for someone else, normally a dictation: wait and retry on the clock.
    if (!session_ && capture.isCapturing()) {
        waiting_ = true;
        hasLiveSignal_ = hasAudioFlow_ = false;
        startupError_.reset();
        emit changed();
        return;
    }
    waiting_ = false;
    capture.isReservedByProbe = true;
    // The callbacks belong to the dictation pipeline: saved once, so a
    // restart never saves the check's own handlers.
    if (!handoff_.isActive) {
        // The trailing true sets isActive, which holds until stopProbe() moves the four callbacks
        // back.
        handoff_ = { capture.onMicrophoneLive, capture.onAudioFlowing, capture.onDeviceChange,
            capture.onUnusableInputFormat, true };
    }
    // The handlers sit in the capture, which may outlive this object, so they hold a guarded
    // pointer that becomes null on destruction.
    const QPointer<MicrophoneCheckModel> self(this);
    capture.onMicrophoneLive = [self] {
        // Only the first signal is announced; later calls find the flag set.
        if (self && !self->hasLiveSignal_) {
            self->hasLiveSignal_ = true;
            emit self->changed();
        }
    };
    capture.onAudioFlowing = [self] {
        if (self && !self->hasAudioFlow_) {
            self->hasAudioFlow_ = true;
            emit self->changed();
        }
    };
    capture.onDeviceChange = [self](const DeviceChangeOutcome& outcome) {
        if (self)
            self->deviceChanged(outcome);
    };
    capture.onUnusableInputFormat = [self](const AudioCaptureError& error) {
        if (self) {
            self->setStartupError(startupMessage(error));
            emit self->changed();
        }
    };
    if (session_) {
        // The old session has to end before the capture is started again; clearing session_ keeps
        // stopProbe() from stopping it a second time.
        capture.stopSession(session_->id);
        session_.reset();
    }
    hasLiveSignal_ = hasAudioFlow_ = false;
    startupError_.reset();
    // A restart gets a fresh silence window: begun at 10.0, silence is judged at the first clock
    // reading of 13.0 or later.
    startedAt_ = now_ = clock_();
    emit changed();
    // A QCoro task starts running at once and goes on after its handle is destroyed, so the local
    // does not have to be kept.
    auto starting = runProbeStart(self, generation);
    Q_UNUSED(starting);
}

// Static, with the object passed as a guarded pointer, because the model may be destroyed during
// the await; self is tested again after the coroutine resumes.
QCoro::Task<void> MicrophoneCheckModel::runProbeStart(QPointer<MicrophoneCheckModel> self, int generation)
{
    // A local copy, so the new session can still be stopped when the model is gone.
    const QPointer<AudioCapture> capture = self->capture_;
    try {
        auto starting = capture->start();
        const AudioSession session = co_await starting;
        if (!self || self->generation_ != generation) {
            // Restarted or stopped meanwhile: this session belongs to nobody.
            if (capture)
                capture->stopSession(session.id);
            co_return;
        }
        self->session_ = session;
        // The row and the silent-input text name the input really recording,
        // also right after a choice in the picker.
        self->refreshDevice();
        emit self->changed();
    } catch (const AudioCaptureError& error) {
        // An outdated start must not write its error over the state of a newer one.
        if (!self || self->generation_ != generation)
            co_return;
        // A capture that is still starting is not shown as an error: waiting_ makes the next
        // tick() try again while the window is in front.
        if (error.kind() == AudioCaptureErrorKind::alreadyStarting)
            self->waiting_ = true;
        else
            self->setStartupError(startupMessage(error));
        emit self->changed();
    } catch (const std::exception& error) {
        if (!self || self->generation_ != generation)
            co_return;
        self->setStartupError(startupMessage(error));
        emit self->changed();
    }
}

void MicrophoneCheckModel::stopProbe()
{
    // Outdates a start still being awaited. Its session is not in session_ yet, so runProbeStart()
    // stops it when the start completes.
    ++generation_;
    if (capture_ && session_)
        capture_->stopSession(session_->id);
    session_.reset();
    waiting_ = hasLiveSignal_ = hasAudioFlow_ = false;
    startupError_.reset();
    if (!capture_)
        return;
    capture_->isReservedByProbe = false;
    // Without borrowed callbacks the capture's own are left alone. Clearing the handoff afterwards
    // lets the next start save them afresh.
    if (handoff_.isActive) {
        capture_->onMicrophoneLive = std::move(handoff_.microphoneLive);
        capture_->onAudioFlowing = std::move(handoff_.audioFlowing);
        capture_->onDeviceChange = std::move(handoff_.deviceChange);
        capture_->onUnusableInputFormat = std::move(handoff_.unusableInputFormat);
        handoff_ = {};
    }
}

void MicrophoneCheckModel::tick()
{
    // The clock moves first, since a retry and the listeners of changed() both depend on the new
    // time.
    now_ = clock_();
    if (waiting_ && isWindowInFront())
        startProbe();
    emit changed();
}

void MicrophoneCheckModel::selectInput(const std::optional<QString>& uid)
{
    // Choosing the current input again does nothing, so a running session is not cut off.
    if (!capture_ || uid == selectedUID_)
        return;
    selectedUID_ = uid;
    // The choice is stored before it is tried, so it is kept even when selectDevice() throws and
    // no new probe starts.
    preferences_.setInputDeviceUID(uid);
    try {
        capture_->selectDevice(uid);
    } catch (const std::exception& error) {
        setStartupError(startupMessage(error));
        emit changed();
        return;
    }
    startProbe();
}

void MicrophoneCheckModel::refreshDevice()
{
    if (capture_)
        device_ = capture_->currentDevice();
}

void MicrophoneCheckModel::deviceChanged(const DeviceChangeOutcome& outcome)
{
    refreshDevice();
    // Resuming keeps the capture's first-buffer and first-signal marks, so it
    // would never report flow or signal again: only a fresh start re-arms them.
    if (outcome.kind == DeviceChangeOutcome::Kind::resumed && isWindowInFront())
        startProbe();
    emit changed();
}

void MicrophoneCheckModel::setStartupError(std::optional<QString> text)
{
    // An empty text counts as no error; otherwise status() would show a blank warning line.
    if (text && text->isEmpty())
        text.reset();
    startupError_ = std::move(text);
}

MicrophoneCheckModel::Phase MicrophoneCheckModel::phase() const
{
    // A heard signal wins over elapsed time and lasts until a start or stop clears the flag.
    // Without one, 2.5 s is still listening; from 3.0 s on, audio flow gives silentInput and no
    // flow gives noAudio.
    if (hasLiveSignal_)
        return Phase::hearing;
    if (now_ - startedAt_ >= silenceWindow)
        return hasAudioFlow_ ? Phase::silentInput : Phase::noAudio;
    return Phase::listening;
}

MicrophoneCheckModel::Status MicrophoneCheckModel::status() const
{
    using Tone = MivatoTheme::SemanticTone;
    // The order of the tests sets the priority: a paused check hides an error, an error hides
    // waiting, and the phase is shown only when none of these apply.
    if (!isWindowInFront())
        return { Localized::string("The check is paused while this window is in the background — bring it back to "
                                   "the front and Mivato will start listening again."),
            Tone::secondary };
    if (startupError_)
        return { *startupError_, Tone::warning };
    if (waiting_) {
        // waiting_ is set both for a capture that is recording and for one that is still starting;
        // isCapturing() tells them apart.
        if (capture_ && capture_->isCapturing())
            return { Localized::string("Mivato is recording right now — the check will resume in a moment."),
                Tone::secondary };
        return { Localized::string("Mivato is still getting the microphone ready — one moment."), Tone::secondary };
    }
    const Phase current = phase();
    switch (current) {
    case Phase::listening:
        return { statusMessage(current, device_), Tone::secondary };
    case Phase::hearing:
        return { statusMessage(current, device_), Tone::success };
    case Phase::noAudio:
    case Phase::silentInput:
        break;
    }
    return { statusMessage(current, device_), Tone::warning };
}

// The device matters only for silentInput, which leaves the switch for the texts below; with no
// device known, the text speaks of "this device".
QString MicrophoneCheckModel::statusMessage(Phase phase, const std::optional<AudioInputDevice>& device)
{
    switch (phase) {
    case Phase::listening:
        return Localized::string("Say something — the wave should move.");
    case Phase::hearing:
        return Localized::string("Mivato can hear you.");
    case Phase::noAudio:
        return Localized::string("No audio is reaching Mivato at all — the recorder never started. This is usually "
                                 "the sound server: check that PulseAudio or PipeWire is running and lists an input, "
                                 "then reopen this step.");
    case Phase::silentInput:
        break;
    }
    if (!device)
        return Localized::string("This device isn’t sending any sound at all — not even silence. Check that it’s "
                                 "connected and switched on, or choose another input below.");
    return Localized::string("“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and "
                             "switched on, or choose another input below.",
        { device->name });
}

// An AudioCaptureError is worded by its kind. Other exceptions use the localized description if
// they are an Error, and what() read as UTF-8 if not.
std::optional<QString> MicrophoneCheckModel::startupMessage(const std::exception& error)
{
    if (const auto* capture = dynamic_cast<const AudioCaptureError*>(&error)) {
        switch (capture->kind()) {
        case AudioCaptureErrorKind::invalidInputFormat: {
            // A rate that is no number at all is written as 0, never as "nan".
            const double rate = std::isfinite(capture->sampleRate) ? std::trunc(capture->sampleRate) : 0.0;
            return Localized::string("Your system input reports an unusable format (%lld Hz, %lld channels), so "
                                     "Mivato can’t record from it. Pick a different input in your system’s sound "
                                     "settings.",
                { qlonglong(rate), qlonglong(capture->channelCount) });
        }
        case AudioCaptureErrorKind::deviceSelectionFailed:
            if (capture->deviceUID && !capture->deviceUID->isEmpty())
                return Localized::string("“%@” couldn’t be used for recording. Pick a different input in your "
                                         "system’s sound settings.",
                    { *capture->deviceUID });
            return Localized::string("The selected input couldn’t be used for recording. Pick a different input in "
                                     "your system’s sound settings.");
        case AudioCaptureErrorKind::sessionFailedToStart:
            return Localized::string(
                "Mivato couldn’t start listening: %@. Check your microphone connection and try again.",
                { capture->reason });
        case AudioCaptureErrorKind::alreadyStarting:
            // runProbeStart() treats this kind as waiting, and setStartupError() takes an absent
            // text as no error.
            return std::nullopt;
        }
    }
    if (const auto* described = dynamic_cast<const Error*>(&error))
        return Localized::string("Mivato couldn’t start listening: %@", { described->localizedDescription() });
    return Localized::string("Mivato couldn’t start listening: %@", { QString::fromUtf8(error.what()) });
}
} // namespace mivato
