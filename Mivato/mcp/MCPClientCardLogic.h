#pragma once
// What one AI client's card on the MCP screen says and offers, from where the
// client was found and which command its configuration registers under our
// server name. Pure rules; the card does the file work elsewhere.
#include "MCPClientConfigLogic.h"

#include <QString>
#include <optional>
#include <string>

namespace mivato::MCPClientCardLogic {
struct State {
    enum class Kind { stalePath, foreignEntry, checking, notFound, notInstalled, upToDate };
    Kind kind = Kind::checking;
    QString command; // stalePath: the previous command; foreignEntry: the other program
    friend bool operator==(const State&, const State&) = default;
};

// The colour of the state's label; the screen maps it onto the theme's tones.
enum class Tone { secondary, tertiary, warning, danger, success };

enum class Action { install, updatePath };
struct PrimaryAction {
    Action action;
    QString title;
    bool enabled;
    friend bool operator==(const PrimaryAction&, const PrimaryAction&) = default;
};

// A client that is not found is `notFound` whatever its configuration says.
State state(const std::optional<QString>& location, const std::optional<std::string>& existingCommand,
    const MCPClientConfigLogic::MCPClientEntry& entry);

QString stateLabel(const State& state);
Tone tone(const State& state);
// None in checking, upToDate and foreignEntry (which offers the conflict block instead).
std::optional<PrimaryAction> primaryAction(const State& state);
std::optional<QString> primaryActionTitle(const State& state);
bool offersRemove(const State& state);
QString conflictExplanation(const QString& existingCommand);
} // namespace mivato::MCPClientCardLogic
