#pragma once
// Pure steps of the call echo filter, which removes the far side's voice from
// the microphone track in short-time spectra. The filter keeps the last four
// far-end spectra in a ring and models the echo path as four partitions of
// complex weights, one per frame of delay.
#include <vector>

namespace mivato::EchoSuppressionLogic {
struct FilterState {
    int binCount = 0; // N, bins per spectrum
    // Partition k, bin i at k * N + i.
    std::vector<float> weightsReal;
    std::vector<float> weightsImaginary;
    // Ring slot s, bin i at s * N + i.
    std::vector<float> historyReal;
    std::vector<float> historyImaginary;
    int position = 0; // slot of the newest far-end spectrum, 0…3
};

struct EchoEstimate {
    float real = 0;
    float imaginary = 0;
    float farEndPower = 0; // summed over the four delays
};

inline constexpr int partitionCount = 4;

// The predicted echo of bin i, the sum over the delays k of X_k · W_k, where
// X_k is the far-end spectrum k frames old, and the far-end power of that bin.
// The caller keeps 0 <= i < N, the arrays at 4·N values and position in 0…3.
EchoEstimate echoEstimate(int bin, const FilterState& state);
} // namespace mivato::EchoSuppressionLogic
