#pragma once
// The RemoteDesktop portal, for the paste keys: a session with a keyboard,
// and keys pressed and released in it by their evdev codes.
//
//     RemoteDesktopPortal portal;
//     auto starting = portal.startKeyboardSession(token);
//     const RemoteDesktopPortal::KeyboardSession session = co_await starting;
//     auto pressing = portal.notifyKey(session.handle, 29, true);   // left Ctrl down
//     co_await pressing;
//
// KDE does not ask an unsandboxed caller for consent, so `Start` answers at
// once there; GNOME asks the user.
//
// Thread rule: GUI thread only.
#include "platform/wayland/DesktopPortal.h"

namespace mivato {
class RemoteDesktopPortal final : public DesktopPortal {
    Q_OBJECT
public:
    struct KeyboardSession {
        QString handle; // empty: no session was made
        bool isStarted = false;
    };

    static const QString name;

    RemoteDesktopPortal();

    // Failures are logged here, as what they mean for the paste.
    QCoro::Task<KeyboardSession> startKeyboardSession(QString token);
    // Whether the portal took the key.
    QCoro::Task<bool> notifyKey(QString session, std::uint32_t evdevCode, bool pressed);
    static QDBusMessage keyMessage(const QString& session, std::uint32_t evdevCode, bool pressed);
};
} // namespace mivato
