#pragma once
#include "MCPWireCancellation.h"
#include "MCPWireRequest.h"

#include <nlohmann/json_fwd.hpp>
#include <variant>

namespace mivato {

// What the bridge sends the application: {"kind": "request" | "cancellation",
// "payload": the message}.
struct MCPWireInboundFrame {
    std::variant<MCPWireRequest, MCPWireCancellation> message;

    const MCPWireRequest* request() const { return std::get_if<MCPWireRequest>(&message); }
    const MCPWireCancellation* cancellation() const { return std::get_if<MCPWireCancellation>(&message); }

    bool operator==(const MCPWireInboundFrame&) const = default;

    nlohmann::json toJson() const;
    // The kind string picks the payload's type; any other kind, or a payload
    // that does not decode as that type, throws MCPDecodingError.
    static MCPWireInboundFrame fromJson(const nlohmann::json& json);
};

} // namespace mivato
