#pragma once
#include "MCPValue.h"
#include "MCPWireError.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace mivato {

// The end of a call: the tool-call result object, or a wire error.
struct MCPWireResponse {
    using Outcome = std::variant<MCPValue, MCPWireError>;

    std::string requestID;
    Outcome outcome;

    static MCPWireResponse result(std::string requestID, MCPValue result)
    {
        return { std::move(requestID), std::move(result) };
    }
    static MCPWireResponse error(std::string requestID, MCPWireError error)
    {
        return { std::move(requestID), std::move(error) };
    }

    const MCPValue* resultValue() const { return std::get_if<MCPValue>(&outcome); }
    const MCPWireError* errorValue() const { return std::get_if<MCPWireError>(&outcome); }

    bool operator==(const MCPWireResponse&) const = default;

    nlohmann::json toJson() const;
    // Exactly one of the keys "result" and "error" must be present, whatever
    // its value; both or neither throws MCPDecodingError.
    static MCPWireResponse fromJson(const nlohmann::json& json, const std::string& path = {});
};

} // namespace mivato
