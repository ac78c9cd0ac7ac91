#pragma once
// How many threads one recognition call runs on, for every engine: half the
// cores, at least one and at most four.
//
// Measured on an idle 8-core machine with the 0.6B Parakeet shape (10.5 s of
// speech): real-time factor 0.038 on two threads, 0.024 on four, 0.026 on all
// eight. The inference threads spin while they wait, so threads beyond the
// physical cores (half the logical ones here) only take time from the rest of
// the desktop, and past four the model's layers are too small to split further.
//
//     config.num_threads = inferenceThreadCount();
#include <thread>

namespace mivato {
int inferenceThreadCount(unsigned logicalCores = std::thread::hardware_concurrency());
} // namespace mivato
