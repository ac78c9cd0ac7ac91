/*
 * Checks when an update session turns the application into a regular one and back. Raising
 * switches the policy only if no window is open, but activates the application each time; lowering
 * undoes just a switch the sequencer made itself, and only without an open window. A fake logs the
 * effects in order, so the tests compare whole call sequences. The last test runs the desktop
 * effects against a real ApplicationActivation.
 */
#include "app/UpdateActivationSequencer.h"
#include "app/ApplicationActivation.h"
#include "app/DesktopUpdateActivationEffects.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
struct FakeEffects : UpdateActivationEffects {
    bool windowOpen = false;
    // Points to a list owned by the fixture, so the log can be read without going through the
    // sequencer, which owns this object.
    QStringList* calls;
    explicit FakeEffects(QStringList* calls)
        : calls(calls)
    {
    }
    bool hasOpenWindow() const override { return windowOpen; }
    void becomeRegularApp() override { calls->append(QStringLiteral("regular")); }
    void activateApp() override { calls->append(QStringLiteral("activate")); }
    void becomeAccessoryApp() override { calls->append(QStringLiteral("accessory")); }
};

// The order of members matters: effects needs calls, and sequencer takes ownership of effects. The
// raw pointer stays usable for as long as the fixture lives.
struct Fixture {
    QStringList calls;
    FakeEffects* effects = new FakeEffects(&calls);
    UpdateActivationSequencer sequencer { std::unique_ptr<UpdateActivationEffects>(effects) };
};
} // namespace

TEST(UpdateActivationSequencer, TwoRaisesInOneSessionSwitchThePolicyOnce)
{
    Fixture f;
    f.sequencer.raiseForUpdate();
    EXPECT_TRUE(f.sequencer.raisedPolicy());
    f.sequencer.raiseForUpdate();
    EXPECT_EQ(f.calls, (QStringList { "regular", "activate", "activate" }));
    f.sequencer.lowerAfterSession();
    EXPECT_FALSE(f.sequencer.raisedPolicy());
    EXPECT_EQ(f.calls.last(), QStringLiteral("accessory"));
}

TEST(UpdateActivationSequencer, LowersOnlyWhatItRaisedAndOnlyWithoutAWindow)
{
    struct Case {
        const char* name;
        bool windowAtRaise;
        bool windowAtLower;
        QStringList calls;
        bool raisedAfterRaise;
    };
    // The flags give the window's state at the raise and at the lowering. In the third case the
    // raise switches the policy, but the window opened since keeps "accessory" out of the log.
    const Case cases[] = {
        { "no window throughout", false, false, { "regular", "activate", "accessory" }, true },
        { "window open throughout", true, true, { "activate" }, false },
        // The user opened the main window during the session: it stays regular,
        // and closing that window lowers the policy later.
        { "window opened during the session", false, true, { "regular", "activate" }, true },
        { "window closed during the session", true, false, { "activate" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.effects->windowOpen = c.windowAtRaise;
        f.sequencer.raiseForUpdate();
        EXPECT_EQ(f.sequencer.raisedPolicy(), c.raisedAfterRaise);
        f.effects->windowOpen = c.windowAtLower;
        f.sequencer.lowerAfterSession();
        // The mark is cleared even when an open window kept the policy regular, so a second
        // lowering would have nothing to undo.
        EXPECT_FALSE(f.sequencer.raisedPolicy());
        EXPECT_EQ(f.calls, c.calls);
    }

    Fixture idle;
    idle.sequencer.lowerAfterSession();
    EXPECT_TRUE(idle.calls.isEmpty());
}

TEST(UpdateActivationSequencer, DesktopEffectsRecordThePolicyAndAskForActivation)
{
    ApplicationActivation activation;
    int raised = 0;
    activation.setActivationHandler([&raised] { ++raised; });
    // Captured by reference and asked anew on each call, so the change below is seen without
    // building the effects again.
    bool windowOpen = false;
    DesktopUpdateActivationEffects effects([&windowOpen] { return windowOpen; }, activation);
    EXPECT_FALSE(effects.hasOpenWindow());
    windowOpen = true;
    EXPECT_TRUE(effects.hasOpenWindow());
    effects.becomeRegularApp();
    EXPECT_EQ(activation.policy(), ActivationPolicy::regular);
    effects.activateApp();
    EXPECT_EQ(raised, 1);
    effects.becomeAccessoryApp();
    EXPECT_EQ(activation.policy(), ActivationPolicy::accessory);
}
