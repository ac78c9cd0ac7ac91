#pragma once
// Reads and rewrites the AI clients' configuration files: the JSON file of
// Claude Code ("mcpServers" member) and the TOML file of Codex
// ("[mcp_servers.mivato]" table). Only the app's own entry changes, edited in
// the text itself (MCPJSONConfigText, MCPTOMLConfigText): every other byte of
// the file stays.
//
//     MCPConfigFileEditor::upsertClaudeCodeEntry(entry, home + "/.claude.json");
//     auto command = MCPConfigFileEditor::existingJSONCommand(home + "/.claude.json");
//
// A configuration is only read when it is a regular file (a link to one is
// followed) of at most maxConfigurationBytes, opened without waiting: a pipe
// or device put in its place is refused, never read. A file that cannot be
// read, does not parse, or whose edit would reach beyond the app's entry is
// never replaced: the edits throw MCPConfigEditingError and write nothing.
// Every rewrite goes through `write`: the previous content is kept in
// <path>.bak (0600), the new bytes go to ".<name>.<UUID>.tmp" beside the file,
// are flushed and renamed over it; the file keeps its mode (0600 when new).
//
// Synchronous file work: call it off the GUI thread, one edit per file at a time.
#include "MCPClientConfigLogic.h"

#include <QString>
#include <optional>
#include <string>

namespace mivato::MCPConfigFileEditor {
inline constexpr qint64 maxConfigurationBytes = 32 * 1024 * 1024;

// The command registered under the server name; none when the file is
// missing, unreadable, not JSON, or lacks the members.
std::optional<std::string> existingJSONCommand(const QString& path);
// The same for the TOML file.
std::optional<std::string> existingTOMLCommand(const QString& path);

void upsertClaudeCodeEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath);
void removeClaudeCodeEntry(const QString& configPath);
void upsertCodexEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath);
void removeCodexEntry(const QString& configPath);

// The file's text; none when it does not exist. Throws readFailed otherwise.
std::optional<std::string> readExistingText(const QString& path);
} // namespace mivato::MCPConfigFileEditor
