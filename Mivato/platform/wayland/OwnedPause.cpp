/*
 * Pauses with a single-shot timer parented to the owner, so destroying the owner takes the timer
 * along before it can fire.
 */
#include "platform/wayland/OwnedPause.h"

#include <QTimer>
#include <qcoro/qcorosignal.h>

namespace mivato {
QCoro::Task<> pauseWhileAlive(QObject& owner, std::chrono::milliseconds duration)
{
    auto* timer = new QTimer(&owner);
    timer->setSingleShot(true);
    timer->start(duration);
    auto firing = qCoro(timer, &QTimer::timeout);
    co_await firing;
    timer->deleteLater();
}
} // namespace mivato
