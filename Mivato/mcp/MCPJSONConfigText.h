#pragma once
// Edits the app's entry ("mcpServers" → "mivato") in the text of a JSON
// client configuration in place: only the bytes of the member that changes
// are rewritten, so the client's own numbers, key order, spacing and the
// entry's other members ("args", "env", ...) stay exactly as they were.
//
//     auto edited = MCPJSONConfigText::withCommand(text, "/opt/mivato/mivato-mcp");
//     if (!edited) ... leave the file alone
//
// Every edit is checked by parsing the result: none comes back when the text
// is no JSON object, when the result does not parse, or when anything outside
// the entry (or, for a command change, inside it but besides the command)
// would differ. Pure functions; any thread.
#include <optional>
#include <string>

namespace mivato::MCPJSONConfigText {
// The entry's "command", when the text holds one.
std::optional<std::string> command(const std::string& text);
// The entry with its command set; made (with "type": "stdio") when missing.
std::optional<std::string> withCommand(const std::string& text, const std::string& command);
// The text without the entry; the text itself when it has none.
std::optional<std::string> withoutEntry(const std::string& text);
} // namespace mivato::MCPJSONConfigText
