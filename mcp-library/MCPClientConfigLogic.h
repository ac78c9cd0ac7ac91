#pragma once
// What the app's entry looks like in each AI client's configuration, written
// as JSON or as a TOML table, and read back to tell whether an installed
// entry is ours and current. No file or process work here.
#include "MCPClientKind.h"
#include "MCPValue.h"

#include <optional>
#include <string>
#include <vector>

namespace mivato::MCPClientConfigLogic {
inline constexpr const char* serverName = "mivato";
inline constexpr const char* helperExecutableName = "mivato-mcp";
inline constexpr const char* desktopManifestVersion = "0.3";

struct MCPClientEntry {
    std::string command; // absolute path of the bridge
    std::vector<std::string> args;
    friend bool operator==(const MCPClientEntry&, const MCPClientEntry&) = default;
};

struct InstallationStatus {
    enum class Kind { stalePath, foreignEntry, notInstalled, upToDate };
    Kind kind = Kind::notInstalled;
    std::string command; // previousCommand / existingCommand
    friend bool operator==(const InstallationStatus&, const InstallationStatus&) = default;
};

struct CodexEntry {
    std::optional<std::string> command;
    std::vector<std::string> args;
    friend bool operator==(const CodexEntry&, const CodexEntry&) = default;
};

// Nothing unless the command is an absolute path.
std::optional<MCPClientEntry> makeEntry(const std::string& command, std::vector<std::string> args);
bool isOurCommand(const std::string& command);
InstallationStatus installationStatus(const std::optional<std::string>& foundCommand, const MCPClientEntry& expected);

MCPValue jsonServerEntry(const MCPClientEntry& entry);
std::string jsonEntryData(const MCPClientEntry& entry);
MCPValue desktopExtensionManifest(const MCPClientEntry& entry);
std::string desktopManifestData(const MCPClientEntry& entry);
std::string codexTOMLBlock(const MCPClientEntry& entry);
std::string configurationText(MCPClientKind kind, const MCPClientEntry& entry);

std::optional<std::string> jsonEntryCommand(const MCPValue& entry);
std::optional<std::string> desktopExtensionCommand(const MCPValue& manifest);
std::optional<CodexEntry> codexEntry(const std::string& serverName, const std::string& toml);
std::optional<std::string> codexCommand(const std::string& serverName, const std::string& toml);
std::vector<std::string> parseTOMLStringArray(const std::string& value);

// A TOML basic string (quotes included): backslash, quote and every control
// character escaped, so no value can end the string or start a new line.
std::string tomlQuoted(const std::string& text);
} // namespace mivato::MCPClientConfigLogic
