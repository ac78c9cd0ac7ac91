#pragma once
// Reads and rewrites the AI clients' configuration files: the JSON file of
// Claude Code ("mcpServers" member) and the TOML file of Codex
// ("[mcp_servers.mivato]" table). Only the app's own entry changes; every
// other member, table and line stays.
//
//     MCPConfigFileEditor::upsertClaudeCodeEntry(entry, home + "/.claude.json");
//     auto command = MCPConfigFileEditor::existingJSONCommand(home + "/.claude.json");
//
// A file that exists but cannot be read, or (JSON) is not an object, is never
// replaced: the edits throw MCPConfigEditingError and write nothing. Every
// rewrite goes through `write`: the previous content is kept in <path>.bak,
// the new bytes go to ".<name>.<UUID>.tmp" beside the file, are flushed and
// renamed over it; file and backup get mode 0600.
//
// Synchronous file work; any thread, one edit per file at a time.
#include "MCPClientConfigLogic.h"
#include "MCPValue.h"

#include <QString>
#include <optional>
#include <string>

namespace mivato::MCPConfigFileEditor {
// The command registered under the server name; none when the file is
// missing, unreadable, not JSON, or lacks the members.
std::optional<std::string> existingJSONCommand(const QString& path);
// The top-level object's members; empty in every other case.
MCPValue::Object readJSONObject(const QString& path);

void upsertClaudeCodeEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath);
void removeClaudeCodeEntry(const QString& configPath);
void upsertCodexEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath);
void removeCodexEntry(const QString& configPath);

// The file's text; none when it does not exist. Throws readFailed otherwise.
std::optional<std::string> readExistingText(const QString& path);

enum class SubTables {
    keep, // "[mcp_servers.<name>.x]" ends the table and stays
    drop, // such tables (and array tables) go with it
};
// Line-based: the "[mcp_servers.<name>]" header line and the lines up to the
// next table header are removed; lines rejoined with "\n".
std::string removingTOMLSection(const std::string& name, const std::string& text, SubTables subTables);
// The text trimmed at both ends, one blank line, then the block.
std::string appendingTOMLBlock(const std::string& block, const std::string& text);

void write(const std::string& bytes, const QString& path);
} // namespace mivato::MCPConfigFileEditor
