/*
 * Writes the outcome of a call under either "result" or "error" and, when reading, lets the
 * presence of one of these keys decide which alternative is built.
 */
#include "MCPWireResponse.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireResponse::toJson() const
{
    nlohmann::json json = { { "requestID", requestID } };
    if (const auto* value = resultValue())
        json["result"] = value->toJson();
    else
        json["error"] = errorValue()->toJson();
    return json;
}

MCPWireResponse MCPWireResponse::fromJson(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    auto requestID = requiredString(members, "requestID", path);
    const auto* result = find(members, "result");
    const auto* error = find(members, "error");
    // The two null tests agree when both keys are present or both are absent, so one comparison
    // catches both cases; past it, exactly one pointer is non-null.
    if ((result == nullptr) == (error == nullptr)) {
        throw MCPDecodingError(
            childPath(path, "result"), "Ответ провода обязан нести либо result, либо error, но не оба и не ни одного");
    }
    if (result)
        return MCPWireResponse::result(std::move(requestID), MCPValue::fromJson(*result));
    // The check above guarantees that error is non-null once result is null.
    return MCPWireResponse::error(std::move(requestID), MCPWireError::fromJson(*error, childPath(path, "error")));
}

} // namespace mivato
