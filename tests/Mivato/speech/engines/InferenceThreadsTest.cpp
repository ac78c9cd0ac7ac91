#include "speech/engines/InferenceThreads.h"

#include <gtest/gtest.h>

using namespace mivato;

// Half the logical cores, never none (a machine that cannot tell answers 0)
// and never more than four, where the models stop getting faster.
TEST(InferenceThreads, HalfTheCoresFromOneToFour)
{
    const struct {
        unsigned cores;
        int threads;
    } cases[] = { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 2 }, { 6, 3 }, { 8, 4 }, { 9, 4 }, { 64, 4 } };
    for (const auto& c : cases)
        EXPECT_EQ(inferenceThreadCount(c.cores), c.threads) << c.cores << " cores";
}
