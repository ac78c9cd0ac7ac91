#pragma once
#include "MCPError.h"
#include "MCPRequestID.h"
#include "MCPValue.h"

#include <nlohmann/json_fwd.hpp>
#include <variant>

namespace mivato {

// The answer to one JSON-RPC request: a result or an error, never both.
struct MCPResponse {
    using Outcome = std::variant<MCPValue, MCPError>;

    MCPRequestID id;
    Outcome outcome;

    static MCPResponse result(MCPRequestID id, MCPValue result) { return { std::move(id), std::move(result) }; }
    static MCPResponse error(MCPRequestID id, MCPError error) { return { std::move(id), std::move(error) }; }

    const MCPValue* resultValue() const { return std::get_if<MCPValue>(&outcome); }
    const MCPError* errorValue() const { return std::get_if<MCPError>(&outcome); }

    bool operator==(const MCPResponse&) const = default;

    nlohmann::json toJson() const;
    // Exactly one of "result" and "error" must be present (a null member counts
    // as present); both or neither throws MCPDecodingError.
    static MCPResponse fromJson(const nlohmann::json& json);
};

} // namespace mivato
