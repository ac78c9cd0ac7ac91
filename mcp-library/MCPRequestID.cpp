/*
 * Converts an id to text, hash and JSON by asking for the string first; when none is held, the
 * variant holds the number, so number() is not null.
 */
#include "MCPRequestID.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

std::string MCPRequestID::text() const
{
    if (const auto* text = string())
        return *text;
    return std::to_string(*number());
}

std::size_t MCPRequestID::hash() const
{
    if (const auto* text = string())
        return std::hash<std::string> {}(*text) ^ 0x5bd1e995U;
    return std::hash<std::int64_t> {}(*number());
}

nlohmann::json MCPRequestID::toJson() const
{
    if (const auto* text = string())
        return *text;
    return *number();
}

MCPRequestID MCPRequestID::fromJson(const nlohmann::json& json, const std::string& path)
{
    // 1.5 and integers above the signed 64-bit maximum give no value here, are not strings either,
    // and so end in the throw.
    if (const auto number = MCPJSONFields::asInt(json))
        return MCPRequestID(*number);
    if (json.is_string())
        return MCPRequestID(json.get<std::string>());
    throw MCPDecodingError(path, "Идентификатор запроса не является ни строкой, ни числом");
}

} // namespace mivato
