#include "platform/wayland/PortalHotkeySource.h"

#include "base/Log.h"
#include "platform/wayland/PortalKeyTable.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <utility>

namespace {
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
} // namespace
Q_DECLARE_METATYPE(PortalShortcut)

namespace {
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

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString remoteInterface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString kdeBackend = QStringLiteral("org.freedesktop.impl.portal.desktop.kde");

// The portals answer the session handle as a string or, in some versions and
// interfaces, as an object path.
QString sessionHandle(const QVariantMap& results)
{
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return handle.value<QDBusObjectPath>().path();
    return handle.toString();
}

// KDE 5.27's portal subscribes to the presses of its shortcut component when
// the session is made, and only finds a component that already existed then.
// On the very first run the component is made by that same session, so no
// press would ever reach us until the session is made once more. (Making the
// component ourselves beforehand would leave the shortcut without keys: the
// desktop keeps an existing action's keys over the preferred ones.)
bool kdeShortcutComponentMissing(const QString& component)
{
    QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"),
        QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("getComponent"));
    get << component;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ErrorMessage
        && reply.errorName() == QLatin1String("org.kde.kglobalaccel.NoSuchComponent");
}

bool interfaceOffered(const QString& interface)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << QStringLiteral("version");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}
} // namespace

namespace mivato {
// KDE keeps an action that is no longer offered, keys and all, so a
// combination moved to another of our actions would stay taken by the old
// one and the new shortcut would get no keys. Those actions are removed
// from the component first.
void PortalHotkeySource::forgetDesktopShortcutsOtherThan(const QStringList& ids)
{
    const QString component = QString::fromLatin1(sessionToken);
    const QString service = QStringLiteral("org.kde.kglobalaccel");
    QDBusMessage path = QDBusMessage::createMethodCall(service, QStringLiteral("/kglobalaccel"),
        QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("getComponent"));
    path << component;
    const QDBusMessage found = QDBusConnection::sessionBus().call(path, QDBus::Block, 2000);
    if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty())
        return;
    QDBusMessage names
        = QDBusMessage::createMethodCall(service, found.arguments().at(0).value<QDBusObjectPath>().path(),
            QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("shortcutNames"));
    const QDBusMessage listed = QDBusConnection::sessionBus().call(names, QDBus::Block, 2000);
    if (listed.type() != QDBusMessage::ReplyMessage || listed.arguments().isEmpty())
        return;
    for (const QString& name : listed.arguments().at(0).toStringList()) {
        if (ids.contains(name))
            continue;
        QDBusMessage forget = QDBusMessage::createMethodCall(service, QStringLiteral("/kglobalaccel"),
            QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("unregister"));
        forget << component << name;
        QDBusConnection::sessionBus().call(forget, QDBus::Block, 2000);
    }
}

PortalHotkeySource::PortalHotkeySource()
{
    qRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

PortalHotkeySource::~PortalHotkeySource()
{
    close();
}

bool PortalHotkeySource::portalsOffered()
{
    return shortcutsPortalOffered() && remoteDesktopPortalOffered();
}

bool PortalHotkeySource::shortcutsPortalOffered()
{
    return QDBusConnection::sessionBus().isConnected() && interfaceOffered(shortcutsInterface);
}

bool PortalHotkeySource::remoteDesktopPortalOffered()
{
    return QDBusConnection::sessionBus().isConnected() && interfaceOffered(remoteInterface);
}

std::optional<HotkeyEventSource::OpenFailure> PortalHotkeySource::open()
{
    close();
    if (!portalsOffered())
        return OpenFailure::noInputAccess;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A portal that ended left its desktop backend running with our sessions
    // still open, and the backend refuses to make a session under a name it
    // still holds: the shortcut session's name is fixed, so those are closed
    // there first. Only KDE's backend runs both portals.
    for (const QString& handle : std::exchange(staleSessions_, {})) {
        bus.call(QDBusMessage::createMethodCall(kdeBackend, handle,
                     QStringLiteral("org.freedesktop.impl.portal.Session"), QStringLiteral("Close")),
            QDBus::Block, 2000);
        waitUntilClosedAtBackend(handle);
    }
    // Taking the whole message: a typed slot with the 64-bit timestamp is not
    // matched by Qt 6's D-Bus signal lookup, and the connection would silently
    // never fire.
    const bool watching = bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                              SLOT(shortcutSignal(QDBusMessage)))
        && bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Deactivated"), this,
            SLOT(shortcutSignal(QDBusMessage)));
    if (!watching) {
        for (const char* member : { "Activated", "Deactivated" })
            bus.disconnect(portalService, portalPath, shortcutsInterface, QString::fromLatin1(member), this,
                SLOT(shortcutSignal(QDBusMessage)));
        return OpenFailure::watchUnavailable;
    }
    watcher_ = std::make_unique<QDBusServiceWatcher>(portalService, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(watcher_.get(), &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!alive_)
            return;
        alive_ = false;
        qCCritical(log::hotkey).noquote()
            << QStringLiteral("the desktop portal went away — shortcuts and paste wait for it to return");
        for (const Event& release : tracker_.releaseAll())
            emitEvent(release);
        for (const QString& handle : { shortcutSession_, remoteSession_ })
            if (!handle.isEmpty())
                staleSessions_.append(handle);
        shortcutSession_.clear();
        remoteSession_.clear();
        remoteStarted_ = false;
    });
    open_ = true;
    alive_ = true;
    shortcutsValid_ = false;
    startRemoteDesktop();
    return std::nullopt;
}

void PortalHotkeySource::close()
{
    if (!open_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
        SLOT(shortcutSignal(QDBusMessage)));
    bus.disconnect(portalService, portalPath, shortcutsInterface, QStringLiteral("Deactivated"), this,
        SLOT(shortcutSignal(QDBusMessage)));
    watcher_.reset();
    if (alive_) {
        closeSession(shortcutSession_);
        closeSession(remoteSession_);
    }
    shortcutSession_.clear();
    remoteSession_.clear();
    remoteStarted_ = false;
    tracker_.releaseAll();
    requests_.clear();
    ++generation_;
    open_ = false;
    alive_ = false;
}

void PortalHotkeySource::setGrabs(const std::vector<Grab>& grabs)
{
    if (!open_ || !alive_)
        return;
    if (shortcutsValid_ && grabs == tracker_.shortcuts())
        return;
    // Recreating the session while a shortcut is held would lose its
    // release, so the change waits for the keys to come up.
    if (tracker_.isAnyHeld()) {
        pendingGrabs_ = grabs;
        return;
    }
    pendingGrabs_.reset();
    tracker_.setShortcuts(grabs);
    shortcutsValid_ = true;
    createShortcutSession();
}

void PortalHotkeySource::createShortcutSession()
{
    closeSession(shortcutSession_);
    QList<PortalShortcut> shortcuts;
    int fallbackIndex = 0;
    for (const Grab& grab : tracker_.shortcuts()) {
        const PortalKeyTable::Trigger trigger = grab.kind == Grab::Kind::key
            ? PortalKeyTable::preferredTrigger(grab.code, grab.modifiers, fallbackIndex)
            : PortalKeyTable::mouseButtonTrigger(fallbackIndex);
        if (!trigger.isExact) {
            ++fallbackIndex;
            qCInfo(log::hotkey).noquote()
                << QStringLiteral("%1 cannot be a desktop shortcut as bound; offering %2 instead")
                       .arg(grab.label, trigger.text);
        }
        shortcuts.append({ PortalShortcutTracker::shortcutId(grab),
            { { QStringLiteral("description"), grab.label }, { QStringLiteral("preferred_trigger"), trigger.text } } });
    }
    if (fallbackIndex > 0)
        qCInfo(log::hotkey).noquote() << PortalKeyTable::inexpressibleTriggersNote();
    QStringList ids;
    for (const PortalShortcut& shortcut : shortcuts)
        ids.append(shortcut.id);
    forgetDesktopShortcutsOtherThan(ids);
    const bool makeTwice = kdeShortcutComponentMissing(QString::fromLatin1(sessionToken));
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), QString::fromLatin1(sessionToken));
    options.insert(QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts));
    const int generation = ++generation_;
    callWithRequest(shortcutsInterface, QStringLiteral("CreateSession"), {}, options,
        [this, generation, makeTwice](uint response, const QVariantMap& results) {
            if (generation != generation_)
                return;
            if (response != 0) {
                qCCritical(log::hotkey).noquote() << QStringLiteral(
                    "the desktop refused the global shortcuts — dictation shortcuts do not work in this session");
                return;
            }
            shortcutSession_ = sessionHandle(results);
            if (makeTwice) {
                createShortcutSession();
                return;
            }
            qCInfo(log::hotkey).noquote() << QStringLiteral("desktop shortcuts registered");
        });
}

void PortalHotkeySource::startRemoteDesktop()
{
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), QStringLiteral("mivato_paste"));
    callWithRequest(remoteInterface, QStringLiteral("CreateSession"), {}, options,
        [this](uint response, const QVariantMap& results) {
            if (response != 0) {
                qCCritical(log::delivery).noquote()
                    << QStringLiteral("the desktop refused a keyboard session — pasting cannot press Ctrl+V");
                return;
            }
            remoteSession_ = sessionHandle(results);
            const QDBusObjectPath session(remoteSession_);
            QVariantMap devices;
            devices.insert(QStringLiteral("types"), uint(1)); // keyboard only
            callWithRequest(remoteInterface, QStringLiteral("SelectDevices"), { QVariant::fromValue(session) }, devices,
                [this, session](uint selected, const QVariantMap&) {
                    if (selected != 0) {
                        qCCritical(log::delivery).noquote()
                            << QStringLiteral("the desktop refused the keyboard — pasting cannot press Ctrl+V");
                        return;
                    }
                    callWithRequest(remoteInterface, QStringLiteral("Start"),
                        { QVariant::fromValue(session), QString() }, {}, [this](uint started, const QVariantMap&) {
                            remoteStarted_ = started == 0;
                            reportedNoKeyboard_ = reportedNoKeyboard_ && !remoteStarted_;
                            if (remoteStarted_)
                                qCInfo(log::delivery).noquote() << QStringLiteral("desktop keyboard session started");
                            if (!remoteStarted_)
                                qCCritical(log::delivery).noquote() << QStringLiteral(
                                    "the desktop did not allow sending keys — pasting cannot press Ctrl+V");
                        });
                });
        });
}

void PortalHotkeySource::postKeys(const std::vector<KeyStroke>& strokes)
{
    if (!remoteStarted_ || remoteSession_.isEmpty()) {
        // Once until the session is back, not at every paste.
        if (!reportedNoKeyboard_)
            qCCritical(log::delivery).noquote()
                << QStringLiteral("no keyboard session with the desktop — keys not sent");
        reportedNoKeyboard_ = true;
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const KeyStroke& stroke : strokes) {
        const std::optional<std::uint32_t> evdev = PortalKeyTable::evdevCodeForKeyCode(stroke.code);
        if (!evdev)
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(
            portalService, portalPath, remoteInterface, QStringLiteral("NotifyKeyboardKeycode"));
        call << QVariant::fromValue(QDBusObjectPath(remoteSession_)) << QVariantMap() << int(*evdev)
             << uint(stroke.pressed ? 1 : 0);
        // One after the other: the portal does not keep the order of calls
        // still in flight, and Ctrl arriving after V is no paste.
        bus.call(call, QDBus::Block, 1000);
    }
}

void PortalHotkeySource::shortcutSignal(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    if (arguments.at(0).value<QDBusObjectPath>().path() != shortcutSession_)
        return;
    const QString id = arguments.at(1).toString();
    if (message.member() == QLatin1String("Activated")) {
        emitEvent(tracker_.activated(id));
        return;
    }
    emitEvent(tracker_.deactivated(id));
    if (pendingGrabs_ && !tracker_.isAnyHeld()) {
        const std::vector<Grab> grabs = *pendingGrabs_;
        setGrabs(grabs);
    }
}

void PortalHotkeySource::emitEvent(const std::optional<Event>& event)
{
    if (event && onEvent)
        onEvent(*event);
}

void PortalHotkeySource::callWithRequest(
    const QString& interface, const QString& method, QVariantList arguments, QVariantMap options, Continuation then)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("mivato%1").arg(++tokenCounter_);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // Listening before the call, so a quick answer is not missed.
    bus.connect(portalService, requestPath, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), this, SLOT(requestAnswered(uint, QVariantMap, QDBusMessage)));
    requests_[requestPath] = std::move(then);
    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, interface, method);
    arguments.append(options);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this, requestPath](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            if (!w->isError())
                return;
            // A refused call never answers through its Request object.
            qCWarning(log::hotkey).noquote() << QStringLiteral("desktop portal call failed: ") + w->error().message();
            const auto it = requests_.find(requestPath);
            if (it == requests_.end())
                return;
            Continuation then = std::move(it->second);
            requests_.erase(it);
            then(2, {});
        });
}

void PortalHotkeySource::requestAnswered(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    QDBusConnection::sessionBus().disconnect(portalService, message.path(),
        QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
        SLOT(requestAnswered(uint, QVariantMap, QDBusMessage)));
    const auto it = requests_.find(message.path());
    if (it == requests_.end())
        return;
    Continuation then = std::move(it->second);
    requests_.erase(it);
    then(response, results);
}

void PortalHotkeySource::closeSession(QString& handle)
{
    if (handle.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.call(QDBusMessage::createMethodCall(
                 portalService, handle, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")),
        QDBus::Block, 2000);
    waitUntilClosedAtBackend(handle);
    handle.clear();
}

void PortalHotkeySource::waitUntilClosedAtBackend(const QString& handle)
{
    // KDE's backend drops a closed session a moment later, and only then
    // gives up its name and its shortcuts; a session made under the same name
    // before that is refused, or loses its shortcuts when the old one goes.
    QDeadlineTimer deadline(1000);
    while (!deadline.hasExpired()) {
        QDBusMessage probe = QDBusMessage::createMethodCall(
            kdeBackend, handle, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
        probe << QStringLiteral("org.freedesktop.impl.portal.Session");
        if (QDBusConnection::sessionBus().call(probe, QDBus::Block, 500).type() != QDBusMessage::ReplyMessage)
            return;
        QThread::msleep(10);
    }
}
} // namespace mivato
