#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// A progress report on a running call, from the application to the bridge.
struct MCPWireProgress {
    std::string requestID;
    double fraction; // reported to the client against a total of 1.0
    std::optional<std::string> message;

    bool operator==(const MCPWireProgress&) const = default;

    nlohmann::json toJson() const;
    static MCPWireProgress fromJson(const nlohmann::json& json, const std::string& path = {});
};

} // namespace mivato
