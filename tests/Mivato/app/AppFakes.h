/*
 * Keeps the scripted behaviour in plain public fields that a test sets beforehand and reads
 * afterwards. The capture is handed to the environment directly, while engines are made by a
 * factory and reach the test only through the control object they share. Apart from a held
 * preparation, the coroutines here finish without suspending, so waiting in a test is due to the
 * code that calls them.
 */
#pragma once
// Scripted stand-ins for the composition root's tests: a microphone that
// hands back a fixed recording, an engine whose preparation ends when the
// test says so, and a shortcut source that opens without a desktop.
#include "platform/audio/AudioCapture.h"
#include "platform/audio/AudioCaptureError.h"
#include "platform/input/HotkeyEventSource.h"
#include "speech/engines/ASREngine.h"
#include "speech/engines/ASREngineError.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QObject>
#include <QUuid>
#include <memory>

namespace mivato::test {
class FakeCapture final : public AudioCapture {
public:
    // 16000 equal, non-zero samples, handed back whole by finish() however briefly the capture
    // ran.
    std::vector<float> recording = std::vector<float>(16000, 0.2f);
    // Lists successful selections in order; one that throws is not recorded.
    std::vector<std::optional<QString>> selectedDevices;
    bool capturing = false;

    QCoro::Task<AudioSession> start() override
    {
        capturing = true;
        co_return AudioSession { QUuid::createUuid(), QDateTime::currentDateTimeUtc(), std::nullopt, false };
    }
    QCoro::Task<std::vector<float>> finish() override
    {
        capturing = false;
        co_return recording;
    }
    void stop() override { capturing = false; }
    void stopSession(const QUuid&) override { capturing = false; }
    // As on a machine where the stored microphone is gone: naming it fails.
    bool storedDeviceGone = false;
    void selectDevice(const std::optional<QString>& uid) override
    {
        // Selecting no particular device still works when the stored one is gone, since only a
        // named device fails.
        if (uid && storedDeviceGone)
            throw AudioCaptureError::deviceSelectionFailed(uid);
        selectedDevices.push_back(uid);
    }
    std::vector<AudioInputDevice> availableDevices() const override { return {}; }
    std::optional<AudioInputDevice> currentDevice() const override { return std::nullopt; }
    std::function<float()> levelProvider() const override
    {
        return [] { return 0.0f; };
    }
    bool isCapturing() const override { return capturing; }
};

// What every engine made by one factory shares, so the test can steer them.
class EngineControl : public QObject {
    Q_OBJECT
public:
    int prepares = 0;
    int unloads = 0;
    bool holdPreparation = false;
    bool failPreparation = false;
    QString text = QStringLiteral("hello world");
    // Wakes the preparations waiting at this moment. The signal is not remembered, so one that
    // begins to wait afterwards needs another release or a cleared holdPreparation.
    void release() { emit released(); }
signals:
    void released();
};

// Ignores the audio and the language and answers with the control's text, read at the moment of
// transcription.
class ControlledEngine final : public ASREngine {
public:
    explicit ControlledEngine(std::shared_ptr<EngineControl> control)
        : control_(std::move(control))
    {
    }
    bool isReady() const override { return ready_; }
    QCoro::Task<void> prepare() override
    {
        // The local copy keeps the sender of the signal alive while the coroutine waits on it.
        const std::shared_ptr<EngineControl> control = control_;
        // Counted before the wait, so a test can see a held preparation as already begun. Whether
        // it fails is looked up after the wait and can still be changed meanwhile.
        ++control->prepares;
        if (control->holdPreparation)
            co_await qCoro(control.get(), &EngineControl::released);
        if (control->failPreparation)
            throw ASREngineError::prepareFailed(QStringLiteral("scripted failure"));
        ready_ = true;
    }
    QCoro::Task<Transcript> transcribe(std::vector<float>, std::optional<ASRLanguage>) override
    {
        co_return Transcript { control_->text, {} };
    }
    QCoro::Task<void> unload() override
    {
        ++control_->unloads;
        ready_ = false;
        co_return;
    }

private:
    std::shared_ptr<EngineControl> control_;
    bool ready_ = false;
};

// Delivers no key events of its own; tests call the monitor's callbacks instead. An empty result
// from open() means success, and the remaining answers describe a desktop where nothing is pressed
// or grabbed.
class OpeningHotkeySource final : public HotkeyEventSource {
public:
    std::optional<OpenFailure> open() override
    {
        open_ = true;
        return std::nullopt;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool isAlive() const override { return true; }
    void setGrabs(const std::vector<Grab>&) override { }
    void postKeys(const std::vector<KeyStroke>&) override { }
    bool areKeysHeld() override { return false; }
    bool isKeyDown(std::int64_t) override { return false; }
    bool isButtonDown(std::int64_t) override { return false; }
    bool isForeignKeyboardGrabActive() override { return false; }

private:
    bool open_ = false;
};
} // namespace mivato::test
