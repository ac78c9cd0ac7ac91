/*
 * Checks that a ten-minute sleep ends through its stop token, whether the stop comes during the
 * wait or was requested before it.
 */
#include "base/CancellableSleep.h"
#include "support/AwaitTask.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

TEST(CancellableSleep, AStopEndsTheWaitEarly)
{
    std::stop_source stop;
    QTimer::singleShot(50ms, [&stop] { stop.request_stop(); });
    QElapsedTimer clock;
    clock.start();
    test::run(sleepCancellably(10min, stop.get_token()));
    // Far below the ten minutes asked for, with room for a slow machine.
    EXPECT_LT(clock.elapsed(), 60'000);
    // The stop fires after 50 ms; the lower bound shows that the sleep really waited for it, with
    // some room for a timer that fires early.
    EXPECT_GE(clock.elapsed(), 40);
}

TEST(CancellableSleep, AStopRequestedBeforeTheWaitEndsItAtOnce)
{
    std::stop_source stop;
    stop.request_stop();
    QElapsedTimer clock;
    clock.start();
    test::run(sleepCancellably(10min, stop.get_token()));
    EXPECT_LT(clock.elapsed(), 60'000);
}
