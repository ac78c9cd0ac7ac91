/*
 * A keyboard session is opened in three awaited portal requests, CreateSession, SelectDevices and
 * Start, and each runs only if the one before was granted. Key strokes are then posted into the
 * session by its handle. The key message is built apart from its sending, so it can also go out
 * over a blocking call without a portal object.
 */
#include "platform/wayland/RemoteDesktopPortal.h"

#include "base/Log.h"

#include <QDBusObjectPath>

namespace mivato {
const QString RemoteDesktopPortal::name = QStringLiteral("org.freedesktop.portal.RemoteDesktop");

RemoteDesktopPortal::RemoteDesktopPortal()
    : DesktopPortal(name)
{
}

namespace {
// Whether a step ends the start: silently when the request was abandoned,
// with what the refusal means for the paste otherwise.
bool endsStart(const DesktopPortal::Response& response, const QString& refusal)
{
    // An abandoned request logs nothing but still ends the start, since it was not granted either.
    if (!response.isAbandoned && !response.isGranted())
        qCCritical(log::delivery).noquote() << refusal;
    return !response.isGranted();
}
} // namespace

QCoro::Task<RemoteDesktopPortal::KeyboardSession> RemoteDesktopPortal::startKeyboardSession(QString token)
{
    KeyboardSession session;
    auto creating = request(QStringLiteral("CreateSession"), {}, { { QStringLiteral("session_handle_token"), token } });
    const Response created = co_await creating;
    if (endsStart(created, QStringLiteral("the desktop refused a keyboard session — pasting cannot press Ctrl+V")))
        co_return session;
    // Stored before the later steps, so a refusal there returns a handle with isStarted false, and
    // the caller can still close that session.
    session.handle = sessionHandle(created.results);
    const QVariant handle = QVariant::fromValue(QDBusObjectPath(session.handle));
    // Keyboard only.
    auto selecting = request(QStringLiteral("SelectDevices"), { handle }, { { QStringLiteral("types"), uint(1) } });
    const Response selected = co_await selecting;
    if (endsStart(selected, QStringLiteral("the desktop refused the keyboard — pasting cannot press Ctrl+V")))
        co_return session;
    auto starting = request(QStringLiteral("Start"), { handle, QString() }, {});
    const Response started = co_await starting;
    if (endsStart(started, QStringLiteral("the desktop did not allow sending keys — pasting cannot press Ctrl+V")))
        co_return session;
    session.isStarted = true;
    qCInfo(log::delivery).noquote() << QStringLiteral("desktop keyboard session started");
    co_return session;
}

QCoro::Task<bool> RemoteDesktopPortal::notifyKey(QString session, std::uint32_t evdevCode, bool pressed)
{
    auto notifying = call(keyMessage(session, evdevCode, pressed), 1000);
    const QDBusMessage reply = co_await notifying;
    // An error reply, which is also how a timeout arrives, counts as the key not taken.
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

QDBusMessage RemoteDesktopPortal::keyMessage(const QString& session, std::uint32_t evdevCode, bool pressed)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, name, QStringLiteral("NotifyKeyboardKeycode"));
    // The portal checks the D-Bus signature, so the casts matter: a signed key code, then an
    // unsigned state. Pressing left Ctrl sends 29 and 1, releasing it 29 and 0.
    message << QVariant::fromValue(QDBusObjectPath(session)) << QVariantMap() << int(evdevCode)
            << uint(pressed ? 1 : 0);
    return message;
}
} // namespace mivato
