#include "MCPWireResponse.h"

#include "MCPDecodingError.h"
#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

nlohmann::json MCPWireResponse::toJSON() const
{
    nlohmann::json json = { { "requestID", requestID } };
    if (const auto* value = resultValue())
        json["result"] = value->toJSON();
    else
        json["error"] = errorValue()->toJSON();
    return json;
}

MCPWireResponse MCPWireResponse::fromJSON(const nlohmann::json& json, const std::string& path)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, path);
    auto requestID = requiredString(members, "requestID", path);
    const auto* result = find(members, "result");
    const auto* error = find(members, "error");
    if ((result == nullptr) == (error == nullptr)) {
        throw MCPDecodingError(
            childPath(path, "result"), "Ответ провода обязан нести либо result, либо error, но не оба и не ни одного");
    }
    if (result)
        return MCPWireResponse::result(std::move(requestID), MCPValue::fromJSON(*result));
    return MCPWireResponse::error(std::move(requestID), MCPWireError::fromJSON(*error, childPath(path, "error")));
}

} // namespace mivato
