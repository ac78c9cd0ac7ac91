/*
 * Wraps a progress report or a response in a tagged envelope and reads it back by letting the kind
 * string choose the message type's own decoder.
 */
#include "MCPWireOutboundFrame.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireOutboundFrame::toJson() const
{
    if (const auto* value = progress())
        return { { "kind", "progress" }, { "payload", value->toJson() } };
    // Reached only when the variant holds no progress report, so response() is non-null here.
    return { { "kind", "response" }, { "payload", response()->toJson() } };
}

MCPWireOutboundFrame MCPWireOutboundFrame::fromJson(const nlohmann::json& json)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, {});
    const auto kind = requiredString(members, "kind", {});
    if (kind == "progress")
        return { MCPWireProgress::fromJson(required(members, "payload", {}), "payload") };
    if (kind == "response")
        return { MCPWireResponse::fromJson(required(members, "payload", {}), "payload") };
    // The kind is tested before the payload is looked up, so an unknown kind is reported even if
    // the payload is absent.
    throw MCPDecodingError("kind", "Cannot initialize Kind from invalid String value " + kind);
}

} // namespace mivato
