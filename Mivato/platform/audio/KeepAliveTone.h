#pragma once
// The tone that keeps the output awake during a call recording: 1000 Hz at
// 1e-4 (-80 dBFS), far below hearing yet never an exact zero, so a monitor
// that delivers pure zeros is known to deliver nothing at all. One second at
// an integer rate holds exactly 1000 periods and loops without a click.
// Pure; callable from any thread.
#include <cstdint>
#include <vector>

namespace mivato {
inline constexpr double keepAliveFrequency = 1000;
inline constexpr float keepAliveAmplitude = 0.0001f;

// `frames` samples at `sampleRate`; empty when either is not positive.
std::vector<float> keepAliveTone(int64_t frames, double sampleRate);
} // namespace mivato
