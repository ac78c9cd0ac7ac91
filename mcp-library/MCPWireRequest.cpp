#include "MCPWireRequest.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireRequest::toJSON() const
{
    return { { "protocolVersion", protocolVersion }, { "clientInfo", clientInfo.toJSON() }, { "tool", tool },
        { "arguments", arguments.toJSON() }, { "requestID", requestID } };
}

MCPWireRequest MCPWireRequest::fromJSON(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    auto version = requiredInt(members, "protocolVersion", path);
    auto client = MCPClientInfo::fromJSON(required(members, "clientInfo", path), childPath(path, "clientInfo"));
    auto tool = requiredString(members, "tool", path);
    auto arguments = requiredValue(members, "arguments", path);
    auto requestID = requiredString(members, "requestID", path);
    return MCPWireRequest { version, std::move(client), std::move(tool), std::move(arguments), std::move(requestID) };
}

} // namespace mivato
