#pragma once
#include "MCPWireProgress.h"
#include "MCPWireResponse.h"

#include <nlohmann/json_fwd.hpp>
#include <variant>

namespace mivato {

// What the application sends the bridge: {"kind": "progress" | "response",
// "payload": the message}.
struct MCPWireOutboundFrame {
    std::variant<MCPWireProgress, MCPWireResponse> message;

    const MCPWireProgress* progress() const { return std::get_if<MCPWireProgress>(&message); }
    const MCPWireResponse* response() const { return std::get_if<MCPWireResponse>(&message); }

    bool operator==(const MCPWireOutboundFrame&) const = default;

    nlohmann::json toJson() const;
    static MCPWireOutboundFrame fromJson(const nlohmann::json& json);
};

} // namespace mivato
