/*
 * Compares the helper command recorded in each client's configuration with the helper's current
 * path and rewrites only the entries whose status is stalePath. Both per-client repairs read the
 * existing command through MCPConfigFileEditor and hand it, with a callback that writes to the
 * same file, to one shared routine that decides and turns errors into an Outcome. The launch
 * overload collects the paths on the calling thread, then runs the repairs on another thread.
 */
#include "mcp/MCPPathHealing.h"

#include "MCPClientConfigLogic.h"
#include "base/Error.h"
#include "base/Log.h"
#include "base/OffThread.h"
#include "mcp/MCPConfigFileEditor.h"
#include "mcp/MCPHelperLocation.h"

#include <functional>

namespace mivato::MCPPathHealing {
namespace {
using Kind = Outcome::Kind;
using StatusKind = MCPClientConfigLogic::InstallationStatus::Kind;

QString notAbsoluteText(const QString& helperPath)
{
    return QString::fromUtf8("Путь к хелперу не абсолютный: ") + helperPath;
}

Outcome heal(const std::optional<std::string>& existing, const QString& helperPath,
    const std::function<void(const MCPClientConfigLogic::MCPClientEntry&)>& rewrite)
{
    // makeEntry gives nothing for a path it does not accept, so heal ends here before the callback
    // can touch the file.
    const auto entry = MCPClientConfigLogic::makeEntry(helperPath.toStdString(), {});
    if (!entry)
        return { Kind::failed, notAbsoluteText(helperPath) };
    const auto status = MCPClientConfigLogic::installationStatus(existing, *entry);
    switch (status.kind) {
    case StatusKind::notInstalled:
        return { Kind::notInstalled, {} };
    case StatusKind::foreignEntry:
        return { Kind::foreignEntry, {} };
    case StatusKind::upToDate:
        return { Kind::alreadyUpToDate, {} };
    // The only status that goes on to the rewrite; the other three return with the file unwritten.
    case StatusKind::stalePath:
        break;
    }
    // An Error from the rewrite becomes a failed outcome, so trouble with one client's file does
    // not keep the other client from being repaired.
    try {
        rewrite(*entry);
    } catch (const Error& error) {
        return { Kind::failed, error.localizedDescription() };
    }
    // status was worked out before the rewrite, so its command is still the old one.
    return { Kind::healed, QString::fromStdString(status.command) };
}
} // namespace

Dependencies Dependencies::atLaunch()
{
    return { QString::fromStdString(MCPClientKinds::configurationPath(MCPClientKind::claudeCode)),
        QString::fromStdString(MCPClientKinds::configurationPath(MCPClientKind::codex)),
        MCPHelperLocation::defaultHelperPath() };
}

Outcome healClaudeCodeConfig(const QString& configPath, const QString& helperPath)
{
    // Checked ahead of heal() because the argument that reads the configuration is evaluated
    // before heal() could refuse the path.
    if (!helperPath.startsWith(QLatin1Char('/')))
        return { Kind::failed, notAbsoluteText(helperPath) };
    return heal(MCPConfigFileEditor::existingJSONCommand(configPath), helperPath,
        [&](const auto& entry) { MCPConfigFileEditor::upsertClaudeCodeEntry(entry, configPath); });
}

Outcome healCodexConfig(const QString& configPath, const QString& helperPath)
{
    if (!helperPath.startsWith(QLatin1Char('/')))
        return { Kind::failed, notAbsoluteText(helperPath) };
    return heal(MCPConfigFileEditor::existingTOMLCommand(configPath), helperPath,
        [&](const auto& entry) { MCPConfigFileEditor::upsertCodexEntry(entry, configPath); });
}

void healMCPClientPaths()
{
    // Another program's file may be anything, even a pipe nobody writes to;
    // start-up never waits for it.
    auto repair = runOffThread([dependencies = Dependencies::atLaunch()] { healMCPClientPaths(dependencies); });
    Q_UNUSED(repair);
}

std::map<MCPClientKind, Outcome> healMCPClientPaths(const Dependencies& dependencies)
{
    // The initializers run in order, so both files are dealt with before the first log line is
    // written.
    std::map<MCPClientKind, Outcome> outcomes {
        { MCPClientKind::claudeCode, healClaudeCodeConfig(dependencies.claudeCodeConfigPath, dependencies.helperPath) },
        { MCPClientKind::codex, healCodexConfig(dependencies.codexConfigPath, dependencies.helperPath) },
    };
    for (const auto& [kind, outcome] : outcomes) {
        const QString client = QString::fromUtf8(MCPClientKinds::displayName(kind));
        if (outcome.kind == Kind::healed)
            qCDebug(log::environment).noquote() << "mcp helper path healed for " + client + ": was " + outcome.text;
        else if (outcome.kind == Kind::failed)
            qCCritical(log::environment).noquote()
                << "mcp helper path healing failed for " + client + ": " + outcome.text;
    }
    return outcomes;
}
} // namespace mivato::MCPPathHealing
