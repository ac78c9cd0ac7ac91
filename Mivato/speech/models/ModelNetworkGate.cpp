/*
 * Counts running downloads and derives one process-wide offline switch from the count: the first
 * enter() opens the network, the last leave() closes it. One mutex guards all of it.
 */
#include "speech/models/ModelNetworkGate.h"

#include <cstdlib>
#include <limits>
#include <mutex>

namespace mivato::ModelNetworkGate {
namespace {
struct Gate {
    std::mutex lock;
    long count = 0;
    bool offline = false; // the engine's own default until the gate is first used
    std::function<void(bool)> observer;

    void setOffline(bool value)
    {
        // Runs with the lock held, so the observer must not call back into the gate: the mutex is
        // not recursive.
        offline = value;
        if (observer)
            observer(value);
    }
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

} // namespace

namespace detail {
void enter()
{
    Gate& g = gate();
    std::lock_guard guard(g.lock);
    if (g.count == std::numeric_limits<long>::max())
        std::abort();
    if (++g.count == 1)
        g.setOffline(false);
}

void leave()
{
    Gate& g = gate();
    std::lock_guard guard(g.lock);
    const long n = g.count - 1;
    // A surplus leave() cannot push the count below 0: from 0, n is -1 and the count stays 0.
    g.count = n < 0 ? 0 : n;
    if (n <= 0)
        g.setOffline(true);
}
} // namespace detail

void closeIfIdle()
{
    Gate& g = gate();
    std::lock_guard guard(g.lock);
    if (g.count == 0)
        g.setOffline(true);
}

bool isOffline()
{
    Gate& g = gate();
    std::lock_guard guard(g.lock);
    return g.offline;
}

long runningDownloads()
{
    Gate& g = gate();
    std::lock_guard guard(g.lock);
    return g.count;
}

void setOfflineSwitchObserver(std::function<void(bool)> observer)
{
    Gate& g = gate();
    std::lock_guard guard(g.lock);
    g.observer = std::move(observer);
}
} // namespace mivato::ModelNetworkGate
