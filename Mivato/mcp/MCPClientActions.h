#pragma once
// What the MCP screen's client cards may do, as plain actions: find a client,
// read the command its configuration registers under our server name, and
// install or remove our entry. `locate` and `existingCommand` read files and
// may run on any thread (the screen calls them off the GUI thread, since
// "~/.claude.json" can hold megabytes); `install` and `remove` are coroutines
// for the GUI thread, which the installer's time limit bounds.
//
//     MCPClientActions actions = MCPClientActions::forCurrentUser();
//     auto installing = actions.install(MCPClientKind::codex);
//     MCPInstallOutcome outcome = co_await installing;
#include "MCPClientKind.h"
#include "mcp/MCPInstallOutcome.h"
#include "mcp/MCPRemovalOutcome.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace mivato {
struct MCPClientActions {
    // The bridge's path, which the cards register.
    QString helperPath;
    std::function<std::optional<QString>(MCPClientKind)> locate;
    std::function<std::optional<std::string>(MCPClientKind)> existingCommand;
    std::function<QCoro::Task<MCPInstallOutcome>(MCPClientKind)> install;
    std::function<QCoro::Task<MCPRemovalOutcome>(MCPClientKind)> remove;

    // The user's clients and configuration files, registering the bridge at
    // `helperPath` (the installed one beside the application unless given).
    static MCPClientActions forCurrentUser(const QString& helperPath);
    static MCPClientActions forCurrentUser();

    // Claude Code: the JSON configuration's command; Codex: the TOML file's;
    // Claude Desktop: none (its extensions are not read).
    static std::optional<std::string> existingCommandAt(MCPClientKind kind, const QString& configurationPath);
};
} // namespace mivato
