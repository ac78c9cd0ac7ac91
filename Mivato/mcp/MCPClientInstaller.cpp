/*
 * Installs and removes the app's entry through coroutines that choose a route for each client. For
 * the two command-line clients the locator decides: a tool that is found is run as a child
 * process, otherwise the configuration file is edited on a worker thread. The desktop client gets
 * a bundle that is built and then opened. An Error from an edit or a build comes back as a failed
 * outcome with its text. The coroutines reach d_ through the installer, and d_ holds references,
 * so the installer, locator, runner and opener must outlive each running task.
 */
#include "mcp/MCPClientInstaller.h"

#include "base/Error.h"
#include "base/OffThread.h"
#include "common/UserHome.h"
#include "mcp/MCPBundleBuilder.h"
#include "mcp/MCPConfigFileEditor.h"
#include "mcp/MCPHelperLocation.h"
#include "platform/files/AppPaths.h"

namespace mivato {
namespace {
using Install = MCPInstallOutcome::Kind;
using Removal = MCPRemovalOutcome::Kind;
using MCPClientConfigLogic::MCPClientEntry;

QString serverName()
{
    return QString::fromUtf8(MCPClientConfigLogic::serverName);
}

// Another program's file may be anything, even a pipe nobody writes to, so
// it is never touched on the GUI thread.
template <typename Edit> QCoro::Task<std::optional<QString>> failureOf(Edit edit)
{
    // The edit is moved into the worker's lambda, which then owns the path and entry it captured.
    // Error is caught on the worker and turned into text there; an empty optional means the edit
    // succeeded.
    auto editing = runOffThread([edit = std::move(edit)]() -> std::optional<QString> {
        try {
            edit();
        } catch (const Error& error) {
            return error.localizedDescription();
        }
        return std::nullopt;
    });
    co_return co_await editing;
}
} // namespace

MCPClientInstaller::Dependencies MCPClientInstaller::Dependencies::forCurrentUser(
    const MCPClientLocating& locator, MCPProcessRunning& runner, MCPDesktopBundleOpening& opener)
{
    // The locator, runner and opener are bound by reference, not copied. When cacheFolder gives
    // nothing, cacheFolderPath supplies the parent of the bundle folder instead.
    return { locator, runner, opener,
        AppPaths::cacheFolder().value_or(AppPaths::cacheFolderPath()) + QStringLiteral("/mcp-bundle"),
        QString::fromStdString(MCPClientKinds::configurationPath(MCPClientKind::claudeCode)),
        QString::fromStdString(MCPClientKinds::configurationPath(MCPClientKind::codex)),
        MCPHelperLocation::defaultHelperPath() };
}

MCPClientInstaller::MCPClientInstaller(Dependencies dependencies)
    : d_(std::move(dependencies))
{
}

QCoro::Task<MCPInstallOutcome> MCPClientInstaller::install(MCPClientKind kind)
{
    // The entry is checked before a route is chosen, so a helper path that makeEntry refuses
    // starts no tool and touches no file.
    const auto entry = MCPClientConfigLogic::makeEntry(d_.helperPath.toStdString(), {});
    if (!entry)
        co_return MCPInstallOutcome { Install::failed,
            QString::fromUtf8("Путь к хелперу не абсолютный: ") + d_.helperPath };
    switch (kind) {
    case MCPClientKind::claudeCode: {
        auto task = installClaudeCode(*entry);
        co_return co_await task;
    }
    case MCPClientKind::codex: {
        auto task = installCodex(*entry);
        co_return co_await task;
    }
    case MCPClientKind::claudeDesktop:
        break;
    }
    auto task = installClaudeDesktop(*entry);
    co_return co_await task;
}

QCoro::Task<MCPRemovalOutcome> MCPClientInstaller::remove(MCPClientKind kind)
{
    switch (kind) {
    case MCPClientKind::claudeCode: {
        auto task = removeClaudeCode();
        co_return co_await task;
    }
    case MCPClientKind::codex: {
        auto task = removeCodex();
        co_return co_await task;
    }
    case MCPClientKind::claudeDesktop:
        break;
    }
    // Claude Desktop has no automatic removal here: the outcome carries the note from
    // MCPClientKinds, or an empty text when there is none.
    co_return MCPRemovalOutcome { Removal::manualOnly,
        QString::fromStdString(MCPClientKinds::manualRemovalNote(kind).value_or(std::string())) };
}

// The entry is taken by value so that the coroutine's frame keeps its own copy across the awaits.
QCoro::Task<MCPInstallOutcome> MCPClientInstaller::installClaudeCode(MCPClientEntry entry)
{
    if (const auto tool = d_.locator.locate(MCPClientKind::claudeCode)) {
        auto run = d_.processRunner.run(*tool,
            { QStringLiteral("mcp"), QStringLiteral("add-json"), serverName(),
                QString::fromStdString(MCPClientConfigLogic::jsonEntryData(entry)), QStringLiteral("--scope"),
                QStringLiteral("user") });
        const MCPProcessResult result = co_await run;
        if (result.exitStatus == 0)
            co_return MCPInstallOutcome { Install::installedViaCLI, {} };
        co_return MCPInstallOutcome { Install::failed, result.standardError };
    }
    // A local copy is captured instead of d_, so the worker does not read the installer's members
    // from another thread.
    const QString path = d_.claudeCodeConfigPath;
    auto editing = failureOf([entry, path] { MCPConfigFileEditor::upsertClaudeCodeEntry(entry, path); });
    if (const std::optional<QString> failure = co_await editing)
        co_return MCPInstallOutcome { Install::failed, *failure };
    co_return MCPInstallOutcome { Install::installedViaFallbackEdit, {} };
}

QCoro::Task<MCPInstallOutcome> MCPClientInstaller::installCodex(MCPClientEntry entry)
{
    if (const auto tool = d_.locator.locate(MCPClientKind::codex)) {
        // The "--" ends the tool's own options, so what follows is taken as the command to
        // register. For the command /opt/m without arguments the tool receives mcp, add, the
        // server name, -- and /opt/m.
        QStringList arguments { QStringLiteral("mcp"), QStringLiteral("add"), serverName(), QStringLiteral("--"),
            QString::fromStdString(entry.command) };
        for (const std::string& argument : entry.args)
            arguments.append(QString::fromStdString(argument));
        auto run = d_.processRunner.run(*tool, arguments);
        const MCPProcessResult result = co_await run;
        if (result.exitStatus == 0)
            co_return MCPInstallOutcome { Install::installedViaCLI, {} };
        co_return MCPInstallOutcome { Install::failed, result.standardError };
    }
    const QString path = d_.codexConfigPath;
    auto editing = failureOf([entry, path] { MCPConfigFileEditor::upsertCodexEntry(entry, path); });
    if (const std::optional<QString> failure = co_await editing)
        co_return MCPInstallOutcome { Install::failed, *failure };
    co_return MCPInstallOutcome { Install::installedViaFallbackEdit, {} };
}

QCoro::Task<MCPInstallOutcome> MCPClientInstaller::installClaudeDesktop(MCPClientEntry entry)
{
    // The builder lives in this coroutine's frame, so it stays valid while its build is awaited.
    MCPBundleBuilder builder(d_.processRunner, d_.bundleDestinationFolder);
    QString bundle;
    try {
        auto build = builder.build(entry);
        bundle = co_await build;
    } catch (const Error& error) {
        co_return MCPInstallOutcome { Install::failed, error.localizedDescription() };
    }
    // Claiming success when nothing opened the bundle would leave the user
    // waiting for a dialog that never comes; the path lets them open it by hand.
    if (!d_.desktopBundleOpener.open(bundle))
        co_return MCPInstallOutcome { Install::failed,
            QStringLiteral("No application opened the Claude Desktop extension. Open ") + bundle
                + QStringLiteral(" with Claude Desktop to install it.") };
    co_return MCPInstallOutcome { Install::openedDesktopInstaller, {} };
}

QCoro::Task<MCPRemovalOutcome> MCPClientInstaller::removeClaudeCode()
{
    const QString path = d_.claudeCodeConfigPath;
    // The file is read first, so that without a registered command neither the tool nor the editor
    // runs. existingJSONCommand also gives none for a missing or unreadable file, and those end as
    // notInstalled too.
    auto reading = runOffThread([path] { return MCPConfigFileEditor::existingJSONCommand(path); });
    if (!co_await reading)
        co_return MCPRemovalOutcome { Removal::notInstalled, {} };
    if (const auto tool = d_.locator.locate(MCPClientKind::claudeCode)) {
        auto run = d_.processRunner.run(*tool,
            { QStringLiteral("mcp"), QStringLiteral("remove"), serverName(), QStringLiteral("--scope"),
                QStringLiteral("user") });
        const MCPProcessResult result = co_await run;
        if (result.exitStatus == 0)
            co_return MCPRemovalOutcome { Removal::removedViaCLI, {} };
        // The tool may have been half-way through its own edit; ours would race it.
        if (result.timedOut)
            co_return MCPRemovalOutcome { Removal::failed, result.standardError };
    }
    // Reached when there is no tool, or when it failed without timing out. The edit reads the file
    // afresh, so it works on whatever the tool left there and not on the earlier read.
    auto editing = failureOf([path] { MCPConfigFileEditor::removeClaudeCodeEntry(path); });
    if (const std::optional<QString> failure = co_await editing)
        co_return MCPRemovalOutcome { Removal::failed, *failure };
    co_return MCPRemovalOutcome { Removal::removedViaFallbackEdit, {} };
}

QCoro::Task<MCPRemovalOutcome> MCPClientInstaller::removeCodex()
{
    const QString path = d_.codexConfigPath;
    auto reading = runOffThread([path] { return MCPConfigFileEditor::existingTOMLCommand(path); });
    if (!co_await reading)
        co_return MCPRemovalOutcome { Removal::notInstalled, {} };
    if (const auto tool = d_.locator.locate(MCPClientKind::codex)) {
        auto run = d_.processRunner.run(*tool, { QStringLiteral("mcp"), QStringLiteral("remove"), serverName() });
        const MCPProcessResult result = co_await run;
        if (result.exitStatus == 0)
            co_return MCPRemovalOutcome { Removal::removedViaCLI, {} };
        // As for Claude Code, a timeout stops here, since the tool may already have begun to
        // change the same file; another failure goes on to the edit.
        if (result.timedOut)
            co_return MCPRemovalOutcome { Removal::failed, result.standardError };
    }
    auto editing = failureOf([path] { MCPConfigFileEditor::removeCodexEntry(path); });
    if (const std::optional<QString> failure = co_await editing)
        co_return MCPRemovalOutcome { Removal::failed, *failure };
    co_return MCPRemovalOutcome { Removal::removedViaFallbackEdit, {} };
}
} // namespace mivato
