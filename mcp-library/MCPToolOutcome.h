#pragma once
#include "MCPDenial.h"
#include "MCPToolError.h"
#include "MCPUUID.h"
#include "MCPValue.h"

#include <optional>
#include <string>
#include <variant>

namespace mivato {

// What one tool call ends in. It has no JSON form of its own: the application
// turns it into the MCP call result.
struct MCPToolOutcome {
    // The tool ran: its answer for the AI client and, when it gives one, its
    // machine-readable result.
    struct Text {
        std::string text;
        std::optional<MCPValue> structured;
    };
    // Parked until the user confirms it; `id` names the parked request.
    struct AwaitingConfirmation {
        MCPUUID id;
        std::string summary;
    };

    std::variant<Text, AwaitingConfirmation, MCPDenial, MCPToolError> value;

    static MCPToolOutcome text(std::string text, std::optional<MCPValue> structured = std::nullopt)
    {
        return { Text { std::move(text), std::move(structured) } };
    }
    static MCPToolOutcome awaitingConfirmation(MCPUUID id, std::string summary)
    {
        return { AwaitingConfirmation { id, std::move(summary) } };
    }
    static MCPToolOutcome denied(MCPDenial denial) { return { std::move(denial) }; }
    static MCPToolOutcome failed(MCPToolError error) { return { std::move(error) }; }
};

} // namespace mivato
