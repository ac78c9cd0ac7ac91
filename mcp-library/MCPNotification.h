#pragma once
#include "MCPValue.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// A JSON-RPC notification: a message that expects no answer.
struct MCPNotification {
    std::string method;
    std::optional<MCPValue> params;

    bool operator==(const MCPNotification&) const = default;

    nlohmann::json toJson() const;
    // As a request without "id": a missing "params" reads as a present null.
    static MCPNotification fromJson(const nlohmann::json& json);
};

} // namespace mivato
