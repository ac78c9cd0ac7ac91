/*
 * Feeds key presses, releases and release checks to a ShortcutStateMachine and compares the
 * effects it returns and whether it swallows the key. The time of a step is an argument, so no
 * clock or timer runs: a scheduled release check is just a later row without input. The machine
 * carries its session from step to step, which makes the order of the rows part of each scenario.
 * Two further tests look at what resetToIdle() clears and what it keeps.
 */
#include "dictation/ShortcutStateMachine.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
using A = ShortcutAction;
using E = ShortcutEffect;

// One step and its full expected result. The effects are compared as a whole list, so an extra or
// reordered effect fails too. A false swallow means the key is left to pass on.
struct Row {
    std::optional<ShortcutStateMachine::Input> input; // none: the release check fires
    double at;
    std::vector<E> effects;
    bool swallow;
};

// The second member of an input tells a press (true) from a release (false).
ShortcutStateMachine::Input press(A action)
{
    return { action, true };
}
ShortcutStateMachine::Input release(A action)
{
    return { action, false };
}
const std::optional<ShortcutStateMachine::Input> check;

// The times in the tables sit close to the limits. In the first scenario the press at 0.03 is
// ignored but the one at 0.06 ends the session: the debounce counts from the accepted press at
// 0.00, not from the ignored one. For push-to-talk, the release at 2.0 asks for a check 0.05 s
// later, and the check at 2.05 ends the session, so another at 2.1 finds nothing to do. A mouse
// release after 0.2 s leaves the session running until the next press, while one after 0.3 s ends
// it.
struct Scenario {
    const char* name;
    std::vector<Row> rows;
};

// Each scenario runs on a new machine; every row is one step.
const std::vector<Scenario> scenarios {
    { "toggle presses within the debounce are swallowed and ignored",
        { { press(A::toggleRecording), 0.00, { E::start(1, A::toggleRecording) }, true },
            { release(A::toggleRecording), 0.01, {}, true }, { press(A::toggleRecording), 0.03, {}, true },
            { press(A::toggleRecording), 0.06, { E::end(1) }, true },
            { release(A::toggleRecording), 0.07, {}, true } } },
    { "the other toggle action cannot end a toggle session",
        { { press(A::toggleRecording), 0, { E::start(1, A::toggleRecording) }, true },
            { press(A::translateDictation), 1, {}, true }, { release(A::translateDictation), 1.1, {}, true },
            { press(A::translateDictation), 2, {}, true }, { press(A::toggleRecording), 3, { E::end(1) }, true },
            { press(A::translateDictation), 4, { E::start(2, A::translateDictation) }, true },
            { press(A::translateDictation), 5, { E::end(2) }, true } } },
    { "push-to-talk: a press before the release check keeps the session",
        { { press(A::pushToTalk), 0, { E::start(1, A::pushToTalk) }, true },
            { release(A::pushToTalk), 1.0, { E::scheduleReleaseCheck(0.05) }, true },
            { press(A::pushToTalk), 1.02, { E::cancelReleaseCheck() }, true },
            { release(A::pushToTalk), 2.0, { E::scheduleReleaseCheck(0.05) }, true },
            { release(A::pushToTalk), 2.01, {}, true }, { check, 2.05, { E::end(1) }, false },
            { check, 2.1, {}, false }, { release(A::pushToTalk), 2.2, {}, true } } },
    { "push-to-talk and toggles are ignored inside each other's sessions",
        { { press(A::pushToTalk), 0, { E::start(1, A::pushToTalk) }, true },
            { press(A::toggleRecording), 0.5, {}, true }, { press(A::mouse), 0.6, {}, true },
            { release(A::mouse), 0.7, {}, true }, { press(A::pushToTalk), 0.8, {}, true },
            { release(A::pushToTalk), 1, { E::scheduleReleaseCheck(0.05) }, true },
            { check, 1.05, { E::end(1) }, false },
            { press(A::toggleRecording), 2, { E::start(2, A::toggleRecording) }, true },
            { press(A::pushToTalk), 3, {}, true }, { release(A::pushToTalk), 3.1, {}, true } } },
    { "a release check with nothing pending gives nothing", { { check, 0, {}, false } } },
    { "mouse click: a short release turns the session into a click the next press ends",
        { { press(A::mouse), 0, { E::start(1, A::mouse) }, true }, { release(A::mouse), 0.2, {}, true },
            { press(A::mouse), 3.0, { E::end(1) }, true }, { release(A::mouse), 3.1, {}, true } } },
    { "mouse hold: a release at the threshold ends the session",
        { { press(A::mouse), 0, { E::start(1, A::mouse) }, true }, { release(A::mouse), 0.3, { E::end(1) }, true },
            { release(A::mouse), 0.4, {}, true } } },
    { "mouse presses during a toggle session are ignored",
        { { press(A::toggleRecording), 0, { E::start(1, A::toggleRecording) }, true }, { press(A::mouse), 1, {}, true },
            { release(A::mouse), 2, {}, true }, { press(A::toggleRecording), 3, { E::end(1) }, true } } },
    { "cancel passes while idle and cancels any session",
        { { press(A::cancelRecording), 0, {}, false }, { release(A::cancelRecording), 0.1, {}, false },
            { press(A::pushToTalk), 1, { E::start(1, A::pushToTalk) }, true },
            { release(A::pushToTalk), 2, { E::scheduleReleaseCheck(0.05) }, true },
            { press(A::cancelRecording), 2.01, { E::cancel(1) }, true },
            { release(A::cancelRecording), 2.02, {}, false }, { check, 2.05, {}, false },
            { press(A::mouse), 3, { E::start(2, A::mouse) }, true },
            { press(A::cancelRecording), 4, { E::cancel(2) }, true }, { release(A::mouse), 4.1, {}, true } } },
    { "call recording never touches the machine",
        { { press(A::callRecording), 0, {}, false }, { release(A::callRecording), 0.1, {}, false },
            { press(A::toggleRecording), 1, { E::start(1, A::toggleRecording) }, true },
            { press(A::callRecording), 2, {}, false }, { press(A::toggleRecording), 3, { E::end(1) }, true } } },
};
} // namespace

TEST(ShortcutStateMachine, FollowsEveryScenarioStepByStep)
{
    for (const Scenario& scenario : scenarios) {
        // Session numbers start at 1 on a new machine, and the expected effects rely on that.
        ShortcutStateMachine machine;
        for (std::size_t i = 0; i < scenario.rows.size(); ++i) {
            const Row& row = scenario.rows[i];
            const auto step = machine.step(row.input, row.at);
            // A mismatch does not stop the scenario. Later steps run on the state left behind, so
            // the first failing step is the one to look at.
            EXPECT_EQ(step.effects, row.effects) << scenario.name << ", step " << i;
            EXPECT_EQ(step.swallow, row.swallow) << scenario.name << ", step " << i;
        }
    }
}

TEST(ShortcutStateMachine, RollbackKeepsCounterAndDebounce)
{
    ShortcutStateMachine machine;
    EXPECT_EQ(machine.step(press(A::toggleRecording), 10.0).effects, std::vector { E::start(1, A::toggleRecording) });
    machine.resetToIdle(); // the coordinator refused the start
    EXPECT_FALSE(machine.isRecording);
    EXPECT_FALSE(machine.currentSession);
    EXPECT_FALSE(machine.activeAction);
    // The refused session keeps its number, so the next start gets 2 and no id is used twice.
    EXPECT_EQ(machine.sessionCounter, 1);
    // The time of the refused press survives the reset as well, and the debounce below is measured
    // from it.
    EXPECT_EQ(machine.lastAcceptedToggleAt, 10.0);

    // This is 0.04 s after the accepted press, so it is swallowed without effect although the
    // machine is idle.
    const auto debounced = machine.step(press(A::toggleRecording), 10.04);
    EXPECT_TRUE(debounced.effects.empty());
    EXPECT_TRUE(debounced.swallow);
    // At 0.05 s the press counts again. The ignored press at 10.04 has not pushed the limit back.
    EXPECT_EQ(machine.step(press(A::toggleRecording), 10.05).effects, std::vector { E::start(2, A::toggleRecording) });
}

TEST(ShortcutStateMachine, ResetClearsEverySessionFieldOfAHeldMouse)
{
    ShortcutStateMachine machine;
    machine.step(press(A::mouse), 0);
    // A release after 0.1 s is below the hold threshold, so it makes a click and leaves the
    // session open for a second press.
    machine.step(release(A::mouse), 0.1);
    EXPECT_TRUE(machine.isMouseAwaitingSecondClick);
    machine.resetToIdle();
    EXPECT_FALSE(machine.isMouseAwaitingSecondClick);
    EXPECT_FALSE(machine.mousePressedAt);
    // Had the reset left the click pending, this press would end session 1 instead of starting
    // session 2.
    EXPECT_EQ(machine.step(press(A::mouse), 1).effects, std::vector { E::start(2, A::mouse) });
    EXPECT_EQ(machine.mousePressedAt, 1.0);
}
