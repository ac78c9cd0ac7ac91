#pragma once
// The AI clients the app can install its bridge into, and where each keeps
// its configuration.
#include <array>
#include <optional>
#include <string>

namespace mivato {
enum class MCPClientKind { claudeCode, claudeDesktop, codex };

namespace MCPClientKinds {
inline constexpr std::array<MCPClientKind, 3> allCases { MCPClientKind::claudeCode, MCPClientKind::claudeDesktop,
    MCPClientKind::codex };
const char* rawValue(MCPClientKind kind);
std::optional<MCPClientKind> fromRawValue(const std::string& raw); // exact, case-sensitive
const char* displayName(MCPClientKind kind);
// Claude Code: ~/.claude.json; Claude Desktop: the extensions folder inside
// its configuration folder ($XDG_CONFIG_HOME/Claude); Codex: ~/.codex/config.toml.
std::string configurationPath(MCPClientKind kind);
std::optional<std::string> manualRemovalNote(MCPClientKind kind);
} // namespace MCPClientKinds
} // namespace mivato
