#pragma once
// The dictation microphone as the rest of the application holds it: start,
// finish (the samples), stop (discard), device choice and lists, the level,
// and the callbacks that say audio flows, the microphone is live, the input
// format is unusable or the device changed under a running capture.
//
//     auto starting = capture.start();
//     AudioSession session = co_await starting;         // AudioCaptureError on failure
//     ...
//     auto finishing = capture.finish();
//     std::vector<float> samples = co_await finishing;  // 16 kHz mono float
//
// Thread rule: every member is used on the GUI thread; the callbacks and
// `deviceListChanges` arrive there. Callbacks may arrive after the capture
// that caused them was finished, so receivers match them to their session.
#include "platform/audio/AudioCaptureError.h"
#include "platform/audio/AudioInputDevice.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/DeviceChangeOutcome.h"

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
class AudioCapture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Fails with `alreadyStarting` while another start runs, or with
    // `sessionFailedToStart`. A start during a running capture keeps that
    // capture's stream but empties its samples.
    virtual QCoro::Task<AudioSession> start() = 0;
    // Every sample since the start, once the stream is closed.
    virtual QCoro::Task<std::vector<float>> finish() = 0;
    // A copy of the samples received so far, the capture running on; none
    // while nothing is captured, or where the samples cannot be read without
    // closing the stream.
    virtual std::optional<std::vector<float>> samplesSoFar() const { return std::nullopt; }
    // Ends the capture and discards its samples; does not wait.
    virtual void stop() = 0;
    // stop(), only for the capture with this id.
    virtual void stopSession(const QUuid& id) = 0;
    // None: the system default. Fails with `deviceSelectionFailed` when the
    // uid is not listed and no physical device is left to fall back to.
    virtual void selectDevice(const std::optional<QString>& uid) = 0;
    virtual std::vector<AudioInputDevice> availableDevices() const = 0;
    virtual std::optional<AudioInputDevice> currentDevice() const = 0;
    // The peak of the last accepted buffer; callable from any thread.
    virtual std::function<float()> levelProvider() const = 0;
    virtual bool isCapturing() const = 0;

    // Set by the onboarding microphone check while it borrows the capture.
    bool isReservedByProbe = false;
    std::function<void()> onMicrophoneLive;
    std::function<void()> onAudioFlowing;
    std::function<void(const DeviceChangeOutcome&)> onDeviceChange;
    std::function<void(const AudioCaptureError&)> onUnusableInputFormat;

signals:
    // A fresh list after devices came or went, and after every selection.
    void deviceListChanges(const std::vector<mivato::AudioInputDevice>& devices);
};
} // namespace mivato
