/*
 * Builds the three wire errors through named factories, words them for the user and converts them
 * to and from JSON. The kind set by a factory steers the rest: description() and toJson() test it
 * to choose which payload fields to use, and fromJson() maps the kind string back to the same
 * factory.
 */
#include "MCPWireError.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

MCPWireError::MCPWireError(
    Kind kind, std::int64_t helper, std::int64_t app, std::int64_t declared, std::int64_t limit, std::string message)
    : KindedPlainError(kind)
    , helper_(helper)
    , app_(app)
    , declared_(declared)
    , limit_(limit)
    , message_(std::move(message))
{
    // All fields are set by now and the object already counts as an MCPWireError, so a virtual
    // call to description() made from here reaches the override below.
    describe();
}

MCPWireError MCPWireError::versionMismatch(std::int64_t helper, std::int64_t app)
{
    return MCPWireError(Kind::VersionMismatch, helper, app, 0, 0);
}

MCPWireError MCPWireError::frameTooLarge(std::int64_t declared, std::int64_t limit)
{
    return MCPWireError(Kind::FrameTooLarge, 0, 0, declared, limit);
}

MCPWireError MCPWireError::busy(std::string message)
{
    return MCPWireError(Kind::Busy, 0, 0, 0, 0, std::move(message));
}

std::string MCPWireError::description() const
{
    if (kind() == Kind::Busy)
        return message_;
    if (kind() == Kind::VersionMismatch)
        return "Mivato MCP wire protocol mismatch (helper v" + std::to_string(helper_) + ", app v"
            + std::to_string(app_) + "). "
            + "Restart the Mivato MCP server \u2014 quit and relaunch your AI client so it spawns mivato-mcp again.";
    // FrameTooLarge is the kind that remains: declared 67108865 with limit 67108864 reads "frame
    // of 67108865 bytes exceeds the 67108864-byte limit".
    return "Mivato MCP frame of " + std::to_string(declared_) + " bytes exceeds the " + std::to_string(limit_)
        + "-byte limit and was rejected.";
}

nlohmann::json MCPWireError::toJson() const
{
    if (kind() == Kind::VersionMismatch)
        return { { "kind", "versionMismatch" }, { "helper", helper_ }, { "app", app_ } };
    if (kind() == Kind::Busy)
        return { { "kind", "busy" }, { "message", message_ } };
    return { { "kind", "frameTooLarge" }, { "declared", declared_ }, { "limit", limit_ } };
}

// Only the members of the named kind are read, so fields belonging to another kind are ignored. An
// unknown kind throws with the path of the "kind" member.
MCPWireError MCPWireError::fromJson(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    const auto kind = requiredString(members, "kind", path);
    if (kind == "versionMismatch")
        return versionMismatch(requiredInt(members, "helper", path), requiredInt(members, "app", path));
    if (kind == "frameTooLarge")
        return frameTooLarge(requiredInt(members, "declared", path), requiredInt(members, "limit", path));
    if (kind == "busy")
        return busy(requiredString(members, "message", path));
    throw MCPDecodingError(childPath(path, "kind"), "Cannot initialize Kind from invalid String value " + kind);
}

} // namespace mivato
