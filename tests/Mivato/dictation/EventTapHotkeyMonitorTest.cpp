/*
 * Scripts an EventTapHotkeyMonitor from outside: a fake event source delivers key and button
 * events, and a manual clock decides when timers fire. The fixture records the monitor's callbacks
 * as strings in arrival order, and the tests compare that list with the log lines, grabs, pending
 * suppressions and running timers. State that the fake source and the test both touch sits in one
 * shared struct, so it stays reachable after the monitor has taken the source. Events act
 * immediately, while checks that depend on time need an explicit advance of the clock.
 */
#include "dictation/EventTapHotkeyMonitor.h"
#include "HotkeyFakes.h"
#include "dictation/HotkeyMonitorError.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::test;
using A = ShortcutAction;
using T = ShortcutTrigger;
using Grab = HotkeyEventSource::Grab;

namespace {
constexpr std::int64_t rightCommand = 54, rightOption = 61, escape = 53, keyK = 40, keyV = 9, leftControl = 59;
constexpr std::uint64_t controlAlt = T::controlFlag | T::optionFlag;

class MonitorTest : public ::testing::Test {
protected:
    // Creates the monitor without starting it, for tests that look at start itself or at a stop
    // before any start.
    void build(ShortcutBindings bindings)
    {
        auto owned = std::make_unique<FakeHotkeySource>(shared);
        // Taken before the move, because owned is null afterwards. The monitor owns the source, so
        // raw is usable only while that monitor keeps it.
        raw = owned.get();
        monitor = std::make_unique<EventTapHotkeyMonitor>(std::move(bindings), std::move(owned), clock);
        monitor->onPressStart = [this](A action) {
            calls.push_back("start " + rawValue(action).toStdString());
            // The return value is the coordinator's answer: false makes the monitor roll the new
            // session back.
            return acceptStarts;
        };
        monitor->onPressEnd = [this] { calls.push_back("end"); };
        monitor->onCancel = [this] { calls.push_back("cancel"); };
        monitor->onCallRecordingToggle = [this] { calls.push_back("call"); };
    }
    void startWith(ShortcutBindings bindings)
    {
        build(std::move(bindings));
        monitor->start();
        // Drops the line logged by the installation, so a test sees only what its own events
        // cause. When start throws, this is not reached, but the monitor already exists and can be
        // started again.
        logs.clear();
    }
    // Runs the monitor's handler synchronously, so results can be checked on the next line. Needs
    // build first, as raw is null until then.
    void send(const HotkeyEventSource::Event& event) { raw->deliver(event); }
    // The hotkey lines after the first-event line, which has a test of its own.
    QStringList hotkeyLines() const
    {
        QStringList lines = logs.messages(QStringLiteral("hotkey"));
        // Matches the whole text, so a changed wording would let the line through into the exact
        // comparisons of many tests.
        lines.removeAll(QStringLiteral("event tap received its first event — the tap is live, not merely installed"));
        return lines;
    }

    // Held jointly with the fake. Tests use it to set what is physically down or whether the
    // connection is alive, independently of the events they send; a lost release is an emptied
    // keysDown with no release event.
    std::shared_ptr<FakeHotkeySource::Shared> shared = std::make_shared<FakeHotkeySource::Shared>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    LogCapture logs;
    std::unique_ptr<EventTapHotkeyMonitor> monitor;
    FakeHotkeySource* raw = nullptr;
    std::vector<std::string> calls;
    bool acceptStarts = true;
};

// Actions left out of the map stay unset.
ShortcutBindings bind(std::map<A, T> bindings)
{
    return ShortcutBindings { std::move(bindings) };
}
using Calls = std::vector<std::string>;
} // namespace

TEST(HotkeyBindingsDescription, NamesEveryActionInDeclarationOrder)
{
    EXPECT_EQ(EventTapHotkeyMonitor::bindingsDescription({}),
        "toggleRecording=unset, cancelRecording=unset, pushToTalk=unset, mouse=unset, translateDictation=unset, "
        "callRecording=unset");
    // The map is filled out of order on purpose. Key 63 is described as Fn and 57 only as "key",
    // and a combination does not name its keys.
    EXPECT_EQ(EventTapHotkeyMonitor::bindingsDescription(bind({ { A::callRecording, T::mouseButton(4) },
                  { A::toggleRecording, T::modifier(rightCommand) }, { A::cancelRecording, T::combination(escape, 0) },
                  { A::pushToTalk, T::modifier(63) }, { A::translateDictation, T::modifier(57) } })),
        "toggleRecording=right Super, cancelRecording=combination, pushToTalk=Fn, mouse=unset, "
        "translateDictation=key, callRecording=mouse button 4");
}

TEST_F(MonitorTest, StartFailuresMapToTheErrorCases)
{
    shared->failure = HotkeyEventSource::OpenFailure::noInputAccess;
    try {
        startWith({});
        FAIL() << "start succeeded";
    } catch (const HotkeyMonitorError& error) {
        EXPECT_EQ(error.kind(), HotkeyMonitorError::Kind::accessibilityPermissionMissing);
        EXPECT_EQ(error.caseName(), "accessibilityPermissionMissing");
    }
    // The same monitor is started again after its first failure, which shows that the error
    // follows the current open result and is not remembered.
    shared->failure = HotkeyEventSource::OpenFailure::watchUnavailable;
    try {
        monitor->start();
        FAIL() << "start succeeded";
    } catch (const HotkeyMonitorError& error) {
        EXPECT_EQ(error.kind(), HotkeyMonitorError::Kind::tapCreationFailed);
    }
}

TEST_F(MonitorTest, InstallsLogsAndGrabsTheCancelKeyOnlyDuringASession)
{
    build(ShortcutBindings::defaults());
    monitor->start();
    EXPECT_EQ(hotkeyLines(),
        QStringList { "event tap installed: toggleRecording=right Super, cancelRecording=combination, "
                      "pushToTalk=unset, mouse=unset, translateDictation=unset, callRecording=unset" });
    // The cancel binding is in the logged description but not among the grabs, because no session
    // is running yet.
    const Grab toggle { Grab::Kind::key, rightCommand, std::nullopt, "toggleRecording=right Super" };
    EXPECT_EQ(shared->grabs, std::vector { toggle });
}

TEST_F(MonitorTest, GrabsFollowTheSessionAndTheBindings)
{
    startWith(bind({ { A::toggleRecording, T::modifier(rightCommand) },
        { A::cancelRecording, T::combination(escape, 0) }, { A::pushToTalk, T::combination(keyK, controlAlt) },
        { A::mouse, T::mouseButton(3) }, { A::callRecording, T::mouseButton(1) } }));
    const Grab toggle { Grab::Kind::key, rightCommand, std::nullopt, "toggleRecording=right Super" };
    // A combination is grabbed with its exact modifier mask, a lone modifier key with nullopt. The
    // mask 0 of the cancel key is therefore a real value, meaning no modifiers, and differs from
    // nullopt.
    const Grab talk { Grab::Kind::key, keyK, controlAlt, "pushToTalk=combination" };
    const Grab mouse { Grab::Kind::button, 3, std::nullopt, "mouse=mouse button 3" };
    const Grab cancel { Grab::Kind::key, escape, 0, "cancelRecording=combination" };
    EXPECT_EQ(shared->grabs, (std::vector { toggle, talk, mouse })); // button 1 is never grabbed

    send(keyPress(escape));
    EXPECT_FALSE(monitor->lastEventSwallowed()); // idle: Escape reaches the front application
    send(keyRelease(escape));
    send(keyPress(rightCommand));
    // The cancel grab takes its place in action order, second, instead of being appended, so the
    // whole list is compared in sequence.
    EXPECT_EQ(shared->grabs, (std::vector { toggle, cancel, talk, mouse }));
    send(keyPress(escape));
    EXPECT_TRUE(monitor->lastEventSwallowed());
    EXPECT_EQ(calls, (Calls { "start toggleRecording", "cancel" }));
    // Cancelling ends the session and gives the cancel key back at once, without waiting for its
    // release.
    EXPECT_EQ(shared->grabs, (std::vector { toggle, talk, mouse }));

    monitor->updateBindings({});
    EXPECT_TRUE(shared->grabs.empty());
    EXPECT_EQ(hotkeyLines().last(),
        "shortcuts reconfigured: toggleRecording=unset, cancelRecording=unset, pushToTalk=unset, mouse=unset, "
        "translateDictation=unset, callRecording=unset");
    send(keyRelease(escape));
    send(keyRelease(rightCommand));
    send(keyPress(rightCommand));
    EXPECT_EQ(calls.size(), 2u); // empty bindings let everything through
    EXPECT_FALSE(monitor->lastEventSwallowed());
}

TEST_F(MonitorTest, RefusedStartIsRolledBack)
{
    acceptStarts = false;
    startWith(bind({ { A::pushToTalk, T::modifier(rightOption) } }));
    shared->keysDown = { rightOption };
    send(keyPress(rightOption));
    EXPECT_EQ(calls, Calls { "start pushToTalk" });
    EXPECT_FALSE(monitor->machine().isRecording);
    EXPECT_FALSE(monitor->machine().currentSession);
    // The rollback clears the session but does not take back its number, so the counter stays at
    // 1.
    EXPECT_EQ(monitor->machine().sessionCounter, 1);
    EXPECT_FALSE(monitor->activeAction());
    EXPECT_TRUE(monitor->pendingSuppressions().empty());
    EXPECT_EQ(
        hotkeyLines(), QStringList { "hotkey press rejected by the coordinator, rolling back the phantom session" });
    // The release goes through the ordinary matching and changes nothing.
    send(keyRelease(rightOption));
    // Long enough for a release check to run if the refused press had left one behind.
    clock->advance(1);
    EXPECT_EQ(calls, Calls { "start pushToTalk" });
    EXPECT_EQ(clock->runningTimers(), 1u); // only the health check
}

TEST_F(MonitorTest, CallRecordingPressCallsItsHandlerOnceAndLeavesTheMachineAlone)
{
    startWith(bind({ { A::callRecording, T::combination(keyK, controlAlt) } }));
    send(keyPress(keyK, controlAlt));
    EXPECT_TRUE(monitor->lastEventSwallowed());
    // The repeat must not toggle the call a second time; the single "call" below covers the press,
    // this repeat and the release.
    send(keyPress(keyK, controlAlt, true));
    send(keyRelease(keyK, controlAlt));
    EXPECT_TRUE(monitor->lastEventSwallowed());
    EXPECT_EQ(calls, Calls { "call" });
    EXPECT_EQ(monitor->machine().sessionCounter, 0);
    EXPECT_FALSE(monitor->activeAction());
}

TEST_F(MonitorTest, CombinationReleasedModifierFirstStillEndsItsSession)
{
    startWith(bind({ { A::pushToTalk, T::combination(keyK, controlAlt) } }));
    shared->keysDown = { keyK };
    send(keyPress(keyK, controlAlt));
    send(keyPress(keyK, controlAlt, true));
    EXPECT_TRUE(monitor->lastEventSwallowed());
    // Control and Alt go up first: the key's release no longer carries them.
    send(keyRelease(keyK, 0));
    shared->keysDown.clear();
    EXPECT_TRUE(monitor->pendingSuppressions().empty());
    clock->advance(0.05);
    EXPECT_EQ(calls, (Calls { "start pushToTalk", "end" }));
    EXPECT_FALSE(monitor->machine().isRecording);
}

TEST_F(MonitorTest, AutorepeatsNeverReachTheMachineAndPassUnlessPending)
{
    startWith(ShortcutBindings::defaults());
    send(keyPress(escape));
    send(keyPress(escape, 0, true)); // pending from the idle press: swallowed
    EXPECT_TRUE(monitor->lastEventSwallowed());
    send(keyPress(keyV, 0, true));
    EXPECT_FALSE(monitor->lastEventSwallowed());
    send(keyPress(rightCommand));
    // A second press of this key ends a toggle session, so a repeat taken for a press would add an
    // "end" to the calls.
    send(keyPress(rightCommand, 0, true));
    send(keyPress(rightCommand, 0, true));
    EXPECT_EQ(calls, Calls { "start toggleRecording" });
}

TEST_F(MonitorTest, StaleEntryIsDroppedWhenTheKeyNoLongerMatches)
{
    startWith(bind({ { A::pushToTalk, T::combination(keyK, controlAlt) } }));
    shared->keysDown = { keyK };
    send(keyPress(keyK, controlAlt));
    EXPECT_TRUE(monitor->pendingSuppressions().contains(PressKey::key(keyK)));
    // The entry left by the first press would otherwise swallow an ordinary K, so a fresh press
    // that matches no binding has to clear it and pass.
    send(keyPress(keyK, 0)); // the release was lost; this press matches nothing
    EXPECT_FALSE(monitor->lastEventSwallowed());
    EXPECT_TRUE(monitor->pendingSuppressions().empty());

    send(buttonPress(4));
    EXPECT_FALSE(monitor->lastEventSwallowed());
    EXPECT_TRUE(monitor->pendingSuppressions().empty());
}

TEST_F(MonitorTest, PostedKeysAreNeverFed)
{
    startWith(bind({ { A::toggleRecording, T::modifier(leftControl) } }));
    // The first stroke is the bound toggle key itself. The fake sends all four strokes back as
    // events marked posted, so a monitor that ignored the mark would start a session from its own
    // output.
    monitor->postKeys({ { leftControl, true }, { keyV, true }, { keyV, false }, { leftControl, false } });
    EXPECT_EQ(shared->posted.size(), 4u);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(monitor->pendingSuppressions().empty());
}

TEST_F(MonitorTest, WatchdogEndsASessionWhoseKeyIsFoundUp)
{
    startWith(bind({ { A::pushToTalk, T::modifier(rightOption) } }));
    shared->keysDown = { rightOption };
    send(keyPress(rightOption));
    EXPECT_EQ(clock->runningTimers(), 2u); // health check and watchdog; no 120 s limit off Fn
    // The key still reads as down, so the watchdog ticks during this second must leave the session
    // alone.
    clock->advance(1.0);
    EXPECT_EQ(calls, Calls { "start pushToTalk" });
    shared->keysDown.clear(); // the key-up never arrived
    clock->advance(0.25);
    EXPECT_EQ(hotkeyLines(), QStringList { "right Alt released without a matching up event, ending session" });
    EXPECT_EQ(logs.lines().last().type, QtCriticalMsg);
    EXPECT_TRUE(monitor->pendingSuppressions().empty());
    // The watchdog acts as a release would: the session ends only after the short release check,
    // not at the tick that found the key up.
    clock->advance(0.05);
    EXPECT_EQ(calls, (Calls { "start pushToTalk", "end" }));
    EXPECT_EQ(clock->runningTimers(), 1u);
}

TEST_F(MonitorTest, FnPushToTalkGetsTheSafetyLimit)
{
    startWith(bind({ { A::pushToTalk, T::modifier(63) } }));
    shared->keysDown = { 63 };
    send(keyPress(63));
    // The key stays down for the whole time, so the watchdog has no reason to act. The "end" is
    // there without a further advance, as the limit skips the release check.
    clock->advance(120);
    EXPECT_EQ(hotkeyLines(),
        QStringList { "Fn hit the max-duration safety net, aborting the stuck session unconditionally" });
    EXPECT_EQ(calls, (Calls { "start pushToTalk", "end" }));
}

TEST_F(MonitorTest, MouseClickStopsBothGuardsAtTheNextTick)
{
    startWith(bind({ { A::mouse, T::mouseButton(3) } }));
    shared->buttonsDown = { 3 };
    send(buttonPress(3));
    EXPECT_EQ(clock->runningTimers(), 3u); // health check, watchdog, 120 s limit
    // Released at 0.1 s, with the next look at 0.25 s (0.1 + 0.15). The guards stop there because
    // the button is up, while the session waits for a second click.
    clock->advance(0.1);
    shared->buttonsDown.clear();
    send(buttonRelease(3));
    clock->advance(0.15);
    EXPECT_EQ(clock->runningTimers(), 1u);
    EXPECT_EQ(monitor->activeAction(), A::mouse); // the click toggle goes on
    EXPECT_TRUE(hotkeyLines().isEmpty());
    send(buttonPress(3));
    send(buttonRelease(3));
    EXPECT_EQ(calls, (Calls { "start mouse", "end" }));
}

TEST_F(MonitorTest, MouseHeldForTwoMinutesHitsTheSafetyLimit)
{
    startWith(bind({ { A::mouse, T::mouseButton(3) } }));
    shared->buttonsDown = { 3 };
    send(buttonPress(3));
    // Just short of the limit: 119.9 s must end nothing, and the 0.1 s that follows reaches 120 s.
    clock->advance(119.9);
    EXPECT_EQ(calls, Calls { "start mouse" });
    clock->advance(0.1);
    EXPECT_EQ(hotkeyLines(),
        QStringList { "mouse button 3 hit the max-duration safety net, aborting the stuck session unconditionally" });
    EXPECT_EQ(calls, (Calls { "start mouse", "end" }));
    EXPECT_FALSE(monitor->machine().isRecording);
    EXPECT_TRUE(monitor->pendingSuppressions().empty());
    EXPECT_EQ(clock->runningTimers(), 1u);
    send(buttonRelease(3)); // the late release is swallowed and ends nothing
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MonitorTest, LostConnectionForceEndsOnlyHeldSessions)
{
    startWith(bind({ { A::toggleRecording, T::modifier(rightCommand) }, { A::pushToTalk, T::modifier(rightOption) } }));
    send(keyPress(rightCommand));
    // The health check notices the loss within the next 2 s and opens the source again, which
    // makes the open count 2. A toggle session does not depend on a held key, so it survives.
    shared->alive = false;
    clock->advance(2.0);
    EXPECT_EQ(shared->openCount, 2);
    EXPECT_EQ(hotkeyLines(), QStringList { "event tap disabled by connection loss, re-enabling" });
    EXPECT_EQ(calls, Calls { "start toggleRecording" });
    EXPECT_FALSE(shared->grabs.empty()); // grabbed again on the new connection

    // The second press ends the toggle session that outlived the reconnection, which gives the
    // first "end" in the list below.
    send(keyPress(rightCommand));
    shared->keysDown = { rightOption };
    send(keyPress(rightOption));
    logs.clear();
    shared->alive = false;
    // The key is still in keysDown, so this end comes from the lost connection: its release could
    // have been missed while nothing was listening.
    clock->advance(2.0);
    EXPECT_EQ(hotkeyLines(),
        (QStringList { "event tap disabled by connection loss, re-enabling",
            "force-ending pushToTalk session, tap disabled by connection loss" }));
    clock->advance(0.05);
    EXPECT_EQ(calls, (Calls { "start toggleRecording", "end", "start pushToTalk", "end" }));
}

TEST_F(MonitorTest, StopWithoutASourceLogsNothing)
{
    build(ShortcutBindings::defaults());
    monitor->stop();
    EXPECT_TRUE(hotkeyLines().isEmpty());
    monitor->start();
    monitor->stop();
    EXPECT_EQ(hotkeyLines().last(), "event tap removed");
    EXPECT_FALSE(shared->open);
    logs.clear();
    monitor->stop();
    EXPECT_TRUE(hotkeyLines().isEmpty());
}

TEST_F(MonitorTest, FirstEventIsLoggedOncePerStart)
{
    startWith(ShortcutBindings::defaults());
    send(keyPress(keyV));
    send(keyRelease(keyV));
    const QStringList firstEvent { "event tap received its first event — the tap is live, not merely installed" };
    EXPECT_EQ(logs.messages(QStringLiteral("hotkey")), firstEvent);
    // Starting again, even without a stop, resets the first-event notice. The log is cleared
    // afterwards to remove the installation lines.
    monitor->start();
    logs.clear();
    send(keyPress(keyV));
    EXPECT_EQ(logs.messages(QStringLiteral("hotkey")), firstEvent);
}

TEST_F(MonitorTest, APushToTalkReleaseIsAnnouncedBeforeItsCheckAndWithdrawnByAPressWithinIt)
{
    startWith(bind({ { A::pushToTalk, T::modifier(rightOption) } }));
    // Set only here; the other tests leave both handlers empty, so the monitor has to cope with
    // releases when nobody listens.
    monitor->onReleasePending = [this] { calls.push_back("release pending"); };
    monitor->onReleaseWithdrawn = [this] { calls.push_back("release withdrawn"); };
    shared->keysDown = { rightOption };
    send(keyPress(rightOption));
    shared->keysDown.clear();
    send(keyRelease(rightOption));
    // Shorter than the release check, so the next press withdraws the release. The 0.1 s with the
    // key held then shows that the withdrawn check no longer fires.
    clock->advance(0.02);
    shared->keysDown = { rightOption };
    send(keyPress(rightOption));
    clock->advance(0.1);
    shared->keysDown.clear();
    send(keyRelease(rightOption));
    EXPECT_EQ(calls, (Calls { "start pushToTalk", "release pending", "release withdrawn", "release pending" }));
    clock->advance(ShortcutStateMachine::pushToTalkReleaseCheck);
    EXPECT_EQ(calls, (Calls { "start pushToTalk", "release pending", "release withdrawn", "release pending", "end" }));
}
