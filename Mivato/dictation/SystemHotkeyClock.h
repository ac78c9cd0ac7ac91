#pragma once
// The hotkey monitor's clock in production: the steady clock and Qt timers on
// the GUI thread.
#include "dictation/HotkeyClock.h"

#include <QTimer>
#include <map>
#include <memory>

namespace mivato {
class SystemHotkeyClock final : public HotkeyClock {
public:
    double now() override;
    TimerId startTimer(double seconds, bool repeating, std::function<void()> fire) override;
    void stopTimer(TimerId id) override;

private:
    TimerId nextId_ = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
};
} // namespace mivato
