#include "text/translation/OpenRouterErrorEnvelope.h"

#include "text/translation/OpenRouterCoding.h"

namespace mivato {
using namespace OpenRouterCoding;

OpenRouterErrorBody OpenRouterErrorBody::fromJson(const nlohmann::json& json)
{
    object(json, "error");
    OpenRouterErrorBody body;
    body.code = optionalInt64(json, "code");
    if (const nlohmann::json* metadata = member(json, "metadata")) {
        object(*metadata, "metadata");
        body.metadata = OpenRouterErrorMetadata { optionalString(*metadata, "error_type") };
    }
    return body;
}

OpenRouterErrorEnvelope OpenRouterErrorEnvelope::fromJson(const nlohmann::json& json)
{
    object(json, "error envelope");
    OpenRouterErrorEnvelope envelope;
    if (const nlohmann::json* error = member(json, "error"))
        envelope.error = OpenRouterErrorBody::fromJson(*error);
    return envelope;
}

OpenRouterErrorEnvelope OpenRouterErrorEnvelope::decode(const QByteArray& body)
{
    return fromJson(OpenRouterCoding::parse(body));
}
} // namespace mivato
