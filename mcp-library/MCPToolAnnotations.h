#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mivato {

// A tool's behaviour hints for the client.
struct MCPToolAnnotations {
    bool readOnlyHint = false;
    bool destructiveHint = true;
    bool idempotentHint = false;
    bool openWorldHint = true;

    bool operator==(const MCPToolAnnotations&) const = default;
    std::size_t hash() const;

    nlohmann::json toJson() const;
    // All four members required, each a boolean.
    static MCPToolAnnotations fromJson(const nlohmann::json& json, const std::string& path = "annotations");
};

} // namespace mivato
