/*
 * Converts a response to JSON and back, writing whichever alternative the outcome variant holds,
 * so the output has one of "result" and "error". Reading checks the object, version and id before
 * it looks at the outcome.
 */
#include "MCPResponse.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"
#include "MCPJSONRPCVersion.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPResponse::toJson() const
{
    nlohmann::json json = { { "jsonrpc", MCPJSONRPCVersion::text }, { "id", id.toJson() } };
    if (const auto* value = resultValue())
        json["result"] = value->toJson();
    else
        json["error"] = errorValue()->toJson();
    return json;
}

MCPResponse MCPResponse::fromJson(const nlohmann::json& json)
{
    const auto& object = MCPJSONFields::object(json, {});
    MCPJSONRPCVersion::check(json);
    auto requestID = MCPRequestID::fromJson(MCPJSONFields::required(object, "id", {}));
    const auto* result = MCPJSONFields::find(object, "result");
    const auto* error = MCPJSONFields::find(object, "error");
    // The two tests are equal when both members are there or both are missing. {"result": null}
    // passes, since find returns a pointer to the null member.
    if ((result == nullptr) == (error == nullptr))
        throw MCPDecodingError("result", "Ответ обязан нести либо result, либо error, но не оба и не ни одного");
    if (result)
        return MCPResponse::result(std::move(requestID), MCPValue::fromJson(*result));
    return MCPResponse::error(std::move(requestID), MCPError::fromJson(*error, "error"));
}

} // namespace mivato
