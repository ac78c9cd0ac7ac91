/*
 * Turns an absent or later previous time into infinity, so a check like `elapsed < interval`
 * fails.
 */
#include "platform/audio/DelayScheduler.h"

#include <limits>

namespace mivato {
double secondsSince(const std::optional<double>& previous, double now)
{
    if (!previous || now < *previous)
        return std::numeric_limits<double>::infinity();
    return now - *previous;
}
} // namespace mivato
