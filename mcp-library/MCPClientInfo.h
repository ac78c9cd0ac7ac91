#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// The AI client on whose behalf a call is made, as it announced itself.
struct MCPClientInfo {
    std::string name;
    std::optional<std::string> version;

    bool operator==(const MCPClientInfo&) const = default;

    nlohmann::json toJson() const;
    static MCPClientInfo fromJson(const nlohmann::json& json, const std::string& path = {});
};

} // namespace mivato
