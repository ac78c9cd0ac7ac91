#pragma once
// One turn of the merged call transcript. Stored as {"endTime", "startTime",
// "text", "track"}, all required.
#include "history/RecordingTrack.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace mivato {
struct CallTranscriptLine {
    RecordingTrack track = RecordingTrack::microphone;
    QString text;
    double startTime = 0; // seconds from the start of the recording
    double endTime = 0;

    friend bool operator==(const CallTranscriptLine&, const CallTranscriptLine&) = default;
};

nlohmann::json toJson(const CallTranscriptLine& line);
// Throws DecodingError, also for a track that is neither "microphone" nor "system".
CallTranscriptLine callTranscriptLineFromJson(const nlohmann::json& json);
} // namespace mivato
