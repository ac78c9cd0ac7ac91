#pragma once
// What a global shortcut does. Stored as its raw value; the declaration order
// is also the order in which the monitor tries actions on an event.
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class ShortcutAction { toggleRecording, cancelRecording, pushToTalk, mouse, translateDictation, callRecording };

inline constexpr std::array<ShortcutAction, 6> allShortcutActions {
    ShortcutAction::toggleRecording,
    ShortcutAction::cancelRecording,
    ShortcutAction::pushToTalk,
    ShortcutAction::mouse,
    ShortcutAction::translateDictation,
    ShortcutAction::callRecording,
};

QString rawValue(ShortcutAction action);
// Exact, case-sensitive match of a raw value.
std::optional<ShortcutAction> shortcutActionFromRawValue(const QString& raw);
// The actions that record while held, and so need a guard against a lost release.
bool isHoldAction(ShortcutAction action);
} // namespace mivato
