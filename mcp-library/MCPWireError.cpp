#include "MCPWireError.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

namespace {

std::string describe(MCPWireError::Kind kind, std::int64_t first, std::int64_t second)
{
    if (kind == MCPWireError::Kind::VersionMismatch) {
        return "Mivato MCP wire protocol mismatch (helper v" + std::to_string(first) + ", app v"
            + std::to_string(second) + "). "
            + "Restart the Mivato MCP server \u2014 quit and relaunch your AI client so it spawns mivato-mcp again.";
    }
    return "Mivato MCP frame of " + std::to_string(first) + " bytes exceeds the " + std::to_string(second)
        + "-byte limit and was rejected.";
}

} // namespace

MCPWireError::MCPWireError(Kind kind, std::int64_t first, std::int64_t second)
    : m_kind(kind)
    , m_first(first)
    , m_second(second)
    , m_description(describe(kind, first, second))
{
}

MCPWireError MCPWireError::versionMismatch(std::int64_t helper, std::int64_t app)
{
    return MCPWireError(Kind::VersionMismatch, helper, app);
}

MCPWireError MCPWireError::frameTooLarge(std::int64_t declared, std::int64_t limit)
{
    return MCPWireError(Kind::FrameTooLarge, declared, limit);
}

std::string MCPWireError::errorDescription() const
{
    return m_description;
}

nlohmann::json MCPWireError::toJSON() const
{
    if (m_kind == Kind::VersionMismatch)
        return { { "kind", "versionMismatch" }, { "helper", m_first }, { "app", m_second } };
    return { { "kind", "frameTooLarge" }, { "declared", m_first }, { "limit", m_second } };
}

MCPWireError MCPWireError::fromJSON(const nlohmann::json& json, const std::string& path)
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
