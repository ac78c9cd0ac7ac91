/*
 * Builds the errors of a call recording through one factory per kind, compares them and renders
 * them as text for logs. Each factory fills in only the payload its kind uses and leaves the other
 * fields at their defaults, which equality and the text rely on.
 */
#include "platform/audio/SystemAudioCaptureError.h"

namespace mivato {

SystemAudioCaptureError SystemAudioCaptureError::tapCreationFailed(int32_t status, QString detail)
{
    SystemAudioCaptureError error(Kind::tapCreationFailed);
    error.status = status;
    error.detail = std::move(detail);
    // Called last, here and in the other factories, once the payload is in place: the description
    // text reads those fields, so a new field must be set before this call.
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::aggregateCreationFailed(int32_t status, QString detail)
{
    SystemAudioCaptureError error(Kind::aggregateCreationFailed);
    error.status = status;
    error.detail = std::move(detail);
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::invalidTapFormat(double sampleRate, int64_t channelCount)
{
    SystemAudioCaptureError error(Kind::invalidTapFormat);
    error.sampleRate = sampleRate;
    error.channelCount = channelCount;
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::fileCreationFailed(QString detail)
{
    SystemAudioCaptureError error(Kind::fileCreationFailed);
    error.detail = std::move(detail);
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::ioStartFailed(int32_t status)
{
    SystemAudioCaptureError error(Kind::ioStartFailed);
    error.status = status;
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::alreadyRecording()
{
    SystemAudioCaptureError error(Kind::alreadyRecording);
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::outputDeviceUnavailable()
{
    SystemAudioCaptureError error(Kind::outputDeviceUnavailable);
    error.describe();
    return error;
}

SystemAudioCaptureError SystemAudioCaptureError::notEnoughStorage(uint64_t freeBytes)
{
    SystemAudioCaptureError error(Kind::notEnoughStorage);
    error.freeBytes = freeBytes;
    error.describe();
    return error;
}

// Compares every field whatever the kind, which works because unused ones keep equal defaults.
// Rates are compared exactly, so an error holding a NaN rate is not equal even to itself.
bool SystemAudioCaptureError::operator==(const SystemAudioCaptureError& other) const
{
    return kind() == other.kind() && status == other.status && sampleRate == other.sampleRate
        && channelCount == other.channelCount && detail == other.detail && freeBytes == other.freeBytes;
}

QString SystemAudioCaptureError::localizedDescription() const
{
    // Without a default branch, a compiler can warn when a new kind has no text here.
    switch (kind()) {
    case Kind::tapCreationFailed:
        // The detail is filled in last, so a percent marker inside it is not taken for a
        // placeholder. An empty detail leaves a trailing space.
        return QStringLiteral("tapCreationFailed(status: %1) %2").arg(status).arg(detail);
    case Kind::aggregateCreationFailed:
        return QStringLiteral("aggregateCreationFailed(status: %1) %2").arg(status).arg(detail);
    case Kind::invalidTapFormat:
        // The rate is printed with up to six significant digits: 44100 stays "44100", while
        // 1234567 would show as "1.23457e+06".
        return QStringLiteral("invalidTapFormat(sampleRate: %1, channelCount: %2)").arg(sampleRate).arg(channelCount);
    case Kind::fileCreationFailed:
        return QStringLiteral("fileCreationFailed(%1)").arg(detail);
    case Kind::ioStartFailed:
        return QStringLiteral("ioStartFailed(status: %1)").arg(status);
    case Kind::alreadyRecording:
        return QStringLiteral("alreadyRecording");
    case Kind::outputDeviceUnavailable:
        return QStringLiteral("outputDeviceUnavailable");
    case Kind::notEnoughStorage:
        return QStringLiteral("notEnoughStorage(freeBytes: %1)").arg(freeBytes);
    }
    // Reached only by a value outside the enumeration.
    return {};
}
} // namespace mivato
