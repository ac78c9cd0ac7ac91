/*
 * Pins the texts a shortcut trigger is shown with: one caption per cap from keycapCaptions, and a
 * separate, optional side word from keycapSideLabel. Triggers are built from raw key codes, flags
 * and button numbers, and whole lists are compared, so order and count matter as much as wording.
 * The last test installs its own interface language source, while the first two expect English
 * texts without setting a language.
 */
#include "ui/kit/KeycapCaptions.h"

#include "support/LanguageGuard.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
constexpr std::int64_t control = ShortcutTrigger::controlFlag;
constexpr std::int64_t option = ShortcutTrigger::optionFlag;
constexpr std::int64_t shift = ShortcutTrigger::shiftFlag;
constexpr std::int64_t command = ShortcutTrigger::commandFlag;
} // namespace

TEST(KeycapCaptionsTest, CaptionsFollowTheTriggerKindAndTheKeyTables)
{
    struct Case {
        ShortcutTrigger trigger;
        QStringList captions;
    };
    // The trigger kind picks the name, not the code alone: 40 yields "?" as a lone modifier but
    // "K" in a combination. A combination key without a name falls back to "Key" and keeps its
    // modifiers, as code 51 with Super does.
    const Case cases[] = {
        // Lone keys by their Linux names: Command is Super, Option is Alt.
        { ShortcutTrigger::modifier(54), { "Super" } },
        { ShortcutTrigger::modifier(61), { "Alt" } },
        { ShortcutTrigger::modifier(62), { "Ctrl" } },
        { ShortcutTrigger::modifier(56), { "Shift" } },
        { ShortcutTrigger::modifier(63), { "Fn" } },
        { ShortcutTrigger::modifier(53), { "Esc" } },
        { ShortcutTrigger::modifier(40), { "?" } },
        // Modifiers always in the order Ctrl, Alt, Shift, Super; other flags ignored.
        { ShortcutTrigger::combination(40, command | shift | option | control | 0x10000),
            { "Ctrl", "Alt", "Shift", "Super", "K" } },
        { ShortcutTrigger::combination(49, control), { "Ctrl", "Space" } },
        { ShortcutTrigger::combination(42, option), { "Alt", "\\" } },
        { ShortcutTrigger::combination(90, 0), { "F20" } },
        { ShortcutTrigger::combination(64, 0), { "F17" } },
        { ShortcutTrigger::combination(78, 0), { QStringLiteral("Num \u2212") } },
        { ShortcutTrigger::combination(65, 0), { "Num ." } },
        { ShortcutTrigger::combination(114, 0), { "Help" } },
        // The Delete key above Return is in no table.
        { ShortcutTrigger::combination(51, command), { "Super", "Key" } },
        { ShortcutTrigger::mouseButton(4), { "Mouse 4" } },
    };
    // The joined captions tell the rows apart in a failure, as they carry no label of their own.
    for (const Case& c : cases)
        EXPECT_EQ(keycapCaptions(c.trigger), c.captions) << c.captions.join(' ').toStdString();
}

TEST(KeycapCaptionsTest, SideLabelsOnlyForLoneModifiersWithSides)
{
    EXPECT_EQ(keycapSideLabel(ShortcutTrigger::modifier(54)), QStringLiteral("Right"));
    EXPECT_EQ(keycapSideLabel(ShortcutTrigger::modifier(59)), QStringLiteral("Left"));
    EXPECT_EQ(keycapSideLabel(ShortcutTrigger::modifier(63)), std::nullopt);
    // Code 54 has a side only as a lone modifier; as the key of a combination it has none.
    EXPECT_EQ(keycapSideLabel(ShortcutTrigger::combination(54, control)), std::nullopt);
}

TEST(KeycapCaptionsTest, LocalisedCaptionsFollowTheInterfaceLanguage)
{
    // Declared before the language is switched, so it lives until the last expectation has run.
    test::LanguageGuard guard;
    setTestHost(false);
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
    // Only the words change with the language: Ctrl still comes before Shift, and Super reads the
    // same in German.
    EXPECT_EQ(keycapCaptions(ShortcutTrigger::combination(49, control | shift)),
        (QStringList { "Strg", "Umschalt", "Leertaste" }));
    EXPECT_EQ(keycapCaptions(ShortcutTrigger::modifier(54)), QStringList { "Super" });
    EXPECT_EQ(keycapCaptions(ShortcutTrigger::modifier(62)), QStringList { "Strg" });
    EXPECT_EQ(keycapCaptions(ShortcutTrigger::mouseButton(3)), QStringList { "Maustaste 3" });
    EXPECT_EQ(keycapSideLabel(ShortcutTrigger::modifier(61)), QStringLiteral("Rechts"));
}
