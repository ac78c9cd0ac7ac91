/*
 * Turns the outcome of a tool call into the result given to the client, and converts that result
 * to and from JSON. Text from a tool is placed between a begin and an end marker, after copies of
 * those markers inside it have been broken up, and is the one outcome not flagged as an error. A
 * pending confirmation, a denial and a tool error each become a single unwrapped text block with
 * the error flag set. Structured content travels beside the text, unwrapped, and is left out when
 * absent.
 */
#include "MCPCallResult.h"

#include "MCPJSONFields.h"

#include <nlohmann/json.hpp>

namespace mivato {

namespace {

// Puts a backslash before each char, so the marker stays readable but no longer appears as one
// unbroken run: AB becomes \A\B. The result is exactly twice as long, which is what is reserved.
std::string defused(std::string_view marker)
{
    std::string out;
    out.reserve(marker.size() * 2);
    for (char c : marker) {
        out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// Goes through the source once from left to right and resumes after each match, so inserted text
// is not searched again: replacing ab with \a\b in xabab gives x\a\b\a\b. The target must not be
// empty, because an empty one matches at the same place forever.
std::string replaceAll(std::string_view text, std::string_view target, const std::string& replacement)
{
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(target, from);
        if (at == std::string_view::npos)
            break;
        out.append(text, from, at - from);
        out.append(replacement);
        from = at + target.size();
    }
    out.append(text, from);
    return out;
}

template <class... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

} // namespace

std::string MCPCallResult::wrapUntrustedText(std::string_view text)
{
    // Both replacements have to run before the real markers are added below; run on the finished
    // text, they would break up the wrapper's own markers as well.
    const std::string inner = replaceAll(replaceAll(text, untrustedBeginMarker, defused(untrustedBeginMarker)),
        untrustedEndMarker, defused(untrustedEndMarker));
    std::string out;
    // The constant is only room for the markers and line feeds; if they need more, the string
    // grows.
    out.reserve(untrustedPreamble.size() + inner.size() + 80);
    out.append(untrustedPreamble).append("\n");
    out.append(untrustedBeginMarker).append("\n");
    out.append(inner).append("\n");
    out.append(untrustedEndMarker);
    return out;
}

MCPCallResult MCPCallResult::fromOutcome(const MCPToolOutcome& outcome)
{
    // There is no catch-all handler, so a new kind of outcome normally fails to compile until it
    // is handled here.
    return std::visit(
        Overloaded {
            [](const MCPToolOutcome::Text& text) {
                return MCPCallResult { { MCPContentBlock::textBlock(wrapUntrustedText(text.text)) }, false,
                    text.structured };
            },
            [](const MCPToolOutcome::AwaitingConfirmation& pending) {
                return MCPCallResult {
                    { MCPContentBlock::textBlock("This action has NOT been performed. It is a pending request (id "
                        + pending.id.uuidString() + ") awaiting confirmation from the user: " + pending.summary
                        + ". Do not assume it happened — wait for the user to confirm before "
                          "treating it as complete.") },
                    true, std::nullopt
                };
            },
            [](const MCPDenial& denial) {
                return MCPCallResult {
                    { MCPContentBlock::textBlock(
                        "This action was denied: the tool is currently disabled (" + denial.reason() + ").") },
                    true, std::nullopt
                };
            },
            [](const MCPToolError& error) {
                return MCPCallResult { { MCPContentBlock::textBlock(error.description()) }, true, std::nullopt };
            },
        },
        outcome.value);
}

// Builds the same shape as toJson(), but lists the members of a block by hand, so a field added to
// the blocks has to be added here too.
MCPValue MCPCallResult::toValue() const
{
    MCPValue::Array blocks;
    blocks.reserve(content.size());
    for (const auto& block : content)
        blocks.push_back(MCPValue::object({ { "type", block.type }, { "text", block.text } }));
    MCPValue::Object members { { "content", std::move(blocks) }, { "isError", isError } };
    if (structuredContent)
        members.emplace("structuredContent", *structuredContent);
    return members;
}

nlohmann::json MCPCallResult::toJson() const
{
    auto blocks = nlohmann::json::array();
    for (const auto& block : content)
        blocks.push_back(block.toJson());
    nlohmann::json json = { { "content", std::move(blocks) }, { "isError", isError } };
    // The key is left out when there is no structured content, instead of being written as null.
    if (structuredContent)
        json["structuredContent"] = structuredContent->toJson();
    return json;
}

// Reads the shape that toJson() writes. The content array and isError are required, while
// structuredContent may be missing.
MCPCallResult MCPCallResult::fromJson(const nlohmann::json& json)
{
    using namespace MCPJSONFields;
    const auto& members = object(json, {});
    const auto& blocks = array(required(members, "content", {}), "content");
    MCPCallResult result;
    // The path carries the zero-based index, so the second block is content.1.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        result.content.push_back(MCPContentBlock::fromJson(blocks[i], "content." + std::to_string(i)));
    result.isError = requiredBool(members, "isError", {});
    // A null counts as absent, so toJson() on the result omits the key.
    if (const auto* structured = find(members, "structuredContent"); structured && !structured->is_null())
        result.structuredContent = MCPValue::fromJson(*structured);
    return result;
}

} // namespace mivato
