#pragma once
#include "MCPRequestID.h"
#include "MCPValue.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// A JSON-RPC request as MCP uses it on standard input and output.
struct MCPRequest {
    MCPRequestID id;
    std::string method;
    std::optional<MCPValue> params;

    bool operator==(const MCPRequest&) const = default;

    nlohmann::json toJson() const;
    // "jsonrpc" optional (any string), "id" and "method" required. A missing
    // "params" reads as a present null, as JSON null does.
    static MCPRequest fromJson(const nlohmann::json& json);
};

} // namespace mivato
