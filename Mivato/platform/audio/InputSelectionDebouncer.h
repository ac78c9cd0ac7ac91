#pragma once
// Collapses rapid device choices into one: the handler runs 0.3 s after the
// first request that found nothing pending, with the last uid asked for by
// then. A request after that firing starts a new one.
//
//     debouncer.request(uid, [](std::optional<QString> chosen) { apply(chosen); });
//
// Thread rule: used only on the scheduler's serial context, which also runs
// the firings; no lock.
#include "platform/audio/DelayScheduler.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class InputSelectionDebouncer {
public:
    static constexpr double interval = 0.3;

    explicit InputSelectionDebouncer(DelayScheduler& scheduler);

    void request(const std::optional<QString>& uid, std::function<void(std::optional<QString>)> handler);

private:
    DelayScheduler& scheduler_;
    std::shared_ptr<ScheduledJob> pendingWorkItem_;
    std::optional<QString> pendingUID_;
    std::optional<double> lastRequestTime_;
    // Firings hold this weakly: a debouncer that is gone is not called back.
    std::shared_ptr<InputSelectionDebouncer*> self_;
};
} // namespace mivato
