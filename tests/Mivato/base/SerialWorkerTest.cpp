#include "base/SerialWorker.h"
#include "support/AwaitTask.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace mivato;
using mivato::test::run;

TEST(SerialWorker, JobsRunInTheOrderHandedOverOnOneThreadOfTheirOwn)
{
    SerialWorker worker;
    EXPECT_FALSE(worker.isCurrent());
    std::vector<int> order; // touched on the worker only, read after runAndWait
    std::vector<std::thread::id> threads;
    bool wasCurrent = true;
    for (int i = 0; i < 50; ++i)
        worker.post([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
            wasCurrent = wasCurrent && worker.isCurrent();
        });
    // From the worker itself, runAndWait runs the job at once instead of waiting for itself.
    bool nestedRan = false;
    worker.runAndWait([&] { worker.runAndWait([&] { nestedRan = true; }); });
    EXPECT_TRUE(nestedRan);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(wasCurrent);
    EXPECT_NE(threads.front(), std::this_thread::get_id());
    EXPECT_EQ(std::count(threads.begin(), threads.end(), threads.front()), 50);

    // A call queues behind what was posted; its value or its exception comes back to the caller.
    worker.post([&] { order.push_back(50); });
    EXPECT_EQ(run(worker.call([&] { return order.size(); })), 51u);
    const auto failure = test::failureOf<std::runtime_error>(
        worker.call([]() -> int { throw std::runtime_error("the model is damaged"); }));
    ASSERT_TRUE(failure);
    EXPECT_STREQ(failure->what(), "the model is damaged");
    bool voidRan = false;
    run(worker.call([&] { voidRan = true; }));
    EXPECT_TRUE(voidRan);
}

TEST(SerialWorker, TheDestructorRunsWhatIsQueuedBeforeTheThreadEnds)
{
    std::atomic<int> ran { 0 };
    {
        SerialWorker worker;
        worker.post([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
        for (int i = 0; i < 20; ++i)
            worker.post([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 20);
}
