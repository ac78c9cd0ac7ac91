/*
 * Converts a progress report to and from JSON, where an absent message is expressed by leaving the
 * key out.
 */
#include "MCPWireProgress.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireProgress::toJson() const
{
    nlohmann::json json = { { "requestID", requestID }, { "fraction", fraction } };
    // Tests for presence, not content: an empty message is still written, and only a missing one
    // drops the key.
    if (message)
        json["message"] = *message;
    return json;
}

MCPWireProgress MCPWireProgress::fromJson(const nlohmann::json& json, const std::string& path)
{
    const auto& members = MCPJSONFields::object(json, path);
    auto requestID = MCPJSONFields::requiredString(members, "requestID", path);
    const double fraction = MCPJSONFields::requiredDouble(members, "fraction", path);
    return MCPWireProgress { std::move(requestID), fraction, MCPJSONFields::optionalString(members, "message", path) };
}

} // namespace mivato
