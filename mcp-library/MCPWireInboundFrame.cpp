/*
 * Wraps a request or a cancellation in a tagged envelope and unwraps it again, leaving the
 * payload's own fields to the message types.
 */
#include "MCPWireInboundFrame.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireInboundFrame::toJson() const
{
    if (const auto* value = request())
        return { { "kind", "request" }, { "payload", value->toJson() } };
    // The variant has just two alternatives, so a message that is not a request yields a non-null
    // cancellation().
    return { { "kind", "cancellation" }, { "payload", cancellation()->toJson() } };
}

MCPWireInboundFrame MCPWireInboundFrame::fromJson(const nlohmann::json& json)
{
    using namespace MCPJSONFields;
    // The envelope is the root, hence the empty path; errors inside the message are located from
    // "payload" on.
    const auto& members = object(json, {});
    const auto kind = requiredString(members, "kind", {});
    if (kind == "request")
        return { MCPWireRequest::fromJson(required(members, "payload", {}), "payload") };
    if (kind == "cancellation")
        return { MCPWireCancellation::fromJson(required(members, "payload", {}), "payload") };
    throw MCPDecodingError("kind", "Cannot initialize Kind from invalid String value " + kind);
}

} // namespace mivato
