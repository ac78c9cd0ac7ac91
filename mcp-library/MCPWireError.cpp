#include "MCPWireError.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

MCPWireError::MCPWireError(Kind kind)
    : kind_(kind)
{
}

MCPWireError MCPWireError::versionMismatch(std::int64_t helper, std::int64_t app)
{
    MCPWireError error(Kind::VersionMismatch);
    error.helper_ = helper;
    error.app_ = app;
    error.description_ = "Mivato MCP wire protocol mismatch (helper v" + std::to_string(helper) + ", app v"
        + std::to_string(app) + "). "
        + "Restart the Mivato MCP server \u2014 quit and relaunch your AI client so it spawns mivato-mcp again.";
    return error;
}

MCPWireError MCPWireError::frameTooLarge(std::int64_t declared, std::int64_t limit)
{
    MCPWireError error(Kind::FrameTooLarge);
    error.declared_ = declared;
    error.limit_ = limit;
    error.description_ = "Mivato MCP frame of " + std::to_string(declared) + " bytes exceeds the "
        + std::to_string(limit) + "-byte limit and was rejected.";
    return error;
}

std::string MCPWireError::errorDescription() const
{
    return description_;
}

nlohmann::json MCPWireError::toJson() const
{
    if (kind_ == Kind::VersionMismatch)
        return { { "kind", "versionMismatch" }, { "helper", helper_ }, { "app", app_ } };
    return { { "kind", "frameTooLarge" }, { "declared", declared_ }, { "limit", limit_ } };
}

MCPWireError MCPWireError::fromJson(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    const auto kind = requiredString(members, "kind", path);
    if (kind == "versionMismatch")
        return versionMismatch(requiredInt(members, "helper", path), requiredInt(members, "app", path));
    if (kind == "frameTooLarge")
        return frameTooLarge(requiredInt(members, "declared", path), requiredInt(members, "limit", path));
    throw MCPDecodingError(childPath(path, "kind"), "Cannot initialize Kind from invalid String value " + kind);
}

} // namespace mivato
