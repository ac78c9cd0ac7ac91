#pragma once
// What the desktop portals share: the one portal object on the session bus,
// methods that answer through a Request object, and the sessions they make.
// Each portal interface is a subclass.
//
//     auto creating = request(QStringLiteral("CreateSession"), {}, options);
//     const DesktopPortal::Response created = co_await creating;
//     if (created.isGranted()) handle = sessionHandle(created.results);
//
// Requests still unanswered when the portal goes away are ended by
// `abandonRequests`; they would never be answered.
//
// Thread rule: GUI thread only; the answers arrive on its event loop.
#include "platform/wayland/DBusCaller.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <map>

namespace mivato {
class DesktopPortal : public DBusCaller {
    Q_OBJECT
public:
    struct Response {
        // 0 granted, 1 cancelled by the user, 2 refused or failed.
        uint code = 2;
        QVariantMap results;
        // Ended by `abandonRequests`, not by the desktop.
        bool isAbandoned = false;

        bool isGranted() const { return code == 0; }
    };

    static const QString service;
    static const QString path;

    explicit DesktopPortal(QString interface);

    const QString& interface() const { return interface_; }
    // The desktop offers this portal (asking starts a portal that ended).
    QCoro::Task<bool> isOffered();
    // The question `isOffered` asks, for the start-up probe.
    static QDBusMessage versionQuery(const QString& interface);
    void abandonRequests();
    // The handle a session made with `token` gets on our connection.
    static QString sessionHandleFor(const QString& token);
    // Closes a session of ours; the reply only says the portal took the call.
    QCoro::Task<> closeSession(QString handle);
    static QDBusMessage closeMessage(const QString& handle);

Q_SIGNALS:
    void requestEnded();

protected:
    // Calls a method of this portal that answers through a Request object.
    QCoro::Task<Response> request(QString method, QVariantList arguments, QVariantMap options);
    // The portals answer the session handle as a string or, in some versions
    // and interfaces, as an object path.
    static QString sessionHandle(const QVariantMap& results);

private Q_SLOTS:
    void requestAnswered(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    void stopListening(const QString& requestPath);

    QString interface_;
    std::map<QString, Response> answers_;
    std::uint64_t abandonments_ = 0;
};
} // namespace mivato
