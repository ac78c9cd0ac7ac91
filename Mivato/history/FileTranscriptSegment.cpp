/*
 * Maps a segment to a flat JSON object and back; the reader fills the struct by position, so its
 * order must follow the member declarations.
 */
#include "history/FileTranscriptSegment.h"

#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const FileTranscriptSegment& segment)
{
    return { { "text", JsonFields::toUtf8(segment.text) }, { "startTime", segment.startTime },
        { "endTime", segment.endTime } };
}

FileTranscriptSegment fileTranscriptSegmentFromJson(const nlohmann::json& json)
{
    return { JsonFields::string(json, "text"), JsonFields::number(json, "startTime"),
        JsonFields::number(json, "endTime") };
}
} // namespace mivato
