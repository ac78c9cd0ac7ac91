/*
 * Translates key codes through X11 keysyms in two directions: into the trigger text of a desktop
 * shortcut and into the evdev codes used for sending keys. A key that has a trigger name keeps its
 * modifiers and is marked exact. Lone modifiers, keys without a name and mouse buttons get a
 * substitute chord instead, varied by the caller's fallback index. The tables are constant and
 * searched from the front.
 */
#include "platform/wayland/PortalKeyTable.h"

#include "base/Localized.h"

#include "platform/input/X11KeyTable.h"

#include <QStringList>
#include <array>

namespace mivato::PortalKeyTable {
namespace {
// Each flag is a single bit, so sets of modifiers are combined with OR and tested with AND.
constexpr std::uint64_t shiftFlag = 0x20000;
constexpr std::uint64_t controlFlag = 0x40000;
constexpr std::uint64_t altFlag = 0x80000;
constexpr std::uint64_t superFlag = 0x100000;

// The counted flag a lone modifier key stands for; none for other keys.
std::optional<std::uint64_t> flagOfModifierKey(std::int64_t keyCode)
{
    // Two key codes lead to each flag, so either key of a pair gets the same substitute chord.
    switch (keyCode) {
    case 54:
    case 55:
        return superFlag;
    case 56:
    case 60:
        return shiftFlag;
    case 58:
    case 61:
        return altFlag;
    case 59:
    case 62:
        return controlFlag;
    default:
        return std::nullopt;
    }
}

// Every part ends in a plus sign so that a key name can follow directly: 0x60000 gives
// CTRL+SHIFT+, and zero gives an empty text.
QString modifierPrefix(std::uint64_t flags)
{
    // The portal's own modifier names, in the order KDE writes them.
    QString text;
    if (flags & controlFlag)
        text += QStringLiteral("CTRL+");
    if (flags & altFlag)
        text += QStringLiteral("ALT+");
    if (flags & shiftFlag)
        text += QStringLiteral("SHIFT+");
    if (flags & superFlag)
        text += QStringLiteral("LOGO+");
    return text;
}

struct NamedKeysym {
    std::uint32_t keysym;
    const char* name;
};

// XKB names of the non-character keys the shortcuts know.
constexpr std::array namedKeysyms { NamedKeysym { 0x20, "space" }, NamedKeysym { 0xff0d, "Return" },
    NamedKeysym { 0xff09, "Tab" }, NamedKeysym { 0xff1b, "Escape" }, NamedKeysym { 0xff08, "BackSpace" },
    NamedKeysym { 0xffff, "Delete" }, NamedKeysym { 0xff50, "Home" }, NamedKeysym { 0xff57, "End" },
    NamedKeysym { 0xff55, "Page_Up" }, NamedKeysym { 0xff56, "Page_Down" }, NamedKeysym { 0xff51, "Left" },
    NamedKeysym { 0xff52, "Up" }, NamedKeysym { 0xff53, "Right" }, NamedKeysym { 0xff54, "Down" },
    NamedKeysym { 0xff63, "Insert" }, NamedKeysym { 0xff8d, "KP_Enter" }, NamedKeysym { 0xff0b, "Clear" } };

std::optional<QString> keyName(std::int64_t keyCode)
{
    const auto keysym = X11KeyTable::keysymForKeyCode(keyCode);
    if (!keysym)
        return std::nullopt;
    // Keysyms of these characters equal their ASCII codes, so 0x64 becomes D. Punctuation other
    // than space finds no name further down and ends in a substitute chord.
    if ((*keysym >= 'a' && *keysym <= 'z') || (*keysym >= '0' && *keysym <= '9'))
        return QString(QChar(char16_t(*keysym))).toUpper();
    // The function keysyms are consecutive: 0xffc2 - 0xffbe + 1 is 5, giving F5, and the upper
    // bound 0xffd1 gives F20.
    if (*keysym >= 0xffbe && *keysym <= 0xffd1) // F1 … F20
        return QStringLiteral("F%1").arg(*keysym - 0xffbe + 1);
    for (const NamedKeysym& named : namedKeysyms)
        if (named.keysym == *keysym)
            return QString::fromLatin1(named.name);
    return std::nullopt;
}

QString fallbackLetter(int fallbackIndex)
{
    static const QStringList letters { QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("G"),
        QStringLiteral("H"), QStringLiteral("J"), QStringLiteral("K"), QStringLiteral("L") };
    // A negative index counts as 0 and larger ones wrap around the seven letters: 6 gives L, 7
    // gives D again. From the eighth substitute on, letters repeat.
    return letters[std::size_t(fallbackIndex < 0 ? 0 : fallbackIndex) % letters.size()];
}

// A chord the user is unlikely to hold already: Control+Alt and a letter,
// with the lone modifier's own flag kept where there is one.
Trigger nearest(std::uint64_t ownFlag, int fallbackIndex)
{
    std::uint64_t flags = controlFlag | altFlag | ownFlag;
    // Control and Alt are in the chord anyway, so Shift is added to set these two apart from a key
    // without a flag. With index 0, Control gives CTRL+ALT+SHIFT+D, Super gives CTRL+ALT+LOGO+D
    // and no flag gives CTRL+ALT+D.
    if (ownFlag == controlFlag || ownFlag == altFlag)
        flags |= shiftFlag;
    return { modifierPrefix(flags) + fallbackLetter(fallbackIndex), false };
}

// Both sides of a modifier have their own row, such as 0xffe3 with 29 and 0xffe4 with 97, so a
// lookup keeps the side the keysym names.
struct EvdevRow {
    std::uint32_t keysym;
    std::uint32_t evdev;
};

// A US layout's keys by keysym: modifiers, letters, digits and the named keys.
constexpr std::array evdevRows { EvdevRow { 0xffe3, 29 }, EvdevRow { 0xffe4, 97 }, EvdevRow { 0xffe1, 42 },
    EvdevRow { 0xffe2, 54 }, EvdevRow { 0xffe9, 56 }, EvdevRow { 0xffea, 100 }, EvdevRow { 0xffeb, 125 },
    EvdevRow { 0xffec, 126 }, EvdevRow { 0xff1b, 1 }, EvdevRow { 0xff08, 14 }, EvdevRow { 0xff09, 15 },
    EvdevRow { 0xff0d, 28 }, EvdevRow { 0x20, 57 }, EvdevRow { 0xff50, 102 }, EvdevRow { 0xff52, 103 },
    EvdevRow { 0xff55, 104 }, EvdevRow { 0xff51, 105 }, EvdevRow { 0xff53, 106 }, EvdevRow { 0xff57, 107 },
    EvdevRow { 0xff54, 108 }, EvdevRow { 0xff56, 109 }, EvdevRow { 0xff63, 110 }, EvdevRow { 0xffff, 111 },
    EvdevRow { 'q', 16 }, EvdevRow { 'w', 17 }, EvdevRow { 'e', 18 }, EvdevRow { 'r', 19 }, EvdevRow { 't', 20 },
    EvdevRow { 'y', 21 }, EvdevRow { 'u', 22 }, EvdevRow { 'i', 23 }, EvdevRow { 'o', 24 }, EvdevRow { 'p', 25 },
    EvdevRow { 'a', 30 }, EvdevRow { 's', 31 }, EvdevRow { 'd', 32 }, EvdevRow { 'f', 33 }, EvdevRow { 'g', 34 },
    EvdevRow { 'h', 35 }, EvdevRow { 'j', 36 }, EvdevRow { 'k', 37 }, EvdevRow { 'l', 38 }, EvdevRow { 'z', 44 },
    EvdevRow { 'x', 45 }, EvdevRow { 'c', 46 }, EvdevRow { 'v', 47 }, EvdevRow { 'b', 48 }, EvdevRow { 'n', 49 },
    EvdevRow { 'm', 50 }, EvdevRow { '1', 2 }, EvdevRow { '2', 3 }, EvdevRow { '3', 4 }, EvdevRow { '4', 5 },
    EvdevRow { '5', 6 }, EvdevRow { '6', 7 }, EvdevRow { '7', 8 }, EvdevRow { '8', 9 }, EvdevRow { '9', 10 },
    EvdevRow { '0', 11 } };
} // namespace

Trigger preferredTrigger(std::int64_t keyCode, std::optional<std::uint64_t> modifiers, int fallbackIndex)
{
    const std::optional<std::uint64_t> ownFlag = flagOfModifierKey(keyCode);
    // Checked before the name, and the given modifiers play no part in the substitute.
    if (ownFlag)
        return nearest(*ownFlag, fallbackIndex);
    const std::optional<QString> name = keyName(keyCode);
    if (!name)
        return nearest(0, fallbackIndex);
    // Other bits are masked off, and absent modifiers count as none. For a key named D, 0xC0000
    // gives CTRL+ALT+D, marked exact.
    const std::uint64_t flags = modifiers.value_or(0) & (shiftFlag | controlFlag | altFlag | superFlag);
    return { modifierPrefix(flags) + *name, true };
}

Trigger mouseButtonTrigger(int fallbackIndex)
{
    // A button has no flag of its own, so index 2 gives CTRL+ALT+G.
    return nearest(0, fallbackIndex);
}

std::optional<std::uint32_t> evdevCodeForKeyCode(std::int64_t keyCode)
{
    const auto keysym = X11KeyTable::keysymForKeyCode(keyCode);
    if (!keysym)
        return std::nullopt;
    // Keys without a row, such as the function keys, give no code, and postKeys then skips the
    // stroke.
    for (const EvdevRow& row : evdevRows)
        if (row.keysym == *keysym)
            return row.evdev;
    return std::nullopt;
}

// Logged once for each making of the shortcut session that used a substitute, however many it
// used.
QString inexpressibleTriggersNote()
{
    return Localized::string("On this desktop a shortcut can only be a key combination: a single modifier key or a "
                             "mouse button is offered as the nearest combination, which you can change in the "
                             "desktop’s shortcut settings.");
}
} // namespace mivato::PortalKeyTable
