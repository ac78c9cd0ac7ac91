/*
 * Keeps each running timer in timers_ under an id from a rising counter. A one-shot timer removes
 * its own entry when it fires, and stopTimer removes an entry early; an id no longer in the map is
 * ignored.
 */
#include "dictation/SystemHotkeyClock.h"

#include <chrono>
#include <cmath>

namespace mivato {
double SystemHotkeyClock::now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

HotkeyClock::TimerId SystemHotkeyClock::startTimer(double seconds, bool repeating, std::function<void()> fire)
{
    const TimerId id = nextId_++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    // Rounded to whole milliseconds: 0.05 s becomes 50.
    timer->setInterval(int(std::lround(seconds * 1000)));
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id, repeating, fire = std::move(fire)] {
        // A one-shot timer is gone before its work runs, so the work may start another.
        std::function<void()> work = fire;
        if (!repeating) {
            if (auto it = timers_.find(id); it != timers_.end()) {
                // This runs inside the timer's own signal, so deletion waits for the event loop;
                // releasing ownership first keeps erase from destroying it.
                it->second.release()->deleteLater();
                timers_.erase(it);
            }
        }
        work();
    });
    timer->start();
    timers_.emplace(id, std::move(timer));
    return id;
}

void SystemHotkeyClock::stopTimer(TimerId id)
{
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->stop();
        // Deferred too, since a repeating timer's work may stop its own timer.
        it->second.release()->deleteLater();
        timers_.erase(it);
    }
}
} // namespace mivato
