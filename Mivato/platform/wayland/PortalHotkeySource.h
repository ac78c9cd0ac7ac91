#pragma once
// The hotkey source of a Wayland session, where no program may watch or send
// keys of the whole desktop: the grabs become shortcuts of one GlobalShortcuts
// portal session (a fixed session token, so the desktop keeps the user's keys
// across runs), and posted keys go through a RemoteDesktop session with a
// keyboard, started once and kept.
//
//     PortalHotkeySource source;
//     source.onEvent = [&](const HotkeyEventSource::Event& e) { ... };
//     if (auto failure = source.open()) ...             // portals not offered
//     source.setGrabs(grabs);                           // (re)creates the shortcut session
//     source.postKeys({ { 59, true }, { 9, true }, { 9, false }, { 59, false } });
//
// Only shortcut presses and releases arrive; no other key is seen. A portal
// that goes away makes the source not alive until it is opened again.
//
// Thread rule: GUI thread only; the portal's answers arrive on its event loop.
#include "platform/input/HotkeyEventSource.h"
#include "platform/wayland/PortalShortcutTracker.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>

class QDBusServiceWatcher;

namespace mivato {
class PortalHotkeySource final : public QObject, public HotkeyEventSource {
    Q_OBJECT
public:
    // The session token that names our component in the desktop's settings.
    static constexpr const char* sessionToken = "mivato_dictation";

    PortalHotkeySource();
    ~PortalHotkeySource() override;

    // Whether the session bus offers both the GlobalShortcuts and the
    // RemoteDesktop portal (asking may start the portal).
    static bool portalsOffered();
    static bool shortcutsPortalOffered();
    static bool remoteDesktopPortalOffered();
    // Removes the actions of our component in KDE's shortcut settings other
    // than `ids`, keys and all (nothing on other desktops).
    static void forgetDesktopShortcutsOtherThan(const QStringList& ids);

    std::optional<OpenFailure> open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool isAlive() const override { return open_ && alive_; }
    void setGrabs(const std::vector<Grab>& grabs) override;
    void postKeys(const std::vector<KeyStroke>& strokes) override;
    // The desktop tells only when a shortcut is let go, not which modifiers
    // are down: held while a shortcut is.
    bool areKeysHeld() override { return tracker_.isAnyHeld(); }
    bool isKeyDown(std::int64_t code) override { return tracker_.isKeyDown(code); }
    bool isButtonDown(std::int64_t number) override { return tracker_.isButtonDown(number); }
    // No program can take the whole keyboard from the portal.
    bool isForeignKeyboardGrabActive() override { return false; }
    // The keyboard session answered: posted keys reach the desktop.
    bool canPostKeys() const { return isAlive() && remoteStarted_; }
    // Both portal sessions answered: shortcuts arrive and keys can be sent.
    bool isReady() const { return canPostKeys() && !shortcutSession_.isEmpty(); }

private Q_SLOTS:
    // Activated or Deactivated(session, shortcut id, timestamp, options).
    void shortcutSignal(const QDBusMessage& message);
    void requestAnswered(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    using Continuation = std::function<void(uint response, const QVariantMap& results)>;
    // Calls a portal method that answers through a Request object; `then`
    // runs with the Response.
    void callWithRequest(const QString& interface, const QString& method, QVariantList arguments, QVariantMap options,
        Continuation then);
    void createShortcutSession();
    void startRemoteDesktop();
    // Closes the session and waits until the desktop's backend let it go.
    void closeSession(QString& handle);
    static void waitUntilClosedAtBackend(const QString& handle);
    void emitEvent(const std::optional<Event>& event);

    bool open_ = false;
    bool alive_ = false;
    bool shortcutsValid_ = false;
    std::optional<std::vector<Grab>> pendingGrabs_;
    PortalShortcutTracker tracker_;
    QString shortcutSession_;
    QString remoteSession_;
    bool remoteStarted_ = false;
    bool reportedNoKeyboard_ = false;
    // Sessions of a portal that went away, closed at its backend on reopening.
    QStringList staleSessions_;
    int generation_ = 0;
    int tokenCounter_ = 0;
    std::map<QString, Continuation> requests_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
};
} // namespace mivato
