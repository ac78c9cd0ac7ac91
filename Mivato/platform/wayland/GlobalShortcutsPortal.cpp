/*
 * Turns the portal's press and release signals into Qt signals and creates sessions whose
 * shortcuts travel inside the creation call. The constructor registers the D-Bus types that
 * createSession later marshals. Both bus signals arrive in one slot, which tells them apart by
 * member name, and a flag shared by watch and unwatch records whether connections may exist.
 */
#include "platform/wayland/GlobalShortcutsPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace {
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
} // namespace
Q_DECLARE_METATYPE(PortalShortcut)

namespace {
// Writes a structure of a string and a variant map; the reader below has to take the fields in the
// same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

const char* const shortcutSignals[] = { "Activated", "Deactivated" };
} // namespace

namespace mivato {
const QString GlobalShortcutsPortal::name = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

GlobalShortcutsPortal::GlobalShortcutsPortal()
    : DesktopPortal(name)
{
    // QtDBus cannot marshal a custom type it does not know, so the element and its list are both
    // registered before any createSession can run.
    qRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

GlobalShortcutsPortal::~GlobalShortcutsPortal()
{
    unwatch();
}

bool GlobalShortcutsPortal::watch()
{
    // Taking the whole message: a typed slot with the 64-bit timestamp is not
    // matched by Qt 6's D-Bus signal lookup, and the connection would silently
    // never fire.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Set before connecting: if the second signal fails, unwatch must still take back the first,
    // and with the flag unset it would return at once.
    watching_ = true;
    for (const char* member : shortcutSignals)
        if (!bus.connect(service, path, name, QString::fromLatin1(member), this, SLOT(shortcutSignal(QDBusMessage)))) {
            unwatch();
            return false;
        }
    return true;
}

void GlobalShortcutsPortal::unwatch()
{
    // Lets the destructor call this after an earlier unwatch or a failed watch without
    // disconnecting twice.
    if (!watching_)
        return;
    watching_ = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const char* member : shortcutSignals)
        bus.disconnect(service, path, name, QString::fromLatin1(member), this, SLOT(shortcutSignal(QDBusMessage)));
}

// Takes its arguments by value, since the coroutine outlives the call that started it and
// references could dangle across the wait.
QCoro::Task<QString> GlobalShortcutsPortal::createSession(QString token, QList<Shortcut> shortcuts)
{
    QList<PortalShortcut> offered;
    for (const Shortcut& shortcut : shortcuts)
        offered.append({ shortcut.id,
            { { QStringLiteral("description"), shortcut.description },
                { QStringLiteral("preferred_trigger"), shortcut.preferredTrigger } } });
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), token);
    options.insert(QStringLiteral("shortcuts"), QVariant::fromValue(offered));
    auto creating = request(QStringLiteral("CreateSession"), {}, options);
    const Response created = co_await creating;
    co_return created.isGranted() ? sessionHandle(created.results) : QString();
}

void GlobalShortcutsPortal::shortcutSignal(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    // An argument that is no object path becomes an empty path here.
    const QString session = arguments.at(0).value<QDBusObjectPath>().path();
    const QString id = arguments.at(1).toString();
    if (message.member() == QLatin1String("Activated"))
        Q_EMIT activated(session, id);
    else
        Q_EMIT deactivated(session, id);
}
} // namespace mivato
