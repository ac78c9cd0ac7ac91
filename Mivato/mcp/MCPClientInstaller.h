#pragma once
// Registers the bridge "mivato-mcp" in an AI client and removes it again.
// Claude Code and Codex: through the client's own tool when it is installed
// (a failing tool ends an install, but a removal then edits the file itself),
// else by editing the configuration file; Claude Desktop: an extension bundle
// opened with the desktop, which installs it through its own dialog. The
// user's other settings are never lost (see MCPConfigFileEditor).
//
//     MCPClientInstaller installer { MCPClientInstaller::Dependencies::forCurrentUser(locator, runner, opener) };
//     auto task = installer.install(MCPClientKind::codex);
//     MCPInstallOutcome outcome = co_await task;
//
// Main thread. Tools run as child processes that the event loop waits for,
// stopped after the runner's time limit, so the app never freezes on one.
#include "MCPClientConfigLogic.h"
#include "MCPClientKind.h"
#include "mcp/MCPClientLocating.h"
#include "mcp/MCPDesktopBundleOpening.h"
#include "mcp/MCPInstallOutcome.h"
#include "mcp/MCPProcessRunning.h"
#include "mcp/MCPRemovalOutcome.h"

namespace mivato {
class MCPClientInstaller {
public:
    struct Dependencies {
        const MCPClientLocating& locator;
        MCPProcessRunning& processRunner;
        MCPDesktopBundleOpening& desktopBundleOpener;
        QString bundleDestinationFolder; // private; the app passes a folder in its cache
        QString claudeCodeConfigPath;
        QString codexConfigPath;
        QString helperPath; // the bridge's absolute path

        // The user's configuration files, the cache folder and the installed bridge.
        static Dependencies forCurrentUser(
            const MCPClientLocating& locator, MCPProcessRunning& runner, MCPDesktopBundleOpening& opener);
    };

    explicit MCPClientInstaller(Dependencies dependencies);

    QCoro::Task<MCPInstallOutcome> install(MCPClientKind kind);
    QCoro::Task<MCPRemovalOutcome> remove(MCPClientKind kind);

private:
    QCoro::Task<MCPInstallOutcome> installClaudeCode(MCPClientConfigLogic::MCPClientEntry entry);
    QCoro::Task<MCPInstallOutcome> installCodex(MCPClientConfigLogic::MCPClientEntry entry);
    QCoro::Task<MCPInstallOutcome> installClaudeDesktop(MCPClientConfigLogic::MCPClientEntry entry);
    QCoro::Task<MCPRemovalOutcome> removeClaudeCode();
    QCoro::Task<MCPRemovalOutcome> removeCodex();

    Dependencies d_;
};
} // namespace mivato
