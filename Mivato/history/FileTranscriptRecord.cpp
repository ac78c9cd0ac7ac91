#include "history/FileTranscriptRecord.h"

#include "base/CanonicalUuid.h"
#include "base/JsonFields.h"
#include "platform/files/JsonLineWriter.h"

namespace mivato {
namespace {
// Every member but the segments, whose key holds null so that walking the
// object reaches them in their place among the others.
nlohmann::json membersAroundSegments(const FileTranscriptRecord& record)
{
    nlohmann::json json = {
        { "id", JsonFields::toUtf8(canonicalUuidString(record.id)) },
        { "date", JsonFields::secondsSince1970(record.date) },
        { "source", toJson(record.source) },
        { "duration", record.duration },
        { "text", JsonFields::toUtf8(record.text) },
        { "segments", nullptr },
    };
    if (record.language)
        json["language"] = JsonFields::toUtf8(*record.language);
    return json;
}

// Enough for the line unless its texts hold many characters that JSON
// escapes: the member names and numbers of a segment come to about 70 bytes,
// and a UTF-16 unit of text is at most three bytes of UTF-8.
qsizetype estimatedLineBytes(const FileTranscriptRecord& record)
{
    constexpr qsizetype perSegment = 72;
    constexpr qsizetype perRecord = 512;
    qsizetype bytes = perRecord + 3 * (record.text.size() + record.source.value.size());
    if (record.language)
        bytes += 3 * record.language->size();
    for (const FileTranscriptSegment& segment : record.segments)
        bytes += perSegment + 3 * segment.text.size();
    return bytes;
}
} // namespace

nlohmann::json toJson(const FileTranscriptRecord& record)
{
    nlohmann::json json = membersAroundSegments(record);
    nlohmann::json& segments = json["segments"];
    segments = nlohmann::json::array();
    for (const FileTranscriptSegment& segment : record.segments)
        segments.push_back(toJson(segment));
    return json;
}

QByteArray toJsonLine(const FileTranscriptRecord& record)
{
    const nlohmann::json members = membersAroundSegments(record);
    JsonLineWriter line;
    line.reserve(estimatedLineBytes(record));
    line.beginObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        line.key(member.key());
        if (member.key() != "segments") {
            line.value(member.value());
            continue;
        }
        line.beginArray();
        for (const FileTranscriptSegment& segment : record.segments)
            line.value(toJson(segment));
        line.endArray();
    }
    line.endObject();
    return line.take();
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
