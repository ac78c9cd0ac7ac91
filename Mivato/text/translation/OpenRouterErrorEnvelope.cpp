/*
 * Reads the optional error object of an answer; the envelope looks only at that key, so a body
 * without it decodes to an empty envelope.
 */
#include "text/translation/OpenRouterErrorEnvelope.h"

#include "base/JsonFields.h"
#include "text/translation/OpenRouterCoding.h"

namespace mivato {
using namespace JsonFields;

OpenRouterErrorBody OpenRouterErrorBody::fromJson(const nlohmann::json& json)
{
    object(json);
    OpenRouterErrorBody body;
    body.code = optionalInt64(json, "code");
    // Metadata without "error_type" is still set, with that field unset.
    if (optional(json, "metadata"))
        body.metadata = OpenRouterErrorMetadata { optionalString(objectMember(json, "metadata"), "error_type") };
    return body;
}

OpenRouterErrorEnvelope OpenRouterErrorEnvelope::fromJson(const nlohmann::json& json)
{
    OpenRouterErrorEnvelope envelope;
    // An empty error object counts as an error with no details, while null counts as none.
    if (const nlohmann::json* error = optional(json, "error"))
        envelope.error = OpenRouterErrorBody::fromJson(*error);
    return envelope;
}

OpenRouterErrorEnvelope OpenRouterErrorEnvelope::decode(const QByteArray& body)
{
    return OpenRouterCoding::decode(body, fromJson);
}
} // namespace mivato
