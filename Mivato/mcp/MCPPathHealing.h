#pragma once
// Keeps the bridge's path current in the Claude Code and Codex configurations:
// when the app moved, an entry naming "mivato-mcp" at the old place is
// rewritten to the current one. Foreign entries and missing files are left
// alone; nothing runs a client's tool. Claude Desktop's extension is never
// touched (the app does not edit installed extensions).
//
//     MCPPathHealing::healMCPClientPaths(); // once per launch, outside tests
//
// healMCPClientPaths() hands the file work to the thread pool and returns at
// once; the other functions work synchronously on the calling thread.
#include "MCPClientKind.h"

#include <QString>
#include <map>
#include <optional>

namespace mivato::MCPPathHealing {
struct Dependencies {
    QString claudeCodeConfigPath;
    QString codexConfigPath;
    QString helperPath;
    // The configuration files in the user's home and the installed bridge.
    static Dependencies atLaunch();
};

struct Outcome {
    enum class Kind { healed, failed, alreadyUpToDate, notInstalled, foreignEntry };
    Kind kind = Kind::notInstalled;
    QString text; // healed: the previous command; failed: why
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome healClaudeCodeConfig(const QString& configPath, const QString& helperPath);
Outcome healCodexConfig(const QString& configPath, const QString& helperPath);

// Both repairs, each outcome logged on the environment category ("mcp helper
// path healed for <client>: was <old>" / "mcp helper path healing failed for
// <client>: <why>"); the quiet outcomes log nothing.
std::map<MCPClientKind, Outcome> healMCPClientPaths(const Dependencies& dependencies);
// The same for the user's files, off the calling thread.
void healMCPClientPaths();
} // namespace mivato::MCPPathHealing
