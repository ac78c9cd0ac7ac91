/*
 * Makes portal calls whose real answer comes later as a Response signal, and hands that answer to
 * the awaiting coroutine. `request` subscribes, sends the call and sleeps on `requestEnded`;
 * `requestAnswered` files the answer in `answers_` under its request path and emits that signal.
 * All requests of one portal object share the map, the signal and the abandonment count, so each
 * checks for its own outcome when woken.
 */
#include "platform/wayland/DesktopPortal.h"

#include "base/Log.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <qcoro/qcorosignal.h>

namespace mivato {
namespace {
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Our unique bus name as the portals spell it in object paths.
QString senderPathPart()
{
    // A bus name ":1.42" becomes "1_42": the colon is cut off and the dot replaced.
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return sender;
}
} // namespace

const QString DesktopPortal::service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPortal::path = QStringLiteral("/org/freedesktop/portal/desktop");

DesktopPortal::DesktopPortal(QString interface)
    : interface_(std::move(interface))
{
}

QDBusMessage DesktopPortal::versionQuery(const QString& interface)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << QStringLiteral("version");
    return get;
}

QCoro::Task<bool> DesktopPortal::isOffered()
{
    if (!QDBusConnection::sessionBus().isConnected())
        co_return false;
    auto asking = call(versionQuery(interface_), 5000);
    const QDBusMessage reply = co_await asking;
    // Any normal reply counts and the version in it is not read; an error, including a wait longer
    // than 5 s, means not offered.
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

QString DesktopPortal::sessionHandleFor(const QString& token)
{
    return QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2").arg(senderPathPart(), token);
}

QString DesktopPortal::sessionHandle(const QVariantMap& results)
{
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    // A missing handle ends as an empty string, which `closeSession` takes as nothing to close.
    if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return handle.value<QDBusObjectPath>().path();
    return handle.toString();
}

QCoro::Task<> DesktopPortal::closeSession(QString handle)
{
    if (handle.isEmpty())
        co_return;
    auto closing = call(closeMessage(handle), 2000);
    co_await closing;
}

QDBusMessage DesktopPortal::closeMessage(const QString& handle)
{
    return QDBusMessage::createMethodCall(
        service, handle, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close"));
}

void DesktopPortal::abandonRequests()
{
    // Counted up before the signal, so that a woken request sees the change and does not go back
    // to waiting. Requests made afterwards save the new count and are not affected.
    ++abandonments_;
    Q_EMIT requestEnded();
}

QCoro::Task<DesktopPortal::Response> DesktopPortal::request(QString method, QVariantList arguments, QVariantMap options)
{
    // Request paths are per connection, so the tokens count across portals.
    static int tokenCounter = 0;
    const QString token = QStringLiteral("mivato%1").arg(++tokenCounter);
    const QString requestPath
        = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(senderPathPart(), token);
    // Listening before the call, so a quick answer is not missed.
    QDBusConnection::sessionBus().connect(service, requestPath, requestInterface, QStringLiteral("Response"), this,
        SLOT(requestAnswered(uint, QVariantMap, QDBusMessage)));
    // The portal builds the Request path from this token. It must be the one in `requestPath`, or
    // the answer would arrive where nobody listens.
    options.insert(QStringLiteral("handle_token"), token);
    arguments.append(options);
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface_, method);
    message.setArguments(arguments);
    const std::uint64_t abandonments = abandonments_;
    auto calling = call(message);
    const QDBusMessage reply = co_await calling;
    // An error that arrives after an abandonment skips this branch, so the request is reported as
    // abandoned below and not as refused.
    if (reply.type() == QDBusMessage::ErrorMessage && abandonments == abandonments_) {
        // A refused call never answers through its Request object.
        qCWarning(log::hotkey).noquote() << QStringLiteral("desktop portal call failed: ") + reply.errorMessage();
        stopListening(requestPath);
        co_return Response {};
    }
    // The signal names no request, so a wake-up may be for another one. An answer that came before
    // the call's own reply is already in the map, and the loop is then not entered.
    while (answers_.find(requestPath) == answers_.end() && abandonments == abandonments_) {
        auto ending = qCoro(this, &DesktopPortal::requestEnded);
        co_await ending;
    }
    // For an abandoned request the subscription is still open; left so, a late answer would stay
    // in `answers_` uncollected.
    stopListening(requestPath);
    const auto it = answers_.find(requestPath);
    // An answer already filed wins over an abandonment.
    if (it == answers_.end())
        co_return Response { 2, {}, true };
    Response response = std::move(it->second);
    answers_.erase(it);
    co_return response;
}

void DesktopPortal::requestAnswered(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    stopListening(message.path());
    // Filed before the signal goes out, because the waiting request looks in the map when it
    // wakes.
    answers_[message.path()] = Response { response, results, false };
    Q_EMIT requestEnded();
}

void DesktopPortal::stopListening(const QString& requestPath)
{
    // These arguments must match those of the `connect` in `request`, or the subscription stays.
    QDBusConnection::sessionBus().disconnect(service, requestPath, requestInterface, QStringLiteral("Response"), this,
        SLOT(requestAnswered(uint, QVariantMap, QDBusMessage)));
}
} // namespace mivato
