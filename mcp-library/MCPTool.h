#pragma once
#include "MCPSchema.h"
#include "MCPToolAnnotations.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// One tool as AI clients see it in the tools list.
struct MCPTool {
    std::string name;
    std::string description;
    MCPSchema inputSchema;
    std::optional<MCPSchema> outputSchema;
    MCPToolAnnotations annotations;
    bool requiresUserInteraction = false; // published under "_meta"

    nlohmann::json toJson() const;
    // "name", "description" and "inputSchema" required; missing or null
    // "annotations" give the defaults; "_meta" that is not an object gives false.
    static MCPTool fromJson(const nlohmann::json& json);
};

} // namespace mivato
