/*
 * Turns a shortcut trigger into the texts drawn on its keycaps and, for a lone modifier key, the
 * side it sits on. The trigger's kind picks the path: a lone key or a mouse button gives one
 * caption, while a combination gives its modifiers in a fixed order followed by its key.
 * Translated names are looked up at each call; the table of the remaining key names is built once
 * and holds fixed texts.
 */
#include "ui/kit/KeycapCaptions.h"

#include "base/Localized.h"

#include <map>

namespace mivato {
namespace {
// Keys are named as Linux desktops name them; the stored codes keep the
// original key-code space, where Command is Super and Option is Alt.
QString modifierName(std::uint64_t flag)
{
    // Matches one single flag, not a mask: commandFlag is handled by the default, and so would be
    // a value with several bits set. The callers below pass one flag at a time.
    switch (flag) {
    case ShortcutTrigger::controlFlag:
        return Localized::string("Ctrl");
    case ShortcutTrigger::optionFlag:
        return Localized::string("Alt");
    case ShortcutTrigger::shiftFlag:
        return Localized::string("Shift");
    default:
        return Localized::string("Super");
    }
}

QString loneKeyCaption(std::int64_t keyCode)
{
    // The two codes of a modifier share a caption here, and keycapSideLabel tells them apart. Code
    // 53 gets the short "Esc", whereas keyName spells it "Escape" in a combination.
    switch (keyCode) {
    case 54:
    case 55:
        return modifierName(ShortcutTrigger::commandFlag);
    case 56:
    case 60:
        return modifierName(ShortcutTrigger::shiftFlag);
    case 58:
    case 61:
        return modifierName(ShortcutTrigger::optionFlag);
    case 59:
    case 62:
        return modifierName(ShortcutTrigger::controlFlag);
    case 63:
        return Localized::string("Fn");
    case 53:
        return Localized::string("Esc");
    default:
        return QStringLiteral("?");
    }
}

QString keyName(std::int64_t keyCode)
{
    // These three names are translated, so they are looked up at each call and stay out of the
    // static table, which would keep the language of the first call.
    switch (keyCode) {
    case 49:
        return Localized::string("Space");
    case 36:
        return Localized::string("Return");
    case 53:
        return Localized::string("Escape");
    default:
        break;
    }
    // Stored key codes are the US-layout positions, so letters and
    // punctuation name the key where it sits, whatever the user's layout.
    static const std::map<std::int64_t, QString> table {
        { 48, "Tab" },
        { 126, "↑" },
        { 125, "↓" },
        { 123, "←" },
        { 124, "→" },
        { 117, "Delete" },
        { 115, "Home" },
        { 119, "End" },
        { 116, "Page Up" },
        { 121, "Page Down" },
        { 76, "Enter" },
        { 71, "Clear" },
        { 114, "Help" },
        { 0, "A" },
        { 11, "B" },
        { 8, "C" },
        { 2, "D" },
        { 14, "E" },
        { 3, "F" },
        { 5, "G" },
        { 4, "H" },
        { 34, "I" },
        { 38, "J" },
        { 40, "K" },
        { 37, "L" },
        { 46, "M" },
        { 45, "N" },
        { 31, "O" },
        { 35, "P" },
        { 12, "Q" },
        { 15, "R" },
        { 1, "S" },
        { 17, "T" },
        { 32, "U" },
        { 9, "V" },
        { 13, "W" },
        { 7, "X" },
        { 16, "Y" },
        { 6, "Z" },
        { 29, "0" },
        { 18, "1" },
        { 19, "2" },
        { 20, "3" },
        { 21, "4" },
        { 23, "5" },
        { 22, "6" },
        { 26, "7" },
        { 28, "8" },
        { 25, "9" },
        { 50, "`" },
        { 27, "-" },
        { 24, "=" },
        { 33, "[" },
        { 30, "]" },
        { 42, "\\" },
        { 41, ";" },
        { 39, "'" },
        { 43, "," },
        { 47, "." },
        { 44, "/" },
        { 122, "F1" },
        { 120, "F2" },
        { 99, "F3" },
        { 118, "F4" },
        { 96, "F5" },
        { 97, "F6" },
        { 98, "F7" },
        { 100, "F8" },
        { 101, "F9" },
        { 109, "F10" },
        { 103, "F11" },
        { 111, "F12" },
        { 105, "F13" },
        { 107, "F14" },
        { 113, "F15" },
        { 106, "F16" },
        { 64, "F17" },
        { 79, "F18" },
        { 80, "F19" },
        { 90, "F20" },
        { 82, "Num 0" },
        { 83, "Num 1" },
        { 84, "Num 2" },
        { 85, "Num 3" },
        { 86, "Num 4" },
        { 87, "Num 5" },
        { 88, "Num 6" },
        { 89, "Num 7" },
        { 91, "Num 8" },
        { 92, "Num 9" },
        { 65, "Num ." },
        { 67, "Num *" },
        { 69, "Num +" },
        { 75, "Num /" },
        { 78, "Num \u2212" },
        { 81, "Num =" },
    };
    // The table has no modifier codes, so a combination whose key code is 54, for example, ends in
    // "Key".
    const auto found = table.find(keyCode);
    return found == table.end() ? QStringLiteral("Key") : found->second;
}
} // namespace

QStringList keycapCaptions(const ShortcutTrigger& trigger)
{
    switch (trigger.kind) {
    case ShortcutTrigger::Kind::modifier:
        return { loneKeyCaption(trigger.keyCode) };
    case ShortcutTrigger::Kind::mouseButton:
        // The number is widened to match the %lld in the pattern; number 4 gives "Mouse 4" where
        // the text is untranslated.
        return { Localized::string("Mouse %lld", { static_cast<long long>(trigger.number) }) };
    case ShortcutTrigger::Kind::combination:
        break;
    }
    QStringList captions;
    // This list sets the order of the caps, whatever the values of the flags. Control and shift
    // with key code 8 give "Ctrl", "Shift", "C".
    for (const std::uint64_t flag : { ShortcutTrigger::controlFlag, ShortcutTrigger::optionFlag,
             ShortcutTrigger::shiftFlag, ShortcutTrigger::commandFlag }) {
        if (trigger.modifiers & flag)
            captions << modifierName(flag);
    }
    // The key is added even when no modifier flag is set, which keeps the list from being empty.
    captions << keyName(trigger.keyCode);
    return captions;
}

std::optional<QString> keycapSideLabel(const ShortcutTrigger& trigger)
{
    // A combination may carry one of the codes below as its key, so the kind is checked first.
    if (trigger.kind != ShortcutTrigger::Kind::modifier)
        return std::nullopt;
    // The codes follow no single rule: of the Super pair the lower code, 54, is the right key,
    // while in the other three pairs the lower code is the left one. Fn (63) and Esc (53) fall to
    // the default and get no side.
    switch (trigger.keyCode) {
    case 54:
    case 60:
    case 61:
    case 62:
        return Localized::string("Right");
    case 55:
    case 56:
    case 58:
    case 59:
        return Localized::string("Left");
    default:
        return std::nullopt;
    }
}
} // namespace mivato
