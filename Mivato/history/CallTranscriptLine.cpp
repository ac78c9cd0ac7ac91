/*
 * Converts a transcript line to a JSON object and back; the track travels as its raw string, which
 * reading turns into the enum before it touches the other members.
 */
#include "history/CallTranscriptLine.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const CallTranscriptLine& line)
{
    return {
        { "track", JsonFields::toUtf8(rawValue(line.track)) },
        { "text", JsonFields::toUtf8(line.text) },
        { "startTime", line.startTime },
        { "endTime", line.endTime },
    };
}

CallTranscriptLine callTranscriptLineFromJson(const nlohmann::json& json)
{
    const QString track = JsonFields::string(json, "track");
    const std::optional<RecordingTrack> parsed = recordingTrackFromRawValue(track);
    // An unknown track throws rather than falling back to the default microphone, which would
    // credit the words to the wrong side.
    if (!parsed)
        throw DecodingError(DecodingError::Kind::dataCorrupted,
            QStringLiteral("Cannot initialize RecordingTrack from invalid String value %1").arg(track));
    return { *parsed, JsonFields::string(json, "text"), JsonFields::number(json, "startTime"),
        JsonFields::number(json, "endTime") };
}
} // namespace mivato
