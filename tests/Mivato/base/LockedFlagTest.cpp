/*
 * Checks that a flag set on one thread is seen by another that keeps polling it.
 */
#include "base/LockedFlag.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace mivato;

TEST(LockedFlag, AChangeIsSeenFromAnotherThread)
{
    LockedFlag flag;
    EXPECT_FALSE(flag.value());
    std::atomic<bool> started { false };
    std::atomic<bool> sawTrue { false };
    std::thread reader([&] {
        started = true;
        // Waits for the change as long as a slow machine could need, no longer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!sawTrue && std::chrono::steady_clock::now() < deadline)
            sawTrue = flag.value();
    });
    // The reader has to be running before the flag changes, or it could start with the value
    // already set.
    while (!started)
        std::this_thread::yield();
    flag.set(true);
    // The deadline ends the reader even if the change is never seen, so this join cannot hang.
    reader.join();
    EXPECT_TRUE(sawTrue);
    EXPECT_TRUE(flag.value());
    flag.set(false);
    EXPECT_FALSE(flag.value());
}
