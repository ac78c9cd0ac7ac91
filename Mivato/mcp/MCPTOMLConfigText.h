#pragma once
// Edits the app's table ("[mcp_servers.mivato]") in the text of a TOML client
// configuration. The text is read statement by statement with strings
// (multi-line ones included), arrays and comments taken as what they are, so
// a line inside a string that looks like our header is never taken for it;
// only the bytes of the command's value (or our table, on removal) change, and
// comments and other keys of our table stay.
//
//     auto edited = MCPTOMLConfigText::withCommand(text, "/opt/mivato/mivato-mcp");
//     if (!edited) ... leave the file alone
//
// Every edit is checked by parsing the result: none comes back when the text
// or the result does not parse, or when anything outside our table (or, for
// a command change, inside it but besides the command) would differ.
// Pure functions; any thread.
#include <optional>
#include <string>

namespace mivato::MCPTOMLConfigText {
// Whether the text is TOML at all.
bool parses(const std::string& text);
// Our table's "command", when the text holds one.
std::optional<std::string> command(const std::string& text);
// Our table with its command set; appended when missing.
std::optional<std::string> withCommand(const std::string& text, const std::string& command);
// The text without our table and its sub-tables; the text itself when it has none.
std::optional<std::string> withoutEntry(const std::string& text);
} // namespace mivato::MCPTOMLConfigText
