/*
 * Reads members out of a parsed JSON object and turns a missing key or a wrong type into an
 * MCPDecodingError that carries a dotted path. The required readers look a key up through
 * required, which itself uses find, then test the JSON type before converting, so a mismatch is
 * reported in this module's wording and not the JSON library's. References and pointers handed out
 * here point into the caller's JSON and must not outlive it.
 */
#include "MCPJSONFields.h"

#include "MCPDecodingError.h"
#include "MCPValue.h"

#include <limits>

namespace mivato::MCPJSONFields {

namespace {

// Being noreturn lets callers go straight on to dereference or convert the value after their
// check.
[[noreturn]] void typeMismatch(std::string_view path, std::string_view expected, const nlohmann::json& found)
{
    throw MCPDecodingError(std::string(path),
        "Expected to decode " + std::string(expected) + " but found " + std::string(found.type_name()) + " instead.");
}

} // namespace

const nlohmann::json& required(const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    const auto* member = find(object, key);
    if (!member)
        throw MCPDecodingError(childPath(path, key), "No value associated with key \"" + std::string(key) + "\".");
    return *member;
}

std::string childPath(std::string_view path, std::string_view key)
{
    // At the root a member is named by its key alone: "" and "id" give "id", while "annotations"
    // and "readOnlyHint" give "annotations.readOnlyHint".
    if (path.empty())
        return std::string(key);
    return std::string(path) + "." + std::string(key);
}

const nlohmann::json::object_t& object(const nlohmann::json& json, std::string_view path)
{
    if (!json.is_object())
        typeMismatch(path, "object", json);
    return json.get_ref<const nlohmann::json::object_t&>();
}

const nlohmann::json::array_t& array(const nlohmann::json& json, std::string_view path)
{
    if (!json.is_array())
        typeMismatch(path, "array", json);
    return json.get_ref<const nlohmann::json::array_t&>();
}

const nlohmann::json* find(const nlohmann::json::object_t& object, std::string_view key)
{
    const auto found = object.find(std::string(key));
    return found == object.end() ? nullptr : &found->second;
}

std::optional<std::int64_t> asInt(const nlohmann::json& json)
{
    // is_number_integer also holds for unsigned values, so these are kept out here; converting one
    // above the signed maximum would change its value.
    if (json.is_number_integer() && !json.is_number_unsigned())
        return json.get<std::int64_t>();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        // 9223372036854775807 still fits, 9223372036854775808 gives no value. A float such as 1.0
        // matches neither branch and gives none either.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(value);
    }
    return std::nullopt;
}

std::string requiredString(const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    const auto& member = required(object, key, path);
    if (!member.is_string())
        typeMismatch(childPath(path, key), "string", member);
    return member.get<std::string>();
}

std::int64_t requiredInt(const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    const auto& member = required(object, key, path);
    const auto value = asInt(member);
    if (!value)
        typeMismatch(childPath(path, key), "Int64", member);
    return *value;
}

double requiredDouble(const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    const auto& member = required(object, key, path);
    // Integers count as numbers too, so 3 reads as 3.0; one beyond 2^53 may be rounded.
    if (!member.is_number())
        typeMismatch(childPath(path, key), "Double", member);
    return member.get<double>();
}

bool requiredBool(const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    const auto& member = required(object, key, path);
    if (!member.is_boolean())
        typeMismatch(childPath(path, key), "Bool", member);
    return member.get<bool>();
}

MCPValue requiredValue(const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    // A null member is present and gets converted; only a missing key throws here, and the path
    // serves that error alone.
    return MCPValue::fromJson(required(object, key, path));
}

std::optional<std::string> optionalString(
    const nlohmann::json::object_t& object, std::string_view key, std::string_view path)
{
    const auto* member = find(object, key);
    if (!member || member->is_null())
        return std::nullopt;
    if (!member->is_string())
        typeMismatch(childPath(path, key), "string", *member);
    return member->get<std::string>();
}

} // namespace mivato::MCPJSONFields
