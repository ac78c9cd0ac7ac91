/*
 * Converts one dictation record to and from the JSON object stored for it, leaving the outcome and
 * the translation to their own converters.
 */
#include "history/TranscriptRecord.h"

#include "base/CanonicalUuid.h"
#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const TranscriptRecord& record)
{
    nlohmann::json json = {
        { "id", JsonFields::toUtf8(canonicalUuidString(record.id)) },
        { "date", JsonFields::secondsSince1970(record.date) },
        { "text", JsonFields::toUtf8(record.text) },
        { "outcome", toJson(record.outcome) },
    };
    // Optional members are written only when set, so a missing key reads back as nullopt. A value
    // that is set but empty or zero is still written.
    if (record.targetApplication)
        json["targetApplication"] = JsonFields::toUtf8(*record.targetApplication);
    if (record.duration)
        json["duration"] = *record.duration;
    if (record.originalText)
        json["originalText"] = JsonFields::toUtf8(*record.originalText);
    if (record.translation)
        json["translation"] = toJson(*record.translation);
    return json;
}

// The initializers are positional and must follow the order in which the struct declares its
// fields.
TranscriptRecord transcriptRecordFromJson(const nlohmann::json& json)
{
    // Built with every required field given, so no fresh identifier is drawn per line.
    TranscriptRecord record {
        JsonFields::uuid(json, "id"),
        JsonFields::dateFromSecondsSince1970(JsonFields::number(json, "date")),
        JsonFields::string(json, "text"),
        transcriptDeliveryOutcomeFromJson(JsonFields::objectMember(json, "outcome")),
        JsonFields::optionalString(json, "targetApplication"),
        JsonFields::optionalNumber(json, "duration"),
        JsonFields::optionalString(json, "originalText"),
        std::nullopt,
    };
    // Filled in afterwards because the nested object is converted only when the member is there.
    if (const nlohmann::json* translation = JsonFields::optional(json, "translation"))
        record.translation = translationTraceFromJson(JsonFields::object(*translation));
    return record;
}
} // namespace mivato
