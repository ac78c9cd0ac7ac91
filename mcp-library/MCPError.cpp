/*
 * Builds JSON-RPC error objects and converts them to and from JSON. The named factories each fix
 * one standard code and pass the caller's message and optional data to the constructor, which
 * fromJson uses as well. Objects made by toJson can be read back by fromJson.
 */
#include "MCPError.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

MCPError::MCPError(std::int64_t code, std::string message, std::optional<MCPValue> data)
    : code_(code)
    , message_(std::move(message))
    , data_(std::move(data))
{
    // Comes after the initialisers because description() returns message_, which has to be filled
    // by then.
    describe();
}

MCPError MCPError::parseError(std::string message, std::optional<MCPValue> data)
{
    return MCPError(parseErrorCode, std::move(message), std::move(data));
}

MCPError MCPError::invalidRequest(std::string message, std::optional<MCPValue> data)
{
    return MCPError(invalidRequestCode, std::move(message), std::move(data));
}

MCPError MCPError::methodNotFound(std::string message, std::optional<MCPValue> data)
{
    return MCPError(methodNotFoundCode, std::move(message), std::move(data));
}

MCPError MCPError::invalidParams(std::string message, std::optional<MCPValue> data)
{
    return MCPError(invalidParamsCode, std::move(message), std::move(data));
}

MCPError MCPError::internalError(std::string message, std::optional<MCPValue> data)
{
    return MCPError(internalErrorCode, std::move(message), std::move(data));
}

nlohmann::json MCPError::toJson() const
{
    nlohmann::json json = { { "code", code_ }, { "message", message_ } };
    // An unset data_ leaves the member out entirely rather than writing null.
    if (data_)
        json["data"] = data_->toJson();
    return json;
}

MCPError MCPError::fromJson(const nlohmann::json& json, const std::string& path)
{
    const auto& object = MCPJSONFields::object(json, path);
    // The code is kept as read, so values outside the five named constants are accepted.
    const auto code = MCPJSONFields::requiredInt(object, "code", path);
    auto message = MCPJSONFields::requiredString(object, "message", path);
    std::optional<MCPValue> data;
    // A null "data" counts as absent, so data_ stays unset instead of holding a null value, and
    // toJson then omits the member.
    if (const auto* member = MCPJSONFields::find(object, "data"); member && !member->is_null())
        data = MCPValue::fromJson(*member);
    return MCPError(code, std::move(message), std::move(data));
}

} // namespace mivato
