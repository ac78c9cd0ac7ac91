#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mivato {

// Asks the application to abandon the call with this wire id.
struct MCPWireCancellation {
    std::int64_t protocolVersion;
    std::string requestID;

    bool operator==(const MCPWireCancellation&) const = default;

    nlohmann::json toJson() const;
    static MCPWireCancellation fromJson(const nlohmann::json& json, const std::string& path = {});
};

} // namespace mivato
