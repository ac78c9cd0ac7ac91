#include "calls/EchoSuppressionLogic.h"

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::EchoSuppressionLogic;

namespace {
// Two bins; the far-end history of bin 1 is distinct per slot: slot s holds (s + 1) + (10·(s + 1))i.
FilterState stateWithHistory(int position)
{
    FilterState state;
    state.binCount = 2;
    state.weightsReal.assign(8, 0);
    state.weightsImaginary.assign(8, 0);
    state.historyReal.assign(8, 0);
    state.historyImaginary.assign(8, 0);
    for (int slot = 0; slot < 4; ++slot) {
        state.historyReal[std::size_t(slot * 2 + 1)] = float(slot + 1);
        state.historyImaginary[std::size_t(slot * 2 + 1)] = float(10 * (slot + 1));
        state.historyReal[std::size_t(slot * 2)] = 100; // bin 0 must not leak into bin 1
    }
    state.position = position;
    return state;
}
} // namespace

TEST(EchoSuppressionLogic, ZeroWeightsGiveNoEchoAndTheSummedPower)
{
    const EchoEstimate estimate = echoEstimate(1, stateWithHistory(2));
    EXPECT_FLOAT_EQ(estimate.real, 0);
    EXPECT_FLOAT_EQ(estimate.imaginary, 0);
    // Σ (s² + 100 s²) for s = 1…4 = 101 · 30
    EXPECT_FLOAT_EQ(estimate.farEndPower, 3030);
}

TEST(EchoSuppressionLogic, PartitionZeroAloneReturnsTheNewestFarEndValue)
{
    FilterState state = stateWithHistory(2);
    state.weightsReal[1] = 1; // partition 0, bin 1
    const EchoEstimate estimate = echoEstimate(1, state);
    EXPECT_FLOAT_EQ(estimate.real, 3);
    EXPECT_FLOAT_EQ(estimate.imaginary, 30);
}

TEST(EchoSuppressionLogic, OlderPartitionsReadTheRingBackwardsFromPositionZero)
{
    // With position 0, partition k meets slot (0 − k) mod 4: 1 -> 3, 2 -> 2, 3 -> 1.
    const std::vector<std::pair<int, float>> partitionToSlotValue { { 1, 4 }, { 2, 3 }, { 3, 2 } };
    for (const auto& [partition, slotValue] : partitionToSlotValue) {
        FilterState state = stateWithHistory(0);
        state.weightsImaginary[std::size_t(partition * 2 + 1)] = 1; // W = i
        const EchoEstimate estimate = echoEstimate(1, state);
        // X · i = (a + bi) · i = −b + ai
        EXPECT_FLOAT_EQ(estimate.real, -10 * slotValue) << "partition " << partition;
        EXPECT_FLOAT_EQ(estimate.imaginary, slotValue) << "partition " << partition;
    }
}
