#pragma once
// The GlobalShortcuts portal: a session that carries our shortcuts, and the
// presses and releases of those shortcuts.
//
//     GlobalShortcutsPortal portal;
//     QObject::connect(&portal, &GlobalShortcutsPortal::activated, ...);
//     portal.watch();
//     auto creating = portal.createSession(token, { { id, label, QStringLiteral("CTRL+ALT+D") } });
//     const QString session = co_await creating;      // empty when the desktop refused
//
// KDE 5.27 registers shortcuts only when they come with the session
// (`BindShortcuts` registers nothing), so they are always passed there.
//
// Thread rule: GUI thread only.
#include "platform/wayland/DesktopPortal.h"

#include <QList>

namespace mivato {
class GlobalShortcutsPortal final : public DesktopPortal {
    Q_OBJECT
public:
    struct Shortcut {
        QString id;
        QString description;
        QString preferredTrigger;
    };

    static const QString name;

    GlobalShortcutsPortal();
    ~GlobalShortcutsPortal() override;

    // Listens to Activated and Deactivated; false when the bus would not.
    bool watch();
    void unwatch();
    QCoro::Task<QString> createSession(QString token, QList<Shortcut> shortcuts);

Q_SIGNALS:
    void activated(const QString& session, const QString& id);
    void deactivated(const QString& session, const QString& id);

private Q_SLOTS:
    // Activated or Deactivated(session, shortcut id, timestamp, options).
    void shortcutSignal(const QDBusMessage& message);

private:
    bool watching_ = false;
};
} // namespace mivato
