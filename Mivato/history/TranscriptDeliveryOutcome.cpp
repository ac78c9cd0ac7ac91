/*
 * Converts an outcome to and from an object whose key names the case; the reader counts the case
 * keys before it looks inside one.
 */
#include "history/TranscriptDeliveryOutcome.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const TranscriptDeliveryOutcome& outcome)
{
    switch (outcome.kind) {
    case TranscriptDeliveryOutcome::Kind::delivered:
        return { { "delivered", nlohmann::json::object() } };
    case TranscriptDeliveryOutcome::Kind::notDelivered:
        return { { "notDelivered", { { "reason", JsonFields::toUtf8(outcome.reason) } } } };
    case TranscriptDeliveryOutcome::Kind::pending:
        break;
    }
    return { { "pending", nlohmann::json::object() } };
}

TranscriptDeliveryOutcome transcriptDeliveryOutcomeFromJson(const nlohmann::json& json)
{
    JsonFields::object(json);
    // Only the three case keys count, so {"pending":{},"x":1} gives 1 and is accepted, while {}
    // gives 0 and {"delivered":{},"pending":{}} gives 2, and both are rejected.
    const int present
        = int(json.contains("delivered")) + int(json.contains("notDelivered")) + int(json.contains("pending"));
    if (present != 1)
        throw DecodingError(
            DecodingError::Kind::dataCorrupted, QStringLiteral("Invalid number of keys found, expected one."));
    if (json.contains("delivered")) {
        // The result is dropped because this case carries no data; the call only checks the
        // member.
        JsonFields::objectMember(json, "delivered");
        return TranscriptDeliveryOutcome::delivered();
    }
    if (json.contains("notDelivered"))
        return TranscriptDeliveryOutcome::notDelivered(
            JsonFields::string(JsonFields::objectMember(json, "notDelivered"), "reason"));
    JsonFields::objectMember(json, "pending");
    return TranscriptDeliveryOutcome::pending();
}
} // namespace mivato
