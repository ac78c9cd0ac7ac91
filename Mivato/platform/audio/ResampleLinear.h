#pragma once
// Converts mono samples from one rate to another by straight-line
// interpolation between neighbours. Each call stands alone (no phase carries
// over), which suits the short hand-offs of a call recording whose device
// rate changed. Unchanged when a rate is not positive, the rates are equal or
// there are fewer than two samples. Pure; callable from any thread.
#include <vector>

namespace mivato {
std::vector<float> resampleLinear(const std::vector<float>& samples, double sourceRate, double targetRate);
} // namespace mivato
