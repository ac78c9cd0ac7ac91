#pragma once
// Awaits session-bus calls on behalf of an object that lives
// while they run, so no reply is ever waited for on the GUI thread.
//
//     DBusCaller caller;
//     auto asking = caller.call(message, 2000);
//     const QDBusMessage reply = co_await asking;     // an error message when refused or late
//
// A caller destroyed while a call is out never resumes the coroutine
// that awaits it: the coroutines of an owner that is gone do not run on into
// its freed members.
//
// Thread rule: GUI thread only.
#include <QDBusMessage>
#include <QObject>
#include <qcoro/qcorotask.h>

namespace mivato {
class DBusCaller : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // -1: the bus's own limit.
    QCoro::Task<QDBusMessage> call(QDBusMessage message, int timeoutMs = -1);
};
} // namespace mivato
