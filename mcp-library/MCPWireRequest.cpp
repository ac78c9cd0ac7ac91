/*
 * Converts a tool call to and from JSON, delegating the client information and the free-form
 * arguments to their own types.
 */
#include "MCPWireRequest.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireRequest::toJson() const
{
    return { { "protocolVersion", protocolVersion }, { "clientInfo", clientInfo.toJson() }, { "tool", tool },
        { "arguments", arguments.toJson() }, { "requestID", requestID } };
}

MCPWireRequest MCPWireRequest::fromJson(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    // Each member is read in its own statement, so the order is fixed: if both "tool" and
    // "requestID" are missing, the "tool" lookup comes first. The version is only read here, not
    // compared.
    auto version = requiredInt(members, "protocolVersion", path);
    auto client = MCPClientInfo::fromJson(required(members, "clientInfo", path), childPath(path, "clientInfo"));
    auto tool = requiredString(members, "tool", path);
    auto arguments = requiredValue(members, "arguments", path);
    auto requestID = requiredString(members, "requestID", path);
    return MCPWireRequest { version, std::move(client), std::move(tool), std::move(arguments), std::move(requestID) };
}

} // namespace mivato
