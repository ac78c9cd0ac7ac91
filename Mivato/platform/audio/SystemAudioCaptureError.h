#pragma once
// Why a call recording could not start. The cases carry no text for the user:
// callers log them by case and payload and show their own message.
#include "base/Error.h"

#include <QString>
#include <cstdint>

namespace mivato {
enum class SystemAudioCaptureErrorKind {
    tapCreationFailed, // the system-side (monitor) stream could not be opened
    aggregateCreationFailed, // the microphone stream could not be opened
    invalidTapFormat,
    fileCreationFailed,
    ioStartFailed,
    alreadyRecording,
    outputDeviceUnavailable,
    notEnoughStorage, // less free space than a recording keeps in reserve
};

class SystemAudioCaptureError : public KindedError<SystemAudioCaptureErrorKind> {
public:
    static SystemAudioCaptureError tapCreationFailed(int32_t status, QString detail);
    static SystemAudioCaptureError aggregateCreationFailed(int32_t status, QString detail);
    static SystemAudioCaptureError invalidTapFormat(double sampleRate, int64_t channelCount);
    static SystemAudioCaptureError fileCreationFailed(QString detail);
    static SystemAudioCaptureError ioStartFailed(int32_t status);
    static SystemAudioCaptureError alreadyRecording();
    static SystemAudioCaptureError outputDeviceUnavailable();
    static SystemAudioCaptureError notEnoughStorage(uint64_t freeBytes);

    int32_t status = 0; // tapCreationFailed, aggregateCreationFailed, ioStartFailed
    double sampleRate = 0; // invalidTapFormat
    int64_t channelCount = 0; // invalidTapFormat
    QString detail; // fileCreationFailed; the server's wording for the stream failures
    uint64_t freeBytes = 0; // notEnoughStorage

    bool operator==(const SystemAudioCaptureError& other) const;
    QString localizedDescription() const override;

private:
    explicit SystemAudioCaptureError(Kind kind)
        : KindedError(kind)
    {
    }
};
} // namespace mivato
