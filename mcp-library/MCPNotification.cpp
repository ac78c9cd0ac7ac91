#include "MCPNotification.h"

#include "MCPJSONFields.h"
#include "MCPJSONRPCVersion.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPNotification::toJSON() const
{
    nlohmann::json json = { { "jsonrpc", MCPJSONRPCVersion::text }, { "method", method } };
    if (params)
        json["params"] = params->toJSON();
    return json;
}

MCPNotification MCPNotification::fromJSON(const nlohmann::json& json)
{
    const auto& object = MCPJSONFields::object(json, {});
    MCPJSONRPCVersion::check(json);
    auto method = MCPJSONFields::requiredString(object, "method", {});
    const auto* params = MCPJSONFields::find(object, "params");
    return MCPNotification { std::move(method), params ? MCPValue::fromJSON(*params) : MCPValue() };
}

} // namespace mivato
