/*
 * Builds the capture errors and puts them into words. Each factory makes an error of one kind,
 * fills the fields that kind uses and then calls describe(); the other fields keep their defaults,
 * which lets equality compare them all whatever the kind.
 */
#include "platform/audio/AudioCaptureError.h"

namespace mivato {
AudioCaptureError AudioCaptureError::invalidInputFormat(double sampleRate, int64_t channelCount)
{
    AudioCaptureError error(Kind::invalidInputFormat);
    error.sampleRate = sampleRate;
    error.channelCount = channelCount;
    // Called after the fields are set, since localizedDescription() builds its text from them.
    error.describe();
    return error;
}

AudioCaptureError AudioCaptureError::deviceSelectionFailed(std::optional<QString> uid)
{
    AudioCaptureError error(Kind::deviceSelectionFailed);
    error.deviceUID = std::move(uid);
    error.describe();
    return error;
}

AudioCaptureError AudioCaptureError::sessionFailedToStart(QString reason)
{
    AudioCaptureError error(Kind::sessionFailedToStart);
    error.reason = std::move(reason);
    error.describe();
    return error;
}

AudioCaptureError AudioCaptureError::alreadyStarting()
{
    AudioCaptureError error(Kind::alreadyStarting);
    error.describe();
    return error;
}

bool AudioCaptureError::operator==(const AudioCaptureError& other) const
{
    return kind() == other.kind() && sampleRate == other.sampleRate && channelCount == other.channelCount
        && deviceUID == other.deviceUID && reason == other.reason;
}

QString AudioCaptureError::localizedDescription() const
{
    // Without a default label, compilers can warn when a new kind has no text here.
    switch (kind()) {
    case Kind::invalidInputFormat:
        return QStringLiteral("unusable input format (%1 Hz, %2 ch)").arg(sampleRate).arg(channelCount);
    case Kind::deviceSelectionFailed:
        // An absent uid reads "default"; one that is present but empty leaves nothing after "for".
        return QStringLiteral("no input device to select for %1").arg(deviceUID.value_or(QStringLiteral("default")));
    case Kind::sessionFailedToStart:
        return QStringLiteral("capture failed to start: %1").arg(reason);
    case Kind::alreadyStarting:
        return QStringLiteral("a capture is already starting");
    }
    return {};
}
} // namespace mivato
