#pragma once
// The device watcher's timing: the first change that finds no flush pending
// leads to one flush 0.4 s later, covering every change in between. A lost
// and regained server connection among them asks the flush to subscribe
// again before the list is read.
//
//     DeviceListCoalescer coalescer(loopScheduler, [&](bool resubscribe) {
//         if (resubscribe) subscribe();
//         publish(listDevices());
//     });
//     coalescer.noteEvent(false);            // a source came or went
//
// Thread rule: events, scheduling and flushes all run on the scheduler's
// serial context. The lock guards the fields against a reader elsewhere
// and is never held across the flush.
#include "platform/audio/DelayScheduler.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace mivato {
class DeviceListCoalescer {
public:
    static constexpr double interval = 0.4;

    DeviceListCoalescer(DelayScheduler& scheduler, std::function<void(bool resubscribe)> flush);
    ~DeviceListCoalescer();

    void noteEvent(bool isReconnect);

private:
    void runFlush();

    DelayScheduler& scheduler_;
    std::function<void(bool)> flush_;
    std::mutex lock_;
    std::shared_ptr<ScheduledJob> pendingWorkItem_;
    bool pendingResubscribe_ = false;
    std::optional<double> lastEventTime_;
    std::shared_ptr<DeviceListCoalescer*> self_;
};
} // namespace mivato
