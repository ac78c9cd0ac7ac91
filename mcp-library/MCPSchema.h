#pragma once
#include "MCPValue.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mivato {

// A JSON Schema value, as a tool's input or output schema. Written and read as
// the plain JSON value, with no wrapping.
struct MCPSchema {
    MCPValue value;

    using Properties = std::vector<std::pair<std::string, MCPSchema>>;

    // {"type": type} plus "description" when one is given (an empty one too).
    static MCPSchema primitive(const std::string& type, std::optional<std::string> description = std::nullopt);
    // {"type": "object", "properties": {...}, "additionalProperties": flag} plus
    // "required" only when the list is not empty.
    static MCPSchema object(
        const Properties& properties, const std::vector<std::string>& required = {}, bool additionalProperties = false);
    // {"type": "array", "items": items} plus "description" when one is given.
    static MCPSchema array(const MCPSchema& items, std::optional<std::string> description = std::nullopt);
    // {"type": "string", "description": text, "enum": values}.
    static MCPSchema stringEnum(const std::vector<std::string>& values, const std::string& description);

    bool operator==(const MCPSchema&) const = default;

    nlohmann::json toJson() const;
    static MCPSchema fromJson(const nlohmann::json& json);
};

} // namespace mivato
