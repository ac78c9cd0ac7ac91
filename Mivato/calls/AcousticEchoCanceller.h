#pragma once
// Cleans a call's microphone track of the other side's voice picked up from
// the loudspeakers: both tracks are decoded as 16 kHz mono, the echo's delay
// is found, the frequency-domain echo filter runs over the whole call, and
// only a result that really holds less of the far side (and is not louder) is
// kept, as 16 kHz mono AAC. Anything else leaves the recording as it is. The
// tracks are decoded block by block, once per pass, and the clean track is
// encoded as it is made, so a two-hour call takes no more memory than a short one.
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

    // A whole track as 16 kHz mono; none when unreadable, empty or longer than two hours.
    static std::optional<std::vector<float>> readMonoSamples(const QString& file);
};
} // namespace mivato
