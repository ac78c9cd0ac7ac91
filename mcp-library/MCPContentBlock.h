/*
 * Pairs a block's type string with its text, compares blocks by both strings, and declares their
 * conversion to and from JSON.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mivato {

// One content block of a tool-call result.
struct MCPContentBlock {
    std::string type;
    std::string text;

    static MCPContentBlock textBlock(std::string text) { return { "text", std::move(text) }; }

    bool operator==(const MCPContentBlock&) const = default;

    nlohmann::json toJson() const;
    static MCPContentBlock fromJson(const nlohmann::json& json, const std::string& path = {});
};

} // namespace mivato
