#pragma once
// Why the microphone capture could not start or cannot use its input. Callers
// build their own texts for the user; the description here is for logs.
#include "base/Error.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace mivato {
enum class AudioCaptureErrorKind {
    invalidInputFormat, // delivered through onUnusableInputFormat, never thrown
    deviceSelectionFailed,
    sessionFailedToStart,
    alreadyStarting,
};

class AudioCaptureError : public KindedError<AudioCaptureErrorKind> {
public:
    static AudioCaptureError invalidInputFormat(double sampleRate, int64_t channelCount);
    static AudioCaptureError deviceSelectionFailed(std::optional<QString> uid);
    static AudioCaptureError sessionFailedToStart(QString reason);
    static AudioCaptureError alreadyStarting();

    double sampleRate = 0; // invalidInputFormat
    int64_t channelCount = 0; // invalidInputFormat
    std::optional<QString> deviceUID; // deviceSelectionFailed
    QString reason; // sessionFailedToStart

    bool operator==(const AudioCaptureError& other) const;
    QString localizedDescription() const override;

private:
    explicit AudioCaptureError(Kind kind)
        : KindedError(kind)
    {
    }
};
} // namespace mivato
