/*
 * Converts the four hints to JSON and back, and hashes them. A failed read names the hint under
 * the given path, such as "annotations.openWorldHint".
 */
#include "MCPToolAnnotations.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

std::size_t MCPToolAnnotations::hash() const
{
    // Each hint has its own bit, so the 16 combinations hash to 0 through 15; the defaults give 4
    // | 1 = 5.
    return (readOnlyHint ? 8u : 0u) | (destructiveHint ? 4u : 0u) | (idempotentHint ? 2u : 0u)
        | (openWorldHint ? 1u : 0u);
}

nlohmann::json MCPToolAnnotations::toJson() const
{
    return { { "readOnlyHint", readOnlyHint }, { "destructiveHint", destructiveHint },
        { "idempotentHint", idempotentHint }, { "openWorldHint", openWorldHint } };
}

MCPToolAnnotations MCPToolAnnotations::fromJson(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    // The order must follow the struct's fields, since four booleans would swap without a compile
    // error.
    return { requiredBool(members, "readOnlyHint", path), requiredBool(members, "destructiveHint", path),
        requiredBool(members, "idempotentHint", path), requiredBool(members, "openWorldHint", path) };
}

} // namespace mivato
