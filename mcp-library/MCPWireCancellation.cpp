/*
 * Turns a cancellation into a flat two-member JSON object and back; decoding hands the caller's
 * path to each lookup and reads the version without comparing it to anything.
 */
#include "MCPWireCancellation.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireCancellation::toJson() const
{
    return { { "protocolVersion", protocolVersion }, { "requestID", requestID } };
}

MCPWireCancellation MCPWireCancellation::fromJson(const nlohmann::json& json, const std::string& path)
{
    const auto& members = MCPJSONFields::object(json, path);
    auto version = MCPJSONFields::requiredInt(members, "protocolVersion", path);
    return MCPWireCancellation { version, MCPJSONFields::requiredString(members, "requestID", path) };
}

} // namespace mivato
