/*
 * Converts a notification to JSON and back. Reading confirms the root is an object before the
 * version check, which would let a non-object through. A message read without "params" holds a
 * value afterwards, so writing it again emits the member.
 */
#include "MCPNotification.h"

#include "MCPJSONFields.h"
#include "MCPJSONRPCVersion.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPNotification::toJson() const
{
    nlohmann::json json = { { "jsonrpc", MCPJSONRPCVersion::text }, { "method", method } };
    if (params)
        json["params"] = params->toJson();
    return json;
}

MCPNotification MCPNotification::fromJson(const nlohmann::json& json)
{
    const auto& object = MCPJSONFields::object(json, {});
    MCPJSONRPCVersion::check(json);
    auto method = MCPJSONFields::requiredString(object, "method", {});
    const auto* params = MCPJSONFields::find(object, "params");
    return MCPNotification { std::move(method), params ? MCPValue::fromJson(*params) : MCPValue() };
}

} // namespace mivato
