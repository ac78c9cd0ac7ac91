/*
 * Translates keys, modifiers and mouse buttons between X11 numbers and the stored ones by
 * searching small constant tables in order. Both key lookups scan the same row list, one matching
 * the keysym and the other the code, so the order of rows decides which keysym a code gives back.
 * Both modifier functions walk one shared list of bit pairs and therefore stay inverse to each
 * other. Buttons use two hand-written switches that have to be changed together. No function keeps
 * state between calls.
 */
#include "platform/input/X11KeyTable.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <utility>

namespace mivato::X11KeyTable {
namespace {
// A code may fill several rows, but a keysym belongs in one row only: keyCodeForKeysym stops at
// its first match, so a second row for it would have no effect there.
struct Row {
    std::int64_t code;
    std::uint32_t keysym;
};

// The first row of a code is the keysym used to grab or post it; further rows
// for the same code are other keysyms that decode to it.
constexpr std::array rows {
    // Lone modifier keys and Escape. Super stands for Command, Alt for Option.
    Row { 54, XK_Super_R },
    Row { 55, XK_Super_L },
    Row { 56, XK_Shift_L },
    Row { 60, XK_Shift_R },
    Row { 58, XK_Alt_L },
    Row { 58, XK_Meta_L },
    Row { 61, XK_Alt_R },
    Row { 61, XK_Meta_R },
    Row { 61, XK_ISO_Level3_Shift },
    Row { 59, XK_Control_L },
    Row { 62, XK_Control_R },
    Row { 53, XK_Escape },
    // Named keys.
    Row { 49, XK_space },
    Row { 36, XK_Return },
    Row { 48, XK_Tab },
    Row { 48, XK_ISO_Left_Tab },
    Row { 126, XK_Up },
    Row { 125, XK_Down },
    Row { 123, XK_Left },
    Row { 124, XK_Right },
    Row { 117, XK_Delete },
    Row { 51, XK_BackSpace },
    Row { 115, XK_Home },
    Row { 119, XK_End },
    Row { 116, XK_Prior },
    Row { 121, XK_Next },
    Row { 76, XK_KP_Enter },
    Row { 71, XK_Clear },
    // A PC keyboard has Insert where the Help key sits.
    Row { 114, XK_Insert },
    Row { 114, XK_Help },
    // Letters by their position names; upper case folds onto these.
    Row { 0, XK_a },
    Row { 11, XK_b },
    Row { 8, XK_c },
    Row { 2, XK_d },
    Row { 14, XK_e },
    Row { 3, XK_f },
    Row { 5, XK_g },
    Row { 4, XK_h },
    Row { 34, XK_i },
    Row { 38, XK_j },
    Row { 40, XK_k },
    Row { 37, XK_l },
    Row { 46, XK_m },
    Row { 45, XK_n },
    Row { 31, XK_o },
    Row { 35, XK_p },
    Row { 12, XK_q },
    Row { 15, XK_r },
    Row { 1, XK_s },
    Row { 17, XK_t },
    Row { 32, XK_u },
    Row { 9, XK_v },
    Row { 13, XK_w },
    Row { 7, XK_x },
    Row { 16, XK_y },
    Row { 6, XK_z },
    // Digits.
    Row { 29, XK_0 },
    Row { 18, XK_1 },
    Row { 19, XK_2 },
    Row { 20, XK_3 },
    Row { 21, XK_4 },
    Row { 23, XK_5 },
    Row { 22, XK_6 },
    Row { 26, XK_7 },
    Row { 28, XK_8 },
    Row { 25, XK_9 },
    // Punctuation.
    Row { 50, XK_grave },
    Row { 27, XK_minus },
    Row { 24, XK_equal },
    Row { 33, XK_bracketleft },
    Row { 30, XK_bracketright },
    Row { 42, XK_backslash },
    Row { 41, XK_semicolon },
    Row { 39, XK_apostrophe },
    Row { 43, XK_comma },
    Row { 47, XK_period },
    Row { 44, XK_slash },
    // Function keys.
    Row { 122, XK_F1 },
    Row { 120, XK_F2 },
    Row { 99, XK_F3 },
    Row { 118, XK_F4 },
    Row { 96, XK_F5 },
    Row { 97, XK_F6 },
    Row { 98, XK_F7 },
    Row { 100, XK_F8 },
    Row { 101, XK_F9 },
    Row { 109, XK_F10 },
    Row { 103, XK_F11 },
    Row { 111, XK_F12 },
    Row { 105, XK_F13 },
    Row { 107, XK_F14 },
    Row { 113, XK_F15 },
    Row { 106, XK_F16 },
    Row { 64, XK_F17 },
    Row { 79, XK_F18 },
    Row { 80, XK_F19 },
    Row { 90, XK_F20 },
    // Keypad.
    Row { 82, XK_KP_0 },
    Row { 83, XK_KP_1 },
    Row { 84, XK_KP_2 },
    Row { 85, XK_KP_3 },
    Row { 86, XK_KP_4 },
    Row { 87, XK_KP_5 },
    Row { 88, XK_KP_6 },
    Row { 89, XK_KP_7 },
    Row { 91, XK_KP_8 },
    Row { 92, XK_KP_9 },
    Row { 65, XK_KP_Decimal },
    Row { 67, XK_KP_Multiply },
    Row { 69, XK_KP_Add },
    Row { 75, XK_KP_Divide },
    Row { 78, XK_KP_Subtract },
    Row { 81, XK_KP_Equal },
};

// Works because the keysyms A to Z and a to z are two unbroken runs in the same order: 0x4b (K) -
// 0x41 + 0x61 = 0x6b (k). Anything else, accented capitals included, passes unchanged.
std::uint32_t foldCase(std::uint32_t keysym)
{
    if (keysym >= XK_A && keysym <= XK_Z)
        return keysym - XK_A + XK_a;
    return keysym;
}

// Each pair holds the X11 state bit first and the stored flag second. A pair added here takes
// effect in both directions at once.
constexpr std::array<std::pair<std::uint16_t, std::uint64_t>, 4> modifierBits { {
    { 0x01, 0x20000 }, // Shift
    { 0x04, 0x40000 }, // Control
    { 0x08, 0x80000 }, // Mod1: Alt
    { 0x40, 0x100000 }, // Mod4: Super
} };
} // namespace

std::optional<std::int64_t> keyCodeForKeysym(std::uint32_t keysym)
{
    const std::uint32_t folded = foldCase(keysym);
    // Secondary keysyms are found here too: XK_ISO_Left_Tab, which Shift+Tab commonly produces,
    // gives 48 just as XK_Tab does.
    for (const Row& row : rows) {
        if (row.keysym == folded)
            return row.code;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> keysymForKeyCode(std::int64_t keyCode)
{
    // The first row wins, so a round trip can change the keysym: XK_Meta_L gives 58, and 58 gives
    // XK_Alt_L.
    for (const Row& row : rows) {
        if (row.code == keyCode)
            return row.keysym;
    }
    return std::nullopt;
}

std::vector<std::int64_t> knownKeyCodes()
{
    std::vector<std::int64_t> codes;
    for (const Row& row : rows)
        codes.push_back(row.code);
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Code 61, for
    // example, has three rows and ends up in the list once.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

std::uint64_t modifierFlagsForState(std::uint16_t state)
{
    std::uint64_t flags = 0;
    // Bits outside the table add nothing: 0x51 (Shift, Mod2, Mod4) gives 0x20000 | 0x100000 =
    // 0x120000, the same as 0x41 without Num Lock.
    for (const auto& [bit, flag] : modifierBits) {
        if (state & bit)
            flags |= flag;
    }
    return flags;
}

std::uint16_t stateForModifierFlags(std::uint64_t flags)
{
    std::uint16_t state = 0;
    // Flags without a pair are dropped, so a combination made only of those gives 0, the same as
    // no modifiers.
    for (const auto& [bit, flag] : modifierBits) {
        if (flags & flag)
            state |= bit;
    }
    return state;
}

std::optional<std::int64_t> buttonNumberForX11Button(std::uint32_t button)
{
    // X11 counts the middle button as 2 and the right one as 3, while the stored numbers have them
    // the other way round, hence the crossed cases.
    switch (button) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 2:
        return 2;
    case 8:
        return 3;
    case 9:
        return 4;
    default:
        break;
    }
    // Continues the run begun by 8 and 9: button 10 gives 5. The value is widened before the
    // subtraction, so the arithmetic is signed 64-bit.
    if (button >= 10)
        return std::int64_t(button) - 5;
    return std::nullopt; // 0 and the wheel, 4 to 7
}

std::optional<std::uint32_t> x11ButtonForButtonNumber(std::int64_t number)
{
    // Mirrors the switch in buttonNumberForX11Button case by case.
    switch (number) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 8;
    case 4:
        return 9;
    default:
        break;
    }
    // Stored 5 gives X button 10, skipping the wheel's numbers. Negative numbers match nothing and
    // give none.
    if (number >= 5)
        return std::uint32_t(number + 5);
    return std::nullopt;
}
} // namespace mivato::X11KeyTable
