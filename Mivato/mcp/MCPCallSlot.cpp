/*
 * Holds at most one unsent report and one response under a mutex. report and finish fill them and
 * wake the reader, and next takes the report before the response.
 */
#include "mcp/MCPCallSlot.h"

namespace mivato {

void MCPCallSlot::report(MCPWireProgress progress)
{
    {
        std::lock_guard guard(lock_);
        if (cancelled_ || response_)
            return;
        // Overwrites a report the reader has not taken yet.
        pending_ = std::move(progress);
    }
    changed_.notify_all();
}

void MCPCallSlot::finish(MCPWireResponse response)
{
    {
        std::lock_guard guard(lock_);
        if (response_)
            return;
        response_ = std::move(response);
    }
    changed_.notify_all();
}

bool MCPCallSlot::isFinished() const
{
    std::lock_guard guard(lock_);
    return response_.has_value();
}

void MCPCallSlot::setCancelAction(std::function<void()> action)
{
    bool runNow = false;
    {
        std::lock_guard guard(lock_);
        // Flag and action are settled under one lock, so an action set here runs either now or in
        // cancel, not in both.
        runNow = cancelled_;
        if (!runNow)
            cancelAction_ = action;
    }
    if (runNow && action)
        action();
}

void MCPCallSlot::cancel()
{
    std::function<void()> action;
    {
        std::lock_guard guard(lock_);
        cancelled_ = true;
        // Cancelling does not wake the reader; next still waits for finish to bring a response.
        pending_.reset();
        // Moved out so a second cancel finds nothing to run, and called after the lock is released
        // so the action may use this slot.
        action = std::move(cancelAction_);
        cancelAction_ = nullptr;
    }
    if (action)
        action();
}

bool MCPCallSlot::isCancelled() const
{
    std::lock_guard guard(lock_);
    return cancelled_;
}

MCPCallSlot::Event MCPCallSlot::next()
{
    for (;;) {
        if (auto event = next(std::chrono::hours(1)))
            return std::move(*event);
    }
}

std::optional<MCPCallSlot::Event> MCPCallSlot::next(std::chrono::milliseconds wait)
{
    std::unique_lock guard(lock_);
    if (!changed_.wait_for(guard, wait, [this] { return pending_ || response_; }))
        return std::nullopt;
    if (pending_) {
        Event event = std::move(*pending_);
        pending_.reset();
        return event;
    }
    // Copied, not moved: the response stays, so isFinished remains true and a further call returns
    // it again.
    return *response_;
}

} // namespace mivato
