#pragma once
#include <nlohmann/json_fwd.hpp>

namespace mivato {

// The "jsonrpc" member: always written as "2.0"; on reading it may be absent
// and any text is accepted, but a value that is not a string is refused.
namespace MCPJSONRPCVersion {
inline constexpr const char* text = "2.0";
void check(const nlohmann::json& object);
} // namespace MCPJSONRPCVersion

} // namespace mivato
