// Quitting by signal while the GUI thread does not come back to its event
// loop: the program still ends, after its last writes, within the grace
// times. Each case runs in a process of its own, which it ends.
#include "platform/desktop/QuitSignals.h"

#include <QThread>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
constexpr QuitSignals::Timing shortTiming { .loopGrace = 300ms, .lastWritesGrace = 300ms, .teardownGrace = 300ms };

[[noreturn]] void stayBusy()
{
    for (;;)
        QThread::sleep(1);
}

[[noreturn]] void stuckAfterSigterm(std::function<void()> lastWrites)
{
    QuitSignals quitSignals(shortTiming);
    quitSignals.setLastWrites(std::move(lastWrites));
    std::raise(SIGTERM);
    stayBusy();
}

[[noreturn]] void stuckInTeardown()
{
    QuitSignals quitSignals(shortTiming);
    quitSignals.loopEnded(3);
    stayBusy();
}
} // namespace

TEST(QuitSignals, TheProgramEndsWithinTheGraceTimesWhateverTheGUIThreadIsDoing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // SIGTERM while the GUI thread is stuck: the last writes run, then status 0.
    EXPECT_EXIT(stuckAfterSigterm([] { std::fputs("last writes done\n", stderr); }), ::testing::ExitedWithCode(0),
        "did not end within 300 ms of the quit signal.*last writes done");
    // Last writes that never finish do not hold the end up.
    EXPECT_EXIT(stuckAfterSigterm(stayBusy), ::testing::ExitedWithCode(0), "the last writes did not finish in time");
    // After the event loop, a stuck teardown ends with the loop's status.
    EXPECT_EXIT(stuckInTeardown(), ::testing::ExitedWithCode(3), "the teardown did not end within 300 ms");
}
