#include "MCPRequest.h"

#include "MCPJSONFields.h"
#include "MCPJSONRPCVersion.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPRequest::toJSON() const
{
    nlohmann::json json = { { "jsonrpc", MCPJSONRPCVersion::text }, { "id", id.toJSON() }, { "method", method } };
    if (params)
        json["params"] = params->toJSON();
    return json;
}

MCPRequest MCPRequest::fromJSON(const nlohmann::json& json)
{
    const auto& object = MCPJSONFields::object(json, {});
    MCPJSONRPCVersion::check(json);
    auto requestID = MCPRequestID::fromJSON(MCPJSONFields::required(object, "id", {}));
    auto method = MCPJSONFields::requiredString(object, "method", {});
    const auto* params = MCPJSONFields::find(object, "params");
    return MCPRequest { std::move(requestID), std::move(method), params ? MCPValue::fromJSON(*params) : MCPValue() };
}

} // namespace mivato
