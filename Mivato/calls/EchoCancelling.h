#pragma once
// Removes the far side's echo from a call's microphone track, after the call.
//
// Thread rule: called off the GUI thread; an implementation keeps no shared state.
#include <QString>
#include <optional>

namespace mivato {
class EchoCancelling {
public:
    virtual ~EchoCancelling() = default;
    // The clean file, or none when the microphone track is to be used as recorded.
    virtual std::optional<QString> cleanMicrophoneTrack(
        const QString& microphoneFile, const QString& systemFile, const QString& outputFile) const = 0;
};
} // namespace mivato
