#include "base/CancellableSleep.h"

#include <QTimer>
#include <qcoro/qcorosignal.h>

namespace mivato {
QCoro::Task<void> sleepCancellably(std::chrono::milliseconds duration, std::stop_token stop)
{
    if (stop.stop_requested() || duration <= std::chrono::milliseconds::zero())
        co_return;
    QTimer timer;
    timer.setSingleShot(true);
    auto fired = qCoro(&timer, &QTimer::timeout);
    timer.start(duration);
    // The stop may come from another thread; the timer is only touched on its own.
    std::stop_callback onStop(stop, [&timer] {
        QMetaObject::invokeMethod(
            &timer, [&timer] { timer.start(0); }, Qt::QueuedConnection);
    });
    co_await std::move(fired);
}
} // namespace mivato
