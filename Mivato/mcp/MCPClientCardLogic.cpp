/*
 * Turns the result of looking for a client and reading its configuration into what the client's
 * card shows. The state function makes that decision once; the label, tone, button and remove
 * offer are then derived from State::kind alone, so they cannot disagree with each other. Nothing
 * is kept between calls. For example, an entry that MCPClientConfigLogic judges stalePath gives
 * the label "Path is outdated", a warning tone, an enabled "Update path" button and an offer to
 * remove.
 */
#include "mcp/MCPClientCardLogic.h"

#include "base/Localized.h"

namespace mivato::MCPClientCardLogic {
using Kind = State::Kind;

State state(const std::optional<QString>& location, const std::optional<std::string>& existingCommand,
    const MCPClientConfigLogic::MCPClientEntry& entry)
{
    if (!location)
        return { Kind::notFound, {} };
    const auto status = MCPClientConfigLogic::installationStatus(existingCommand, entry);
    // The command is kept only for stalePath and foreignEntry; the other kinds get an empty one,
    // so two upToDate states compare equal whatever was read.
    const QString command = QString::fromStdString(status.command);
    switch (status.kind) {
    case MCPClientConfigLogic::InstallationStatus::Kind::stalePath:
        return { Kind::stalePath, command };
    case MCPClientConfigLogic::InstallationStatus::Kind::foreignEntry:
        return { Kind::foreignEntry, command };
    case MCPClientConfigLogic::InstallationStatus::Kind::upToDate:
        return { Kind::upToDate, {} };
    case MCPClientConfigLogic::InstallationStatus::Kind::notInstalled:
        break;
    }
    return { Kind::notInstalled, {} };
}

QString stateLabel(const State& state)
{
    switch (state.kind) {
    case Kind::stalePath:
        return Localized::string("Path is outdated");
    case Kind::foreignEntry:
        return Localized::string("Name already in use");
    case Kind::checking:
        return Localized::string("Checking…");
    case Kind::notFound:
        return Localized::string("Not found");
    case Kind::notInstalled:
        return Localized::string("Not installed");
    case Kind::upToDate:
        break;
    }
    return Localized::string("Already installed");
}

Tone tone(const State& state)
{
    switch (state.kind) {
    case Kind::stalePath:
        return Tone::warning;
    case Kind::foreignEntry:
        return Tone::danger;
    case Kind::checking:
    case Kind::notFound:
        return Tone::tertiary;
    case Kind::notInstalled:
        return Tone::secondary;
    case Kind::upToDate:
        break;
    }
    return Tone::success;
}

std::optional<PrimaryAction> primaryAction(const State& state)
{
    switch (state.kind) {
    case Kind::stalePath:
        return PrimaryAction { Action::updatePath, Localized::string("Update path"), true };
    case Kind::notFound:
        // The button is still returned here, only disabled, so a caller must look at enabled and
        // not just at whether an action exists.
        return PrimaryAction { Action::install, Localized::string("Install"), false };
    case Kind::notInstalled:
        return PrimaryAction { Action::install, Localized::string("Install"), true };
    case Kind::foreignEntry:
    case Kind::checking:
    case Kind::upToDate:
        break;
    }
    return std::nullopt;
}

std::optional<QString> primaryActionTitle(const State& state)
{
    if (auto action = primaryAction(state))
        return action->title;
    return std::nullopt;
}

bool offersRemove(const State& state)
{
    // A foreignEntry must stay out: MCPClientInstaller removes by server name without checking
    // whose command is there, so offering it would delete another server's entry.
    return state.kind == Kind::stalePath || state.kind == Kind::upToDate;
}

QString conflictExplanation(const QString& existingCommand)
{
    return Localized::string("An entry named \"%@\" is already registered here for another server (%@). Mivato "
                             "won't overwrite it — you'll need to resolve this manually in the client's config file.",
        { QString::fromUtf8(MCPClientConfigLogic::serverName), existingCommand });
}
} // namespace mivato::MCPClientCardLogic
