/*
 * Exercises the state kept between a portal's Activated and Deactivated signals and the hotkey
 * events made from them. setShortcuts() supplies the bindings, activated() and deactivated() look
 * an id up and return an event just when the held state changes, and releaseAll() empties that
 * state. No bus is involved; signals are plain calls.
 */
#include "platform/wayland/PortalShortcutTracker.h"

#include <gtest/gtest.h>

using namespace mivato;
using Event = HotkeyEventSource::Event;
using Grab = HotkeyEventSource::Grab;

namespace {
// One binding of each shape: a lone modifier, a key with control and alt, and a mouse button. The
// text before "=" is the id used in the calls below.
std::vector<Grab> bindings()
{
    return { { Grab::Kind::key, 54, std::nullopt, QStringLiteral("toggleRecording=Right Super") },
        { Grab::Kind::key, 2, 0xc0000, QStringLiteral("pushToTalk=Ctrl+Alt+D") },
        { Grab::Kind::button, 3, std::nullopt, QStringLiteral("mouse=Button 4") } };
}
} // namespace

TEST(PortalShortcutTracker, FoldsTheRepeatsOfAHeldShortcutIntoOnePress)
{
    PortalShortcutTracker tracker;
    tracker.setShortcuts(bindings());
    const auto press = tracker.activated(QStringLiteral("pushToTalk"));
    ASSERT_TRUE(press);
    EXPECT_EQ(press->type, Event::Type::keyPress);
    EXPECT_EQ(press->code, 2);
    EXPECT_EQ(press->modifiers, 0xc0000u);
    EXPECT_TRUE(tracker.isKeyDown(2));
    // Repeats while the shortcut is held return an empty optional.
    for (int repeat = 0; repeat < 10; ++repeat)
        EXPECT_FALSE(tracker.activated(QStringLiteral("pushToTalk")));
    const auto release = tracker.deactivated(QStringLiteral("pushToTalk"));
    ASSERT_TRUE(release);
    EXPECT_EQ(release->type, Event::Type::keyRelease);
    EXPECT_FALSE(tracker.isKeyDown(2));
    // A second release and a press of an unknown id are nothing.
    EXPECT_FALSE(tracker.deactivated(QStringLiteral("pushToTalk")));
    EXPECT_FALSE(tracker.activated(QStringLiteral("someoneElse")));
    // The next press is a press again.
    EXPECT_TRUE(tracker.activated(QStringLiteral("pushToTalk")));
}

TEST(PortalShortcutTracker, LoneModifiersAndButtonsArriveAsTheirOwnKeys)
{
    PortalShortcutTracker tracker;
    tracker.setShortcuts(bindings());
    EXPECT_EQ(PortalShortcutTracker::shortcutId(bindings()[0]), QStringLiteral("toggleRecording"));
    const auto toggle = tracker.activated(QStringLiteral("toggleRecording"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->code, 54);
    // A binding with no modifier set reports zero.
    EXPECT_EQ(toggle->modifiers, 0u);
    const auto button = tracker.activated(QStringLiteral("mouse"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->type, Event::Type::buttonPress);
    EXPECT_TRUE(tracker.isButtonDown(3));
    // Keys and buttons are tracked apart, so button 3 does not make key 3 look held.
    EXPECT_FALSE(tracker.isKeyDown(3));
}

TEST(PortalShortcutTracker, AHeldShortcutSurvivesAChangeAndAVanishedPortalReleasesAll)
{
    PortalShortcutTracker tracker;
    tracker.setShortcuts(bindings());
    ASSERT_TRUE(tracker.activated(QStringLiteral("pushToTalk")));
    // The binding vanishes while held, yet its release must still come through, or the key would
    // stay down for the listener.
    tracker.setShortcuts({});
    EXPECT_TRUE(tracker.isAnyHeld());
    ASSERT_TRUE(tracker.deactivated(QStringLiteral("pushToTalk")));

    tracker.setShortcuts(bindings());
    ASSERT_TRUE(tracker.activated(QStringLiteral("pushToTalk")));
    ASSERT_TRUE(tracker.activated(QStringLiteral("mouse")));
    const auto releases = tracker.releaseAll();
    ASSERT_EQ(releases.size(), 2u);
    // Key before button is both the order of pressing and the order of the bindings here.
    EXPECT_EQ(releases[0].type, Event::Type::keyRelease);
    EXPECT_EQ(releases[1].type, Event::Type::buttonRelease);
    EXPECT_FALSE(tracker.isAnyHeld());
}
