/*
 * Checks the table that turns key codes and modifier flags into the portal's trigger text, and key
 * codes into evdev codes for posted keys. A trigger also says whether it matches the binding
 * exactly or is a substitute. The lookups are static, so the cases need no portal and no set-up.
 */
#include "platform/wayland/PortalKeyTable.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
constexpr std::uint64_t shift = 0x20000, control = 0x40000, alt = 0x80000, super = 0x100000;
} // namespace

TEST(PortalKeyTable, WritesCombinationsInThePortalsTriggerForm)
{
    struct Case {
        std::int64_t code;
        std::uint64_t modifiers;
        const char* trigger;
    };
    // The modifiers come out as CTRL, ALT, SHIFT, LOGO whatever the order of the flags: super |
    // shift on code 49 gives "SHIFT+LOGO+space".
    const std::vector<Case> cases { { 2, control | alt, "CTRL+ALT+D" }, { 9, control, "CTRL+V" },
        { 49, super | shift, "SHIFT+LOGO+space" }, { 122, 0, "F1" }, { 111, alt, "ALT+F12" }, { 53, 0, "Escape" },
        { 29, control | shift, "CTRL+SHIFT+0" }, { 121, super, "LOGO+Page_Down" },
        { 36, control | alt | shift | super, "CTRL+ALT+SHIFT+LOGO+Return" } };
    for (const Case& c : cases) {
        const auto trigger = PortalKeyTable::preferredTrigger(c.code, c.modifiers, 0);
        EXPECT_EQ(trigger.text.toStdString(), c.trigger) << "code " << c.code;
        EXPECT_TRUE(trigger.isExact) << "code " << c.code;
    }
    // Lock-style flags outside the counted four are not part of a trigger.
    EXPECT_EQ(PortalKeyTable::preferredTrigger(2, control | 0x10000, 0).text, QStringLiteral("CTRL+D"));
}

TEST(PortalKeyTable, OffersTheNearestCombinationForWhatThePortalCannotExpress)
{
    struct Case {
        std::int64_t code;
        int fallbackIndex;
        const char* trigger;
    };
    // Lone modifiers keep their own modifier; distinct fallback letters keep
    // two inexpressible bindings apart.
    const std::vector<Case> cases { { 54, 0, "CTRL+ALT+LOGO+D" }, { 55, 1, "CTRL+ALT+LOGO+F" },
        { 59, 0, "CTRL+ALT+SHIFT+D" }, { 61, 2, "CTRL+ALT+SHIFT+G" }, { 60, 0, "CTRL+ALT+SHIFT+D" },
        { 63, 0, "CTRL+ALT+D" } }; // Fn has no key name at all
    for (const Case& c : cases) {
        // nullopt marks a binding without a modifier set. The fallback index picks the letter, 0
        // for D, 1 for F and 2 for G, so code 61 with index 2 ends in G.
        const auto trigger = PortalKeyTable::preferredTrigger(c.code, std::nullopt, c.fallbackIndex);
        EXPECT_EQ(trigger.text.toStdString(), c.trigger) << "code " << c.code;
        EXPECT_FALSE(trigger.isExact) << "code " << c.code;
    }
    // Button triggers use the same letters, with index 1 giving F.
    const auto mouse = PortalKeyTable::mouseButtonTrigger(1);
    EXPECT_EQ(mouse.text, QStringLiteral("CTRL+ALT+F"));
    EXPECT_FALSE(mouse.isExact);
}

TEST(PortalKeyTable, PostsThePasteKeysAsEvdevCodes)
{
    const std::vector<std::pair<std::int64_t, std::uint32_t>> cases { { 59, 29 }, { 9, 47 }, { 62, 97 }, { 56, 42 },
        { 55, 125 }, { 0, 30 }, { 29, 11 }, { 36, 28 }, { 49, 57 } };
    for (const auto& [code, evdev] : cases)
        EXPECT_EQ(PortalKeyTable::evdevCodeForKeyCode(code), evdev) << "code " << code;
    // Codes without an entry give an empty optional. Zero is a real key, mapped to 30 above, so it
    // cannot stand for "none".
    EXPECT_FALSE(PortalKeyTable::evdevCodeForKeyCode(63));
    EXPECT_FALSE(PortalKeyTable::evdevCodeForKeyCode(-1));
}
