/*
 * Tests only the member's type: "1.0" passes, the number 2.0 throws. A non-object has no such
 * member and passes, so callers check for an object first.
 */
#include "MCPJSONRPCVersion.h"

#include "MCPDecodingError.h"

#include <nlohmann/json.hpp>

namespace mivato::MCPJSONRPCVersion {

void check(const nlohmann::json& object)
{
    const auto member = object.find("jsonrpc");
    if (member != object.end() && !member->is_string())
        throw MCPDecodingError(
            "jsonrpc", "Expected to decode string but found " + std::string(member->type_name()) + " instead.");
}

} // namespace mivato::MCPJSONRPCVersion
