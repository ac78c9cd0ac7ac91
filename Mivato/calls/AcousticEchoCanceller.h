#pragma once
// Cleans a call's microphone track of the other side's voice picked up from
// the loudspeakers: both tracks are read as 16 kHz mono, the echo's delay is
// found, the frequency-domain echo filter runs over the whole call, and only
// a result that really holds less of the far side (and is not louder) is
// written, as 16 kHz mono AAC. Anything else leaves the recording as it is.
//
//     AcousticEchoCanceller canceller;
//     const auto clean = canceller.cleanMicrophoneTrack(mic, system, folder + "/microphone-clean.m4a");
//
// Thread rule: blocking; run it off the GUI thread. Stateless.
#include "base/SpeechSampleRate.h"
#include "calls/EchoCancelling.h"

#include <vector>

namespace mivato {
class AcousticEchoCanceller : public EchoCancelling {
public:
    static constexpr double sampleRate = speechSampleRate;
    static constexpr double maximumSeconds = 7200;
    static constexpr const char* cleanFileName = "microphone-clean.m4a";

    std::optional<QString> cleanMicrophoneTrack(
        const QString& microphoneFile, const QString& systemFile, const QString& outputFile) const override;

    // 16 kHz mono; none when unreadable, empty or longer than two hours.
    static std::optional<std::vector<float>> readMonoSamples(const QString& file);
    static bool writeCleanTrack(const std::vector<float>& samples, const QString& file);
};
} // namespace mivato
