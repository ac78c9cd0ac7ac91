#include "platform/wayland/DBusCaller.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <qcoro/qcorosignal.h>

namespace mivato {
QCoro::Task<QDBusMessage> DBusCaller::call(QDBusMessage message, int timeoutMs)
{
    // The watcher is ours, so it goes with us and takes the resumption along.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, timeoutMs), this);
    if (!watcher->isFinished()) {
        auto finishing = qCoro(watcher, &QDBusPendingCallWatcher::finished);
        co_await finishing;
    }
    const QDBusMessage reply = watcher->reply();
    watcher->deleteLater();
    co_return reply;
}
} // namespace mivato
