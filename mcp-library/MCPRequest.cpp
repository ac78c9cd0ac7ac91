/*
 * Converts a request to JSON and back, leaving the id's kind to MCPRequestID. Reading goes object,
 * version, id, method, params, and the first failure ends it: a message lacking both "id" and
 * "method" is reported for "id". Once read, params holds a value, so writing emits it.
 */
#include "MCPRequest.h"

#include "MCPJSONFields.h"
#include "MCPJSONRPCVersion.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPRequest::toJson() const
{
    nlohmann::json json = { { "jsonrpc", MCPJSONRPCVersion::text }, { "id", id.toJson() }, { "method", method } };
    if (params)
        json["params"] = params->toJson();
    return json;
}

MCPRequest MCPRequest::fromJson(const nlohmann::json& json)
{
    const auto& object = MCPJSONFields::object(json, {});
    MCPJSONRPCVersion::check(json);
    auto requestID = MCPRequestID::fromJson(MCPJSONFields::required(object, "id", {}));
    auto method = MCPJSONFields::requiredString(object, "method", {});
    const auto* params = MCPJSONFields::find(object, "params");
    return MCPRequest { std::move(requestID), std::move(method), params ? MCPValue::fromJson(*params) : MCPValue() };
}

} // namespace mivato
