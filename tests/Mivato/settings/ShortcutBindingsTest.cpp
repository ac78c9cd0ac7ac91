/*
 * Checks how shortcut bindings are turned into JSON, read back, and queried by mouse button.
 * Bindings are filled in through a map keyed by action, so an action holds at most one trigger.
 * Encoding is compared byte for byte, decoding either yields bindings or nothing at all, and the
 * round trip ties the two together.
 */
#include "settings/ShortcutBindings.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(ShortcutBindings, DefaultsEncodeInRawValueOrder)
{
    // The comparison covers the whole byte string, so key order and the absence of spaces count
    // too. Entries are sorted by action name: "cancelRecording" comes before "toggleRecording".
    EXPECT_EQ(encodeShortcutBindings(ShortcutBindings::defaults()),
        QByteArray(R"([{"action":"cancelRecording","trigger":{"combination":{"keyCode":53,"modifiers":0}}},)"
                   R"({"action":"toggleRecording","trigger":{"modifier":{"keyCode":54}}}])"));
    EXPECT_FALSE(ShortcutBindings::defaults().usesOnlyModifierTriggers());
}

TEST(ShortcutBindings, EveryActionAndTriggerRoundTrips)
{
    // Key code -3 must survive the round trip, so key codes are signed, whereas the decoding cases
    // refuse a modifiers value of -1.
    ShortcutBindings all;
    all.bindings = {
        { ShortcutAction::toggleRecording, ShortcutTrigger::modifier(61) },
        { ShortcutAction::cancelRecording, ShortcutTrigger::combination(53, 0x1E0000 | 0x100) },
        { ShortcutAction::pushToTalk, ShortcutTrigger::modifier(-3) },
        { ShortcutAction::mouse, ShortcutTrigger::mouseButton(4) },
        { ShortcutAction::translateDictation, ShortcutTrigger::combination(17, 0x80000) },
        { ShortcutAction::callRecording, ShortcutTrigger::mouseButton(5) },
    };
    const QByteArray data = encodeShortcutBindings(all);
    // "callRecording" sorts before "cancelRecording" because 'l' precedes 'n', although it was
    // listed last above.
    EXPECT_TRUE(data.startsWith(R"([{"action":"callRecording",)"));
    EXPECT_EQ(decodeShortcutBindings(data), all);
}

TEST(ShortcutBindings, DecodingRules)
{
    struct Case {
        const char* json;
        std::optional<ShortcutBindings> expected;
    };
    const ShortcutBindings empty;
    ShortcutBindings mouseOnly;
    mouseOnly.bindings[ShortcutAction::mouse] = ShortcutTrigger::mouseButton(7);
    // An unknown action such as "wave" is skipped, but its trigger must still be well formed:
    // keyCode "1" as a string fails the whole array. For a repeated action the later entry wins,
    // so button 2 gives way to 7. An unknown key beside the trigger kind is ignored, while two
    // known kinds, or none, fail.
    const Case cases[] = {
        { "[]", empty },
        { R"([{"action":"wave","trigger":{"modifier":{"keyCode":1}}},{"action":"mouse","trigger":{"mouseButton":{"number":7}}}])",
            mouseOnly },
        { R"([{"action":"mouse","trigger":{"mouseButton":{"number":2}}},{"trigger":{"mouseButton":{"number":7},"x":{}},"action":"mouse"}])",
            mouseOnly },
        { R"([{"action":"mouse","trigger":{"modifier":{"keyCode":1},"mouseButton":{"number":7}}}])", std::nullopt },
        { R"([{"action":"mouse","trigger":{}}])", std::nullopt },
        { R"([{"action":"wave","trigger":{"modifier":{"keyCode":"1"}}}])", std::nullopt },
        { R"([{"action":"mouse","trigger":{"combination":{"keyCode":1,"modifiers":-1}}}])", std::nullopt },
        { R"([{"action":"mouse"}])", std::nullopt },
        { R"({"action":"mouse"})", std::nullopt },
        { "not json", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeShortcutBindings(c.json), c.expected) << c.json;
}

TEST(ShortcutBindings, MouseButtonLookupFollowsDeclarationOrder)
{
    ShortcutBindings b;
    EXPECT_FALSE(b.actionForMouseButton(3));
    EXPECT_TRUE(b.usesOnlyModifierTriggers());
    // Two actions share button 3, and pushToTalk is found although mouse is listed first here, so
    // the order of this list does not decide.
    b.bindings = {
        { ShortcutAction::mouse, ShortcutTrigger::mouseButton(3) },
        { ShortcutAction::pushToTalk, ShortcutTrigger::mouseButton(3) },
        { ShortcutAction::callRecording, ShortcutTrigger::mouseButton(1) },
        { ShortcutAction::toggleRecording, ShortcutTrigger::modifier(54) },
    };
    EXPECT_EQ(b.actionForMouseButton(3), ShortcutAction::pushToTalk);
    // Being stored is not enough to be found: callRecording holds button 1, yet the lookup returns
    // nothing.
    EXPECT_FALSE(b.actionForMouseButton(1));
    EXPECT_FALSE(b.actionForMouseButton(4));
    // Mouse button triggers do not count against this result; the defaults give false with a key
    // combination among them.
    EXPECT_TRUE(b.usesOnlyModifierTriggers());
    EXPECT_TRUE(isHoldAction(ShortcutAction::mouse));
    EXPECT_FALSE(isHoldAction(ShortcutAction::toggleRecording));
}
