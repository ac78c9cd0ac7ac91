/*
 * Checks the translation between key codes, modifier flags and mouse button numbers on one side
 * and X11 keysyms, state bits and buttons on the other. Most tables are tried in both directions,
 * since a value has to come back as itself. Inputs without a counterpart must give no value, or
 * add no bit in the case of modifiers.
 */
#include "platform/input/X11KeyTable.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Every code of the keycap tables (lone keys, then combination key names),
// plus BackSpace (51) and forward Delete (117).
const std::vector<std::int64_t> listedCodes { 54, 55, 60, 56, 61, 58, 62, 59, 63, 53, // lone keys
    49, 36, 53, 48, 126, 125, 123, 124, 117, 115, 119, 116, 121, 76, 71, 114, // named keys
    0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46, 45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6, // letters
    29, 18, 19, 20, 21, 23, 22, 26, 28, 25, // digits
    50, 27, 24, 33, 30, 42, 41, 39, 43, 47, 44, // punctuation
    122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106, 64, 79, 80, 90, // F1…F20
    82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 65, 67, 69, 75, 78, 81, // keypad
    51 };
constexpr std::int64_t fn = 63;
} // namespace

TEST(X11KeyTable, EveryListedCodeRoundTripsThroughItsKeysym)
{
    for (const std::int64_t code : listedCodes) {
        if (code == fn)
            continue;
        // Going there and back also proves that no two listed codes share a keysym: a keypad
        // digit, for instance, must not come back as the digit of the main row.
        const auto keysym = X11KeyTable::keysymForKeyCode(code);
        ASSERT_TRUE(keysym) << "code " << code;
        EXPECT_EQ(X11KeyTable::keyCodeForKeysym(*keysym), code) << "code " << code;
    }
    std::vector<std::int64_t> sorted = listedCodes;
    std::sort(sorted.begin(), sorted.end());
    // Code 53 is listed twice, as a lone key and as a named key, so duplicates have to go before
    // comparing. That needs the sort first, and knownKeyCodes() is expected in ascending order as
    // well.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Relies on the fn code being in the list: find would otherwise return end(), which must not
    // be erased. After unique there is only one to remove.
    sorted.erase(std::find(sorted.begin(), sorted.end(), fn));
    EXPECT_EQ(X11KeyTable::knownKeyCodes(), sorted);
}

TEST(X11KeyTable, NamesTheModifierKeysAndFoldsLetterCase)
{
    const std::vector<std::pair<std::uint32_t, std::int64_t>> cases { { XK_Super_L, 55 }, { XK_Super_R, 54 },
        { XK_Shift_L, 56 }, { XK_Shift_R, 60 }, { XK_Alt_L, 58 }, { XK_Alt_R, 61 }, { XK_Control_L, 59 },
        { XK_Control_R, 62 }, { XK_Escape, 53 }, { XK_BackSpace, 51 }, { XK_Delete, 117 }, { XK_k, 40 }, { XK_K, 40 },
        { XK_a, 0 }, { XK_Z, 6 }, { XK_KP_Subtract, 78 } };
    for (const auto& [keysym, code] : cases)
        EXPECT_EQ(X11KeyTable::keyCodeForKeysym(keysym), code) << std::hex << keysym;
    // Folding works one way only: both k and K give code 40, but code 40 gives the lower-case
    // keysym.
    EXPECT_EQ(X11KeyTable::keysymForKeyCode(40), std::uint32_t(XK_k));
    EXPECT_FALSE(X11KeyTable::keysymForKeyCode(fn)); // Fn never reaches X
    EXPECT_FALSE(X11KeyTable::keysymForKeyCode(57)); // Caps Lock is no shortcut key
    EXPECT_FALSE(X11KeyTable::keyCodeForKeysym(XK_Caps_Lock));
    EXPECT_FALSE(X11KeyTable::keyCodeForKeysym(XK_eacute));
}

TEST(X11KeyTable, CountsFourModifierBitsAndIgnoresTheLocks)
{
    EXPECT_EQ(X11KeyTable::modifierFlagsForState(0x01), 0x20000u); // Shift
    EXPECT_EQ(X11KeyTable::modifierFlagsForState(0x04), 0x40000u); // Control
    EXPECT_EQ(X11KeyTable::modifierFlagsForState(0x08), 0x80000u); // Mod1
    EXPECT_EQ(X11KeyTable::modifierFlagsForState(0x40), 0x100000u); // Mod4
    // Lock 0x2, Mod2 (Num Lock) 0x10, Mod3 0x20 and Mod5 0x80 add nothing.
    EXPECT_EQ(X11KeyTable::modifierFlagsForState(0x02 | 0x10 | 0x20 | 0x80 | 0x04 | 0x08), 0xc0000u);
    // All four flags together: 0x20000, 0x40000, 0x80000 and 0x100000 add up to 0x1e0000, and
    // their bits 0x01, 0x04, 0x08 and 0x40 to 0x4d.
    EXPECT_EQ(X11KeyTable::stateForModifierFlags(0x1e0000), 0x4d);
    EXPECT_EQ(X11KeyTable::stateForModifierFlags(0x800000 | 0x20000), 0x01); // Fn's flag has no X bit
}

TEST(X11KeyTable, MapsMouseButtonsBothWaysAndNeverTheWheel)
{
    // X counts the middle button as 2 and the right one as 3, while the numbers here have them the
    // other way round. From X button 8 on the number is 5 less, so 8 gives 3 and 20 gives 15.
    const std::vector<std::pair<std::uint32_t, std::int64_t>> cases { { 1, 0 }, { 3, 1 }, { 2, 2 }, { 8, 3 }, { 9, 4 },
        { 10, 5 }, { 11, 6 }, { 20, 15 } };
    for (const auto& [x11, number] : cases) {
        EXPECT_EQ(X11KeyTable::buttonNumberForX11Button(x11), number) << "X button " << x11;
        EXPECT_EQ(X11KeyTable::x11ButtonForButtonNumber(number), x11) << "number " << number;
    }
    // X reports wheel steps as buttons 4 to 7. Were the rule of subtracting 5 used for them, 7
    // would become 2 and pass for the middle button.
    for (std::uint32_t wheel : { 4u, 5u, 6u, 7u })
        EXPECT_FALSE(X11KeyTable::buttonNumberForX11Button(wheel)) << "X button " << wheel;
    EXPECT_FALSE(X11KeyTable::buttonNumberForX11Button(0));
    EXPECT_FALSE(X11KeyTable::x11ButtonForButtonNumber(-1));
}
