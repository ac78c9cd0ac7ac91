#include "MCPWireInboundFrame.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireInboundFrame::toJSON() const
{
    if (const auto* value = request())
        return { { "kind", "request" }, { "payload", value->toJSON() } };
    return { { "kind", "cancellation" }, { "payload", cancellation()->toJSON() } };
}

MCPWireInboundFrame MCPWireInboundFrame::fromJSON(const nlohmann::json& json)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, {});
    const auto kind = requiredString(members, "kind", {});
    if (kind == "request")
        return { MCPWireRequest::fromJSON(required(members, "payload", {}), "payload") };
    if (kind == "cancellation")
        return { MCPWireCancellation::fromJSON(required(members, "payload", {}), "payload") };
    throw MCPDecodingError("kind", "Cannot initialize Kind from invalid String value " + kind);
}

} // namespace mivato
