/*
 * Maps each client kind to its fixed texts and to the place of its configuration. The switches
 * have no default branch: Codex breaks out to the return after the switch, so every path yields a
 * value.
 */
#include "MCPClientKind.h"

#include "common/UserHome.h"

namespace mivato::MCPClientKinds {
const char* rawValue(MCPClientKind kind)
{
    switch (kind) {
    case MCPClientKind::claudeCode:
        return "claudeCode";
    case MCPClientKind::claudeDesktop:
        return "claudeDesktop";
    case MCPClientKind::codex:
        break;
    }
    return "codex";
}

std::optional<MCPClientKind> fromRawValue(const std::string& raw)
{
    // Searches by way of rawValue, so the two directions cannot disagree. A new kind must also be
    // added to allCases, or its text will not be found here.
    for (MCPClientKind kind : allCases) {
        if (raw == rawValue(kind))
            return kind;
    }
    return std::nullopt;
}

const char* displayName(MCPClientKind kind)
{
    switch (kind) {
    case MCPClientKind::claudeCode:
        return "Claude Code";
    case MCPClientKind::claudeDesktop:
        return "Claude Desktop";
    case MCPClientKind::codex:
        break;
    }
    return "Codex / ChatGPT desktop";
}

// The Claude Desktop result is a folder, while the other two are files, so callers cannot treat
// all three alike.
std::string configurationPath(MCPClientKind kind)
{
    switch (kind) {
    case MCPClientKind::claudeCode:
        return userHomeFolder() + "/.claude.json";
    case MCPClientKind::claudeDesktop:
        return userConfigFolder() + "/Claude/Claude Extensions";
    case MCPClientKind::codex:
        break;
    }
    return userHomeFolder() + "/.codex/config.toml";
}

std::optional<std::string> manualRemovalNote(MCPClientKind kind)
{
    if (kind != MCPClientKind::claudeDesktop)
        return std::nullopt;
    return std::string("Claude Desktop installs Mivato as an extension through its own dialog, and only it can remove "
                       "one: open Claude Desktop \u2192 Settings \u2192 Extensions and remove Mivato there.");
}
} // namespace mivato::MCPClientKinds
