/*
 * Converts a client's name and optional version to and from a JSON object. An unset version is
 * left out when writing, not stored as null; the name is required when reading.
 */
#include "MCPClientInfo.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPClientInfo::toJson() const
{
    nlohmann::json json = { { "name", name } };
    if (version)
        json["version"] = *version;
    return json;
}

MCPClientInfo MCPClientInfo::fromJson(const nlohmann::json& json, const std::string& path)
{
    const auto& object = MCPJSONFields::object(json, path);
    return MCPClientInfo { MCPJSONFields::requiredString(object, "name", path),
        MCPJSONFields::optionalString(object, "version", path) };
}

} // namespace mivato
