#include "base/WorkerStepSeam.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace mivato {
namespace {
std::atomic<bool> hooked { false };
std::mutex hookMutex;
std::shared_ptr<const WorkerStepSeam::Hook> currentHook;
} // namespace

void WorkerStepSeam::reached(const char* step)
{
    if (!hooked.load(std::memory_order_acquire))
        return;
    std::shared_ptr<const Hook> hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = currentHook;
    }
    // Called outside the lock: the hook may block until the test releases it.
    if (hook)
        (*hook)(step);
}

void WorkerStepSeam::setHook(Hook hook)
{
    const std::lock_guard lock(hookMutex);
    currentHook = hook ? std::make_shared<const Hook>(std::move(hook)) : nullptr;
    hooked.store(bool(currentHook), std::memory_order_release);
}
} // namespace mivato
