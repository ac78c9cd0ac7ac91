#include "speech/engines/InferenceThreads.h"

#include <algorithm>

namespace mivato {
int inferenceThreadCount(unsigned logicalCores)
{
    // hardware_concurrency() answers 0 when it cannot tell.
    return static_cast<int>(std::clamp(logicalCores / 2, 1u, 4u));
}
} // namespace mivato
