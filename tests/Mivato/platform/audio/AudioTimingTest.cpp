// The timing rules of the audio layer on a hand-driven clock: the selection
// debounce, the device watcher's coalescing and the capture's recovery.
#include "FakeScheduler.h"
#include "platform/audio/DeviceListCoalescer.h"
#include "platform/audio/InputSelectionDebouncer.h"
#include "platform/audio/SessionRecoveryCoordinator.h"

#include <gtest/gtest.h>

using namespace mivato;
using test::FakeScheduler;

// The wait runs from the first request of a burst and later requests do not extend it: requests at
// 0, 0.2 and 0.25 s give one call at 0.3 s with the last uid.
TEST(InputSelectionDebouncer, DeliversTheLastUidOfABurstOnceAndStartsAfreshAfterIt)
{
    FakeScheduler clock;
    InputSelectionDebouncer debouncer(clock);
    std::vector<std::pair<double, std::optional<QString>>> calls;
    auto handler = [&](std::optional<QString> uid) { calls.emplace_back(clock.now(), uid); };

    debouncer.request(QStringLiteral("a"), handler);
    clock.advanceTo(0.2);
    debouncer.request(QStringLiteral("b"), handler);
    clock.advanceTo(0.25);
    debouncer.request(QStringLiteral("c"), handler);
    clock.advanceTo(0.5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].first, 0.3);
    EXPECT_EQ(calls[0].second, QStringLiteral("c"));

    // An empty uid is a request like the others and must reach the handler. It is made at 0.5 s
    // and delivered at 0.8 s, so the earlier burst leaves nothing behind.
    debouncer.request(std::nullopt, handler);
    clock.advanceTo(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_DOUBLE_EQ(calls[1].first, 0.8);
    EXPECT_EQ(calls[1].second, std::nullopt);
}

// The clock outlives the debouncer, so a firing still scheduled for 0.3 s comes due after the
// debouncer is gone and must not touch it or run the handler.
TEST(InputSelectionDebouncer, AFiringOutlivingItsDebouncerCallsNothing)
{
    FakeScheduler clock;
    int calls = 0;
    {
        InputSelectionDebouncer debouncer(clock);
        debouncer.request(QStringLiteral("a"), [&](std::optional<QString>) { ++calls; });
    }
    clock.advanceTo(1);
    EXPECT_EQ(calls, 0);
}

// The window is 0.4 s from the first event of a burst. The first burst alone would also fit 0.3 s
// after the last event; the second one, with events at 1.0 and 1.3 s and a flush at 1.4 s, rules
// that out.
TEST(DeviceListCoalescer, PublishesOncePerBurstAndResubscribesAfterAReconnect)
{
    FakeScheduler clock;
    std::vector<std::pair<double, bool>> flushes;
    DeviceListCoalescer coalescer(clock, [&](bool resubscribe) { flushes.emplace_back(clock.now(), resubscribe); });

    // A device plugged in: three events within 0.1 s.
    coalescer.noteEvent(false);
    clock.advanceTo(0.05);
    coalescer.noteEvent(false);
    clock.advanceTo(0.1);
    coalescer.noteEvent(false);
    clock.advanceTo(1.0);
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_DOUBLE_EQ(flushes[0].first, 0.4);
    EXPECT_FALSE(flushes[0].second);

    // The server came back, then a source appeared within the same burst.
    coalescer.noteEvent(true);
    clock.advanceTo(1.3);
    coalescer.noteEvent(false);
    clock.advanceTo(3);
    ASSERT_EQ(flushes.size(), 2u);
    EXPECT_DOUBLE_EQ(flushes[1].first, 1.4);
    // One event asking to resubscribe is enough for the whole burst; the plain event after it must
    // not clear the request.
    EXPECT_TRUE(flushes[1].second);

    // A later, separate change is a burst of its own.
    coalescer.noteEvent(false);
    // Just short of the window that opened at 3 s, so nothing may have been published yet.
    clock.advanceTo(3.35);
    EXPECT_EQ(flushes.size(), 2u);
    clock.advanceTo(5);
    ASSERT_EQ(flushes.size(), 3u);
    EXPECT_DOUBLE_EQ(flushes[2].first, 3.4);
}

// An attempt that returns no value asks for another try. The seven attempts leave six gaps that
// add up to 0.9 s, and the failure is reported together with the last attempt instead of after a
// further wait.
TEST(SessionRecoveryCoordinator, GivesUpAfterSevenAttemptsOverAboutNineTenthsOfASecond)
{
    FakeScheduler clock;
    SessionRecoveryCoordinator recovery(clock);
    std::vector<double> attempts;
    std::vector<std::pair<double, DeviceChangeOutcome>> outcomes;
    recovery.begin(
        [&]() -> std::optional<DeviceChangeOutcome> {
            attempts.push_back(clock.now());
            return std::nullopt;
        },
        [&](DeviceChangeOutcome outcome) { outcomes.emplace_back(clock.now(), outcome); });
    // A second failure report during the recovery starts nothing new.
    recovery.begin([&]() -> std::optional<DeviceChangeOutcome> { return DeviceChangeOutcome::resumed("x"); },
        [&](DeviceChangeOutcome) { ADD_FAILURE(); });
    // Runs far past the last attempt, so an eighth attempt or a second outcome would show up in
    // the counts.
    clock.advanceTo(5);

    ASSERT_EQ(attempts.size(), 7u);
    EXPECT_NEAR(attempts.back() - attempts.front(), 0.9, 1e-9);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_NEAR(outcomes[0].first, 0.9, 1e-9);
    EXPECT_EQ(outcomes[0].second,
        DeviceChangeOutcome::failed(QStringLiteral(
            "The audio input device changed and recording could not resume. Your speech so far was kept.")));
    EXPECT_FALSE(recovery.isRecovering());
}

// Uses one coordinator for two recoveries in a row, which also shows that a finished recovery does
// not block the next begin().
TEST(SessionRecoveryCoordinator, ResumesAtTheFirstAttemptThatRecordsAndCanBeCancelled)
{
    FakeScheduler clock;
    SessionRecoveryCoordinator recovery(clock);
    int attempts = 0;
    std::vector<DeviceChangeOutcome> outcomes;
    recovery.begin(
        [&]() -> std::optional<DeviceChangeOutcome> {
            // The first two attempts ask for another try and the third returns an outcome, which
            // ends the recovery. Advancing to 5 s must therefore not add a fourth.
            if (++attempts < 3)
                return std::nullopt;
            return DeviceChangeOutcome::resumed(QStringLiteral("USB Mic"));
        },
        [&](DeviceChangeOutcome outcome) { outcomes.push_back(outcome); });
    clock.advanceTo(5);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(outcomes, std::vector<DeviceChangeOutcome> { DeviceChangeOutcome::resumed(QStringLiteral("USB Mic")) });

    // finish() during a recovery: no further attempt, no outcome.
    attempts = 0;
    outcomes.clear();
    recovery.begin(
        [&]() -> std::optional<DeviceChangeOutcome> {
            ++attempts;
            return std::nullopt;
        },
        [&](DeviceChangeOutcome outcome) { outcomes.push_back(outcome); });
    // The second recovery begins at 5 s, so this leaves it 0.2 s: time for two attempts but not
    // for the third. The cancel then falls between two attempts, with more still to come.
    clock.advanceTo(5.2);
    recovery.cancel();
    clock.advanceTo(10);
    EXPECT_EQ(attempts, 2);
    // Cancelling is silent: the outcome handler is not called, not even with a failure.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(recovery.isRecovering());
}
