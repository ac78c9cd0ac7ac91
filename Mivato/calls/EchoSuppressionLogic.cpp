#include "calls/EchoSuppressionLogic.h"

#include <cstddef>

namespace mivato::EchoSuppressionLogic {
EchoEstimate echoEstimate(int bin, const FilterState& state)
{
    EchoEstimate estimate;
    const std::size_t n = std::size_t(state.binCount);
    for (int k = 0; k < partitionCount; ++k) {
        const int slot = (state.position - k + partitionCount) % partitionCount;
        const std::size_t x = std::size_t(slot) * n + std::size_t(bin);
        const std::size_t w = std::size_t(k) * n + std::size_t(bin);
        const float xr = state.historyReal[x];
        const float xi = state.historyImaginary[x];
        const float wr = state.weightsReal[w];
        const float wi = state.weightsImaginary[w];
        estimate.real += xr * wr - xi * wi;
        estimate.imaginary += xi * wr + xr * wi;
        estimate.farEndPower += xr * xr + xi * xi;
    }
    return estimate;
}
} // namespace mivato::EchoSuppressionLogic
