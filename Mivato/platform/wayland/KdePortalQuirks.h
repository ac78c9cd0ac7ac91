#pragma once
// What KDE Plasma 5.27's portals need beyond the portal protocol, asked of
// its shortcut service and its portal backend directly. On other desktops
// those services are missing and every step does nothing.
//
//     KdePortalQuirks kde;
//     auto releasing = kde.releaseSession(DesktopPortal::sessionHandleFor(token));
//     co_await releasing;                 // before a session under `token` is made again
//
// Thread rule: GUI thread only.
#include "platform/wayland/DBusCaller.h"

#include <QString>
#include <QStringList>
#include <chrono>

namespace mivato {
class KdePortalQuirks final : public DBusCaller {
    Q_OBJECT
public:
    using DBusCaller::DBusCaller;

    // KDE 5.27's portal subscribes to the presses of its shortcut component
    // when the session is made, and only finds a component that already
    // existed then. On the very first run the component is made by that same
    // session, so no press would ever reach us until the session is made once
    // more. (Making the component ourselves beforehand would leave the
    // shortcut without keys: the desktop keeps an existing action's keys over
    // the preferred ones.)
    QCoro::Task<bool> isShortcutComponentMissing(QString component);
    // KDE keeps an action that is no longer offered, keys and all, so a
    // combination moved to another of our actions would stay taken by the old
    // one and the new shortcut would get no keys. Removes the actions of
    // `component` other than `ids`.
    QCoro::Task<> forgetShortcutsOtherThan(QString component, QStringList ids);
    // KDE's backend drops a closed session a moment later, and only then
    // gives up its name and its shortcuts; a session made under the same name
    // before that is refused, or loses its shortcuts when the old one goes.
    // A portal that ended also leaves its sessions open at the backend. A
    // session the backend still holds under `handle` is closed there and
    // awaited until it is gone (up to a second).
    QCoro::Task<> releaseSession(QString handle);
    // The backend's own session object: closing it, and asking whether it is
    // still there (answered while it is).
    static QDBusMessage backendCloseMessage(const QString& handle);
    static QDBusMessage backendProbeMessage(const QString& handle);
    // How long a released session is waited for, and how often asked after.
    static constexpr std::chrono::milliseconds releaseWait { 1000 };
    static constexpr std::chrono::milliseconds releaseProbeInterval { 10 };

private:
    QCoro::Task<bool> backendHolds(QString handle);
};
} // namespace mivato
