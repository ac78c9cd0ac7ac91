/*
 * Asks KDE's shortcut service and portal backend directly over D-Bus and takes a failed query as
 * nothing left to do. The shortcut steps first look up the component, then work on the names it
 * lists. Releasing a session closes it at the backend and then probes until the probe fails or the
 * wait runs out. No state of its own is kept between calls.
 */
#include "platform/wayland/KdePortalQuirks.h"

#include "platform/wayland/OwnedPause.h"

#include <QDBusObjectPath>
#include <QDeadlineTimer>

namespace mivato {
namespace {
const QString shortcutService = QStringLiteral("org.kde.kglobalaccel");
const QString backendService = QStringLiteral("org.freedesktop.impl.portal.desktop.kde");

// Asking never starts KDE's services: on another desktop they have nothing
// of ours, and on KDE they already run.
QDBusMessage kdeCall(const QString& service, const QString& path, const QString& interface, const QString& method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setAutoStartService(false);
    return message;
}

QDBusMessage componentQuery(const QString& component)
{
    QDBusMessage get = kdeCall(shortcutService, QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"),
        QStringLiteral("getComponent"));
    get << component;
    return get;
}
} // namespace

QCoro::Task<bool> KdePortalQuirks::isShortcutComponentMissing(QString component)
{
    auto asking = call(componentQuery(component), 2000);
    const QDBusMessage reply = co_await asking;
    // Only this one error counts as missing. A timeout or an absent service is an error with
    // another name and gives false.
    co_return reply.type() == QDBusMessage::ErrorMessage&& reply.errorName()
        == QLatin1String("org.kde.kglobalaccel.NoSuchComponent");
}

QCoro::Task<> KdePortalQuirks::forgetShortcutsOtherThan(QString component, QStringList ids)
{
    auto finding = call(componentQuery(component), 2000);
    const QDBusMessage found = co_await finding;
    // The next call needs the object path in this reply, so an error or an empty reply ends the
    // work.
    if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty())
        co_return;
    auto listing
        = call(QDBusMessage::createMethodCall(shortcutService, found.arguments().at(0).value<QDBusObjectPath>().path(),
                   QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("shortcutNames")),
            2000);
    const QDBusMessage listed = co_await listing;
    if (listed.type() != QDBusMessage::ReplyMessage || listed.arguments().isEmpty())
        co_return;
    for (const QString& name : listed.arguments().at(0).toStringList()) {
        // With ids a and b and listed names a, b and c, only c is unregistered; an empty id list
        // removes every listed name.
        if (ids.contains(name))
            continue;
        QDBusMessage forget = kdeCall(shortcutService, QStringLiteral("/kglobalaccel"),
            QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("unregister"));
        forget << component << name;
        auto forgetting = call(forget, 2000);
        // The reply is not looked at, so one failed removal does not keep the rest from being
        // tried.
        co_await forgetting;
    }
}

QCoro::Task<bool> KdePortalQuirks::backendHolds(QString handle)
{
    auto probing = call(backendProbeMessage(handle), 500);
    const QDBusMessage reply = co_await probing;
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

QCoro::Task<> KdePortalQuirks::releaseSession(QString handle)
{
    // Closed without asking first: a session left by a portal that ended
    // may not answer the question while the backend still holds its name.
    auto closing = call(backendCloseMessage(handle), 2000);
    // The outcome of closing is ignored, because the probes below decide whether the session is
    // gone.
    co_await closing;
    const QDeadlineTimer deadline(releaseWait);
    // The deadline is tested before a probe, not during it, so the last probe may run past it.
    // With 10 ms pauses about 100 probes at most fit into 1000 ms. Running out of time ends the
    // coroutine just as success does, and the caller is not told which it was.
    while (!deadline.hasExpired()) {
        auto stillHolding = backendHolds(handle);
        if (!co_await stillHolding)
            co_return;
        auto pausing = pauseWhileAlive(*this, releaseProbeInterval);
        co_await pausing;
    }
}

QDBusMessage KdePortalQuirks::backendCloseMessage(const QString& handle)
{
    return kdeCall(
        backendService, handle, QStringLiteral("org.freedesktop.impl.portal.Session"), QStringLiteral("Close"));
}

QDBusMessage KdePortalQuirks::backendProbeMessage(const QString& handle)
{
    QDBusMessage probe
        = kdeCall(backendService, handle, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    // GetAll takes the interface name as its argument and only reads, so probing leaves the
    // session as it is.
    probe << QStringLiteral("org.freedesktop.impl.portal.Session");
    return probe;
}
} // namespace mivato
