#include "speech/models/SharedModelInstall.h"

#include <vector>

namespace mivato {
void SharedModelInstallWake::fire()
{
    if (fired_)
        return;
    fired_ = true;
    emit fired();
}

std::shared_ptr<SharedModelInstallWake> SharedModelInstall::wake(CallerId caller) const
{
    const std::lock_guard lock(mutex_);
    const auto found = callers_.find(caller);
    return found == callers_.end() ? std::make_shared<SharedModelInstallWake>() : found->second.wake;
}

bool SharedModelInstall::isStopping() const
{
    return stop_.stop_requested();
}

SharedModelInstall::CallerId SharedModelInstall::join(DownloadProgress progress, std::stop_token cancel)
{
    CallerId id = 0;
    {
        const std::lock_guard lock(mutex_);
        id = nextCaller_++;
        callers_[id].progress = std::move(progress);
    }
    // Registered outside the lock: a token already stopped runs the callback at once.
    auto onStop = std::make_unique<std::stop_callback<std::function<void()>>>(
        std::move(cancel), std::function<void()>([this, id] { ask(id); }));
    const std::lock_guard lock(mutex_);
    if (const auto found = callers_.find(id); found != callers_.end())
        found->second.onStop = std::move(onStop);
    return id;
}

void SharedModelInstall::ask(CallerId caller)
{
    std::shared_ptr<SharedModelInstallWake> wake;
    {
        const std::lock_guard lock(mutex_);
        const auto found = callers_.find(caller);
        if (found == callers_.end())
            return;
        found->second.asked = true;
        found->second.progress = nullptr;
        wake = found->second.wake;
    }
    // On the owner's thread and outside the stop request that called here:
    // stopping the transfer may end it at once, which must not happen inside
    // a caller's own request_stop().
    QMetaObject::invokeMethod(
        this,
        [this, wake] {
            bool everyoneAsked = true;
            {
                const std::lock_guard lock(mutex_);
                for (const auto& [id, waiting] : callers_)
                    everyoneAsked = everyoneAsked && waiting.asked;
            }
            // The last caller to ask waits for the transfer to end, so no
            // transfer outlives everyone who wanted it; the others go at once.
            if (everyoneAsked)
                stop_.request_stop();
            else
                wake->fire();
        },
        Qt::QueuedConnection);
}

void SharedModelInstall::leave(CallerId caller)
{
    std::unique_ptr<std::stop_callback<std::function<void()>>> onStop;
    {
        const std::lock_guard lock(mutex_);
        const auto found = callers_.find(caller);
        if (found == callers_.end())
            return;
        onStop = std::move(found->second.onStop);
        callers_.erase(found);
    }
    // Destroyed outside the lock: it waits for a callback that may be running.
    onStop.reset();
}

void SharedModelInstall::report(DownloadPhase phase, double fraction)
{
    std::vector<DownloadProgress> listeners;
    {
        const std::lock_guard lock(mutex_);
        if (finished_)
            return;
        for (const auto& [id, caller] : callers_)
            if (caller.progress)
                listeners.push_back(caller.progress);
    }
    for (const DownloadProgress& listener : listeners)
        listener(phase, fraction);
}

void SharedModelInstall::finish(std::exception_ptr error)
{
    std::vector<std::shared_ptr<SharedModelInstallWake>> wakes;
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        error_ = std::move(error);
        for (const auto& [id, caller] : callers_)
            wakes.push_back(caller.wake);
    }
    for (const auto& wake : wakes)
        wake->fire();
    emit finished();
}
} // namespace mivato
