#include "platform/audio/InputSelectionDebouncer.h"

namespace mivato {
InputSelectionDebouncer::InputSelectionDebouncer(DelayScheduler& scheduler)
    : scheduler_(scheduler)
    , self_(std::make_shared<InputSelectionDebouncer*>(this))
{
}

void InputSelectionDebouncer::request(
    const std::optional<QString>& uid, std::function<void(std::optional<QString>)> handler)
{
    const double now = scheduler_.now();
    const double sincePrevious = secondsSince(lastRequestTime_, now);
    lastRequestTime_ = now;
    pendingUID_ = uid;
    if (pendingWorkItem_ && sincePrevious < interval)
        return; // the pending firing delivers the new uid
    // An earlier firing still pending is not cancelled; it runs as well.
    std::weak_ptr<InputSelectionDebouncer*> weak = self_;
    pendingWorkItem_ = scheduler_.schedule(interval, [weak, handler = std::move(handler)] {
        const auto self = weak.lock();
        if (!self)
            return;
        (*self)->pendingWorkItem_.reset();
        handler((*self)->pendingUID_);
    });
}
} // namespace mivato
