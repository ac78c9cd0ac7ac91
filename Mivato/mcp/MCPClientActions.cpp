/*
 * Fills a set of callbacks that locate a client, read its configured command, and install or
 * remove the bridge entry for the current user. Install and remove start a coroutine that builds
 * its own locator, runner, opener and installer, so calls share none of these objects. The helper
 * path chosen in forCurrentUser travels by value through the callbacks into each installer.
 */
#include "mcp/MCPClientActions.h"

#include "MCPClientConfigLogic.h"
#include "mcp/DesktopMCPBundleOpener.h"
#include "mcp/MCPClientInstaller.h"
#include "mcp/MCPClientLocator.h"
#include "mcp/MCPConfigFileEditor.h"
#include "mcp/MCPHelperLocation.h"
#include "mcp/SystemMCPProcessRunner.h"

namespace mivato {
namespace {
// The installer borrows its parts; the coroutine frame keeps them for the whole call.
QCoro::Task<MCPInstallOutcome> installForCurrentUser(MCPClientKind kind, QString helperPath)
{
    const MCPClientLocator locator = MCPClientLocator::forCurrentUser();
    SystemMCPProcessRunner runner;
    DesktopMCPBundleOpener opener;
    auto dependencies = MCPClientInstaller::Dependencies::forCurrentUser(locator, runner, opener);
    // Replaces the path set by the defaults, so the installer works with the one the callbacks
    // were made for.
    dependencies.helperPath = helperPath;
    MCPClientInstaller installer(dependencies);
    auto installing = installer.install(kind);
    co_return co_await installing;
}

QCoro::Task<MCPRemovalOutcome> removeForCurrentUser(MCPClientKind kind, QString helperPath)
{
    // A client with a manual removal note ends here, before any installer is built, and the note
    // becomes the outcome's text.
    if (const auto note = MCPClientKinds::manualRemovalNote(kind))
        co_return MCPRemovalOutcome { MCPRemovalOutcome::Kind::manualOnly, QString::fromStdString(*note) };
    const MCPClientLocator locator = MCPClientLocator::forCurrentUser();
    SystemMCPProcessRunner runner;
    DesktopMCPBundleOpener opener;
    auto dependencies = MCPClientInstaller::Dependencies::forCurrentUser(locator, runner, opener);
    dependencies.helperPath = helperPath;
    MCPClientInstaller installer(dependencies);
    auto removing = installer.remove(kind);
    co_return co_await removing;
}
} // namespace

std::optional<std::string> MCPClientActions::existingCommandAt(MCPClientKind kind, const QString& configurationPath)
{
    switch (kind) {
    case MCPClientKind::claudeCode:
        return MCPConfigFileEditor::existingJSONCommand(configurationPath);
    case MCPClientKind::codex:
        // A failure to read or parse the file is answered like a missing entry, so a caller gets
        // no exception from this branch.
        try {
            const auto text = MCPConfigFileEditor::readExistingText(configurationPath);
            if (!text)
                return std::nullopt;
            return MCPClientConfigLogic::codexCommand(MCPClientConfigLogic::serverName, *text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    // No command is looked up for this client, so the answer is empty whatever the path.
    case MCPClientKind::claudeDesktop:
        break;
    }
    return std::nullopt;
}

MCPClientActions MCPClientActions::forCurrentUser()
{
    return forCurrentUser(MCPHelperLocation::defaultHelperPath());
}

MCPClientActions MCPClientActions::forCurrentUser(const QString& helperPath)
{
    MCPClientActions actions;
    actions.helperPath = helperPath;
    // The locator is made anew on each call, so nothing from an earlier lookup is held in the
    // callback.
    actions.locate = [](MCPClientKind kind) { return MCPClientLocator::forCurrentUser().locate(kind); };
    actions.existingCommand = [](MCPClientKind kind) {
        return existingCommandAt(kind, QString::fromStdString(MCPClientKinds::configurationPath(kind)));
    };
    // The lambda only starts the coroutine, whose frame has its own copies of kind and path, so
    // the task does not depend on the callback staying alive.
    actions.install = [helperPath](MCPClientKind kind) { return installForCurrentUser(kind, helperPath); };
    actions.remove = [helperPath](MCPClientKind kind) { return removeForCurrentUser(kind, helperPath); };
    return actions;
}
} // namespace mivato
