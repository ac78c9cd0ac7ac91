/*
 * Converts a tool definition to JSON and back. Writing emits "annotations" and "_meta" even at
 * their defaults, and "outputSchema" only when set.
 */
#include "MCPTool.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

namespace {

constexpr const char* userInteractionKey = "anthropic/requiresUserInteraction";

} // namespace

nlohmann::json MCPTool::toJson() const
{
    nlohmann::json json = {
        { "name", name },
        { "description", description },
        { "inputSchema", inputSchema.toJson() },
        { "annotations", annotations.toJson() },
        { "_meta", { { userInteractionKey, requiresUserInteraction } } },
    };
    if (outputSchema)
        json["outputSchema"] = outputSchema->toJson();
    return json;
}

MCPTool MCPTool::fromJson(const nlohmann::json& json)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, {});
    // Braced initialisers run left to right, so a missing "name" is reported before a missing
    // "description" or "inputSchema".
    MCPTool tool { requiredString(members, "name", {}), requiredString(members, "description", {}),
        MCPSchema::fromJson(required(members, "inputSchema", {})), std::nullopt, MCPToolAnnotations {}, false };
    // Null has to be caught here, because MCPSchema::fromJson wraps whatever value it gets and
    // would make null a schema.
    if (const auto* output = find(members, "outputSchema"); output && !output->is_null())
        tool.outputSchema = MCPSchema::fromJson(*output);
    // Defaults stand in only for the whole member; an object lacking one hint throws instead of
    // being filled up.
    if (const auto* annotations = find(members, "annotations"); annotations && !annotations->is_null())
        tool.annotations = MCPToolAnnotations::fromJson(*annotations);
    if (const auto* meta = find(members, "_meta"); meta && meta->is_object()) {
        if (const auto* flag = find(meta->get_ref<const nlohmann::json::object_t&>(), userInteractionKey);
            flag && !flag->is_null()) {
            // Unlike a malformed "_meta", a malformed flag is an error: 1 or "true" throws, while
            // a missing or null flag leaves false.
            if (!flag->is_boolean())
                throw MCPDecodingError(std::string("_meta.") + userInteractionKey,
                    "Expected to decode Bool but found " + std::string(flag->type_name()) + " instead.");
            tool.requiresUserInteraction = flag->get<bool>();
        }
    }
    return tool;
}

} // namespace mivato
