#pragma once
// The user's assignment of triggers to shortcut actions. An action without an
// entry is unbound. Stored (preference "shortcutBindings") as a compact JSON
// array of {"action": raw value, "trigger": …}, ordered by the raw value.
#include "settings/ShortcutAction.h"
#include "settings/ShortcutTrigger.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
struct ShortcutBindings {
    // One element of the stored form; the action is kept as text because a
    // stored element may name an action this program does not have.
    struct Entry {
        QString action;
        ShortcutTrigger trigger;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Right Command (Super) toggles a dictation; Escape with no counted modifier cancels it.
    static const ShortcutBindings& defaults();

    std::map<ShortcutAction, ShortcutTrigger> bindings;

    // True when no bound trigger is a combination.
    bool usesOnlyModifierTriggers() const;
    // The first action, in declaration order, bound to that extra mouse
    // button; none for the primary and secondary buttons (0 and 1).
    std::optional<ShortcutAction> actionForMouseButton(std::int64_t number) const;

    friend bool operator==(const ShortcutBindings&, const ShortcutBindings&) = default;
};

nlohmann::json toJson(const ShortcutBindings::Entry& entry);
ShortcutBindings::Entry shortcutBindingsEntryFromJson(const nlohmann::json& json); // throws DecodingError

nlohmann::json toJson(const ShortcutBindings& bindings);
// Throws DecodingError when the value or any element does not decode.
ShortcutBindings shortcutBindingsFromJson(const nlohmann::json& json);

// The stored data: compact JSON text.
QByteArray encodeShortcutBindings(const ShortcutBindings& bindings);
// None when the data is not JSON or does not decode.
std::optional<ShortcutBindings> decodeShortcutBindings(const QByteArray& data);
} // namespace mivato
