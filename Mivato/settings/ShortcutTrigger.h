#pragma once
// How a global shortcut is pressed: one modifier key, a key with an exact set
// of modifiers, or an extra mouse button. Key codes are the stored key-code
// space (mapped from X11 keysyms by the hotkey layer). Stored as an object with
// one member named by the case: {"modifier":{"keyCode":54}},
// {"combination":{"keyCode":53,"modifiers":0}}, {"mouseButton":{"number":3}}.
#include <QtGlobal>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace mivato {
struct ShortcutTrigger {
    enum class Kind { modifier, combination, mouseButton };

    // The modifier bits a combination counts: Shift, Control, Option (Alt), Command (Super).
    static constexpr std::uint64_t shiftFlag = 0x20000;
    static constexpr std::uint64_t controlFlag = 0x40000;
    static constexpr std::uint64_t optionFlag = 0x80000;
    static constexpr std::uint64_t commandFlag = 0x100000;
    static constexpr std::uint64_t countedModifiers = shiftFlag | controlFlag | optionFlag | commandFlag;

    static ShortcutTrigger modifier(std::int64_t keyCode) { return { Kind::modifier, keyCode, 0, 0 }; }
    static ShortcutTrigger combination(std::int64_t keyCode, std::uint64_t modifiers)
    {
        return { Kind::combination, keyCode, modifiers, 0 };
    }
    static ShortcutTrigger mouseButton(std::int64_t number) { return { Kind::mouseButton, 0, 0, number }; }

    Kind kind = Kind::modifier;
    std::int64_t keyCode = 0; // modifier, combination
    std::uint64_t modifiers = 0; // combination: event-flag bits; only countedModifiers matter
    std::int64_t number = 0; // mouseButton

    friend bool operator==(const ShortcutTrigger&, const ShortcutTrigger&) = default;
};

nlohmann::json toJson(const ShortcutTrigger& trigger);
// Throws DecodingError; "Invalid number of keys found, expected one." unless
// exactly one of "modifier", "combination" and "mouseButton" is present.
ShortcutTrigger shortcutTriggerFromJson(const nlohmann::json& json);
} // namespace mivato
