#include "history/FileTranscriptRecord.h"

#include "base/CanonicalUuid.h"
#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const FileTranscriptRecord& record)
{
    nlohmann::json segments = nlohmann::json::array();
    for (const FileTranscriptSegment& segment : record.segments)
        segments.push_back(toJson(segment));
    nlohmann::json json = {
        { "id", JsonFields::toUtf8(canonicalUuidString(record.id)) },
        { "date", JsonFields::secondsSince1970(record.date) },
        { "source", toJson(record.source) },
        { "duration", record.duration },
        { "text", JsonFields::toUtf8(record.text) },
        { "segments", std::move(segments) },
    };
    if (record.language)
        json["language"] = JsonFields::toUtf8(*record.language);
    return json;
}

FileTranscriptRecord fileTranscriptRecordFromJson(const nlohmann::json& json)
{
    FileTranscriptRecord record {
        JsonFields::uuid(json, "id"),
        JsonFields::dateFromSecondsSince1970(JsonFields::number(json, "date")),
        fileTranscriptSourceFromJson(JsonFields::objectMember(json, "source")),
        JsonFields::number(json, "duration"),
        JsonFields::optionalString(json, "language"),
        JsonFields::string(json, "text"),
        {},
    };
    for (const nlohmann::json& segment : JsonFields::arrayMember(json, "segments"))
        record.segments.push_back(fileTranscriptSegmentFromJson(segment));
    return record;
}
} // namespace mivato
