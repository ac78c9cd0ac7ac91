/*
 * Builds JSON Schema documents as plain MCPValue trees. Each builder copies the nested schema's
 * value into its own members, so a finished schema shares nothing the builder's caller must keep
 * in step. Nothing checks that a type name is a known one or that a required name is among the
 * properties.
 */
#include "MCPSchema.h"

#include <nlohmann/json.hpp>

namespace mivato {

MCPSchema MCPSchema::primitive(const std::string& type, std::optional<std::string> description)
{
    MCPValue::Object members { { "type", type } };
    if (description)
        members.emplace("description", std::move(*description));
    return { MCPValue(std::move(members)) };
}

MCPSchema MCPSchema::object(
    const Properties& properties, const std::vector<std::string>& required, bool additionalProperties)
{
    MCPValue::Object propertyMembers;
    // A name listed twice keeps its last schema: "a" as string, then "a" as integer, leaves one
    // integer property.
    for (const auto& [name, schema] : properties)
        propertyMembers.insert_or_assign(name, schema.value);
    MCPValue::Object members {
        { "type", "object" },
        { "properties", MCPValue(std::move(propertyMembers)) },
        { "additionalProperties", additionalProperties },
    };
    // With an empty list the member is left out, which in JSON Schema makes every property
    // optional.
    if (!required.empty()) {
        MCPValue::Array names(required.begin(), required.end());
        members.emplace("required", MCPValue(std::move(names)));
    }
    return { MCPValue(std::move(members)) };
}

MCPSchema MCPSchema::array(const MCPSchema& items, std::optional<std::string> description)
{
    MCPValue::Object members { { "type", "array" }, { "items", items.value } };
    if (description)
        members.emplace("description", std::move(*description));
    return { MCPValue(std::move(members)) };
}

MCPSchema MCPSchema::stringEnum(const std::vector<std::string>& values, const std::string& description)
{
    MCPValue::Array allowed(values.begin(), values.end());
    return { MCPValue(MCPValue::Object {
        { "type", "string" }, { "description", description }, { "enum", MCPValue(std::move(allowed)) } }) };
}

nlohmann::json MCPSchema::toJson() const
{
    return value.toJson();
}

MCPSchema MCPSchema::fromJson(const nlohmann::json& json)
{
    return { MCPValue::fromJson(json) };
}

} // namespace mivato
