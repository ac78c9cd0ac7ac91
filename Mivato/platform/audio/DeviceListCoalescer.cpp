/*
 * Merges bursts of device events into one delayed flush. noteEvent records the event and schedules
 * a job unless a recent one is pending; runFlush takes the resubscribe flag and clears the pending
 * job before calling out.
 */
#include "platform/audio/DeviceListCoalescer.h"

namespace mivato {
DeviceListCoalescer::DeviceListCoalescer(DelayScheduler& scheduler, std::function<void(bool resubscribe)> flush)
    : scheduler_(scheduler)
    , flush_(std::move(flush))
    , self_(std::make_shared<DeviceListCoalescer*>(this))
{
}

DeviceListCoalescer::~DeviceListCoalescer()
{
    std::lock_guard guard(lock_);
    if (pendingWorkItem_)
        pendingWorkItem_->cancel();
}

void DeviceListCoalescer::noteEvent(bool isReconnect)
{
    const double now = scheduler_.now();
    double sincePrevious = 0;
    bool flushPending = false;
    {
        std::lock_guard guard(lock_);
        if (isReconnect)
            pendingResubscribe_ = true;
        sincePrevious = secondsSince(lastEventTime_, now);
        lastEventTime_ = now;
        flushPending = pendingWorkItem_ != nullptr;
    }
    // An event at 0.0 s schedules the flush for 0.4 s; one at 0.3 s returns here and does not
    // postpone it.
    if (flushPending && sincePrevious < interval)
        return;
    std::weak_ptr<DeviceListCoalescer*> weak = self_;
    auto job = scheduler_.schedule(interval, [weak] {
        if (const auto self = weak.lock())
            (*self)->runFlush();
    });
    std::lock_guard guard(lock_);
    pendingWorkItem_ = std::move(job);
}

void DeviceListCoalescer::runFlush()
{
    bool resubscribe = false;
    {
        std::lock_guard guard(lock_);
        resubscribe = pendingResubscribe_;
        pendingResubscribe_ = false;
        // Cleared before flush_ runs, so an event noted during the flush schedules another one.
        pendingWorkItem_.reset();
    }
    flush_(resubscribe);
}
} // namespace mivato
