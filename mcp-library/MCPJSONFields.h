#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mivato {

class MCPValue;

// Typed reading of the members of a JSON object, shared by every message type
// so that they all fail alike: an MCPDecodingError naming the member's path.
namespace MCPJSONFields {

// The object's members; throws when `json` is not an object.
const nlohmann::json::object_t& object(const nlohmann::json& json, std::string_view path);

// The elements; throws when `json` is not an array.
const nlohmann::json::array_t& array(const nlohmann::json& json, std::string_view path);

// The member, or nullptr when the key is missing (a null member is present).
const nlohmann::json* find(const nlohmann::json::object_t& object, std::string_view key);

// The member; throws when the key is missing.
const nlohmann::json& required(const nlohmann::json::object_t& object, std::string_view key, std::string_view path);

std::string requiredString(const nlohmann::json::object_t& object, std::string_view key, std::string_view path);
std::int64_t requiredInt(const nlohmann::json::object_t& object, std::string_view key, std::string_view path);
double requiredDouble(const nlohmann::json::object_t& object, std::string_view key, std::string_view path);
bool requiredBool(const nlohmann::json::object_t& object, std::string_view key, std::string_view path);
MCPValue requiredValue(const nlohmann::json::object_t& object, std::string_view key, std::string_view path);

// Absent or null gives no value; any other non-string fails.
std::optional<std::string> optionalString(
    const nlohmann::json::object_t& object, std::string_view key, std::string_view path);

// A JSON number the reader takes as a signed 64-bit integer.
std::optional<std::int64_t> asInt(const nlohmann::json& json);

std::string childPath(std::string_view path, std::string_view key);

} // namespace MCPJSONFields

} // namespace mivato
