/*
 * Converts a block to and from a JSON object with the strings "type" and "text"; reading requires
 * both and accepts whatever type text it finds.
 */
#include "MCPContentBlock.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPContentBlock::toJson() const
{
    return { { "type", type }, { "text", text } };
}

MCPContentBlock MCPContentBlock::fromJson(const nlohmann::json& json, const std::string& path)
{
    const auto& members = MCPJSONFields::object(json, path);
    auto type = MCPJSONFields::requiredString(members, "type", path);
    return { std::move(type), MCPJSONFields::requiredString(members, "text", path) };
}

} // namespace mivato
