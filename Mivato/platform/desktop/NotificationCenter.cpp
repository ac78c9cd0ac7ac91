/*
 * Sends desktop notifications as asynchronous D-Bus calls. A post first learns whether the server
 * reads markup, then sends the body escaped or as it is. The answer is kept in two flags, so later
 * calls skip that round trip, while a failed lookup is not kept and the next call asks again.
 * Errors travel back to the caller's completion as text.
 */
#include "platform/desktop/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace mivato {
namespace {
const char* const service = "org.freedesktop.Notifications";
const char* const path = "/org/freedesktop/Notifications";
const char* const interface = "org.freedesktop.Notifications";

// The owner is both the watcher's parent and the context of the connection, so when it is
// destroyed before the reply comes, the handler is not run and its captured pointer to the owner
// is not used.
void whenAnswered(QObject* owner, const QDBusMessage& message, std::function<void(const QDBusPendingCall&)> handler)
{
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(message);
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [handler, watcher] {
        handler(*watcher);
        watcher->deleteLater();
    });
}
} // namespace

NotificationCenter::NotificationCenter(QObject* parent)
    : QObject(parent)
{
}

QString NotificationCenter::escapedForMarkup(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // One pass over the source, so the & of an entity just written is not escaped again: a&b
        // gives a&amp;b.
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

void NotificationCenter::withCapabilities(std::function<void(bool, bool, const QString&)> next)
{
    // A known answer runs `next` before this returns; otherwise it runs later from the event loop,
    // so callers must cope with both.
    if (capabilitiesKnown_) {
        next(true, bodyMarkup_, {});
        return;
    }
    const QDBusMessage message
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    whenAnswered(this, message, [this, next](const QDBusPendingCall& call) {
        QDBusPendingReply<QStringList> reply = call;
        if (reply.isError()) {
            next(false, false, reply.error().message());
            return;
        }
        capabilitiesKnown_ = true;
        bodyMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
        next(true, bodyMarkup_, {});
    });
}

void NotificationCenter::requestAuthorization(Completion done)
{
    withCapabilities([done](bool, bool, const QString& error) {
        if (done)
            done(error);
    });
}

void NotificationCenter::post(const QString& title, const QString& body, Completion done)
{
    withCapabilities([this, title, body, done](bool ok, bool markup, const QString& error) {
        if (!ok) {
            if (done)
                done(error);
            return;
        }
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
        const QVariantMap hints { { QStringLiteral("urgency"), QVariant::fromValue(uchar(1)) } };
        // The arguments go out with their D-Bus types, hence the explicit uint and int; id 0
        // replaces no earlier notification and -1 leaves the timeout to the server.
        message << QStringLiteral("Mivato") << uint(0) << QStringLiteral("app.mivato.Mivato") << title
                << (markup ? escapedForMarkup(body) : body) << QStringList() << hints << int(-1);
        whenAnswered(this, message, [done](const QDBusPendingCall& call) {
            if (done)
                done(call.isError() ? call.error().message() : QString());
        });
    });
}
} // namespace mivato
