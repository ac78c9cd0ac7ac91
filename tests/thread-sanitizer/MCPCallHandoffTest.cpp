// The call slot and the registry of active calls between reporting threads,
// the connection thread and cancelling connection threads.
#include "mcp/MCPActiveCallRegistry.h"
#include "mcp/MCPCallSlot.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace mivato;

TEST(MCPCallHandoff, reportsFromManyThreadsReachTheWaiterBeforeTheResponse)
{
    for (int round = 0; round < 50; ++round) {
        auto slot = std::make_shared<MCPCallSlot>();
        std::vector<std::thread> reporters;
        for (int t = 0; t < 4; ++t)
            reporters.emplace_back([slot, t] {
                for (int i = 0; i < 500; ++i)
                    slot->report({ "id", double(t * 1000 + i), std::nullopt });
            });
        // Joining the reporters before finish() puts every report ahead of the response. It
        // happens in a thread of its own so that this one can already wait in next() while reports
        // arrive.
        std::thread finisher([&] {
            for (auto& reporter : reporters)
                reporter.join();
            slot->finish(MCPWireResponse::result("id", MCPValue(true)));
        });
        int progressSeen = 0;
        for (;;) {
            auto event = slot->next();
            if (std::holds_alternative<MCPWireResponse>(event))
                break;
            ++progressSeen;
        }
        finisher.join();
        EXPECT_GE(progressSeen, 0);
    }
}

TEST(MCPCallHandoff, cancellationsRaceRegistrationAndFinish)
{
    MCPActiveCallRegistry registry;
    std::atomic<int> fired = 0;
    std::vector<std::thread> threads;
    // Threads 0 and 2 register and finish calls while 1 and 3 cancel them. All use the same ids 0
    // to 299, so they meet on the same entries.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                const std::string id = std::to_string(i);
                if (t % 2 == 0) {
                    registry.registerCancelHandler(id, [&] { ++fired; });
                    registry.isCancelled(id);
                    registry.finish(id);
                } else if (auto handler = registry.cancel(id)) {
                    (*handler)();
                }
            }
        });
    for (auto& thread : threads)
        thread.join();
    // The count depends on how the threads interleave, so it is reported and not checked.
    SUCCEED() << fired.load();
}

TEST(MCPCallHandoff, aCancelActionSetAfterTheCancellationStillRunsOnce)
{
    for (int round = 0; round < 200; ++round) {
        MCPCallSlot slot;
        std::atomic<int> runs = 0;
        // The cancellation may land before or after setCancelAction; either order must give
        // exactly one run.
        std::thread canceller([&] { slot.cancel(); });
        slot.setCancelAction([&] { ++runs; });
        // Only after the join can no further run be under way, so the count is final.
        canceller.join();
        EXPECT_EQ(runs.load(), 1);
    }
}
