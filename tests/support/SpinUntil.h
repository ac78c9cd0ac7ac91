#pragma once
// Waits for a condition the way a test on the GUI thread must: turning the
// event loop, so queued signals, timers, sockets and child processes move on
// meanwhile, and giving up after a time-out instead of hanging the run.
//
//     ASSERT_TRUE(test::spinUntil([&] { return !queue.isBusy(); }, 2s));
//
// The time-outs are generous on purpose: the suite runs in parallel on a
// loaded machine, and a wait that succeeds returns as soon as it holds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <functional>
#include <thread>

namespace mivato::test {
// How a wait turns the event loop between its looks at the condition.
struct Turning {
    // Handle what is already queued before the first look, even when the
    // condition holds already; otherwise a condition that holds on entry
    // returns at once and leaves the queue as it was.
    bool eventsFirst = false;
    // The longest one turn goes on handling events before the next look.
    std::chrono::milliseconds slice { 5 };
    // A sleep after each look that failed, leaving the processor to the
    // programs and threads being waited on.
    std::chrono::microseconds pause { 0 };
};

// Turns this thread's event loop until `done` holds or `timeout` has passed;
// whether it held. `done` is looked at once more when the time is up, so a
// condition that came true during the last turn still counts.
inline bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout, Turning turning = {})
{
    QElapsedTimer clock;
    clock.start();
    if (!turning.eventsFirst && done())
        return true;
    while (clock.elapsed() <= timeout.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(turning.slice.count()));
        if (done())
            return true;
        if (turning.pause.count() > 0)
            std::this_thread::sleep_for(turning.pause);
    }
    return done();
}

// Sleeps `pause` between looks without turning the event loop, for tests
// whose waits must not run this thread's queued work (or have none): what
// they wait on happens in other threads or other programs. Looks once more
// when the time is up.
inline bool pollUntil(
    const std::function<bool()>& done, std::chrono::milliseconds timeout, std::chrono::milliseconds pause)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= timeout.count())
            return done();
        std::this_thread::sleep_for(pause);
    }
    return true;
}
} // namespace mivato::test
