#pragma once
// The hotkey source of a Wayland session, where no program may watch or send
// keys of the whole desktop: the grabs become shortcuts of one GlobalShortcuts
// portal session (a fixed session token, so the desktop keeps the user's keys
// across runs), and posted keys go through a RemoteDesktop session with a
// keyboard, started once and kept.
//
//     PortalHotkeySource source;
//     source.onEvent = [&](const HotkeyEventSource::Event& e) { ... };
//     if (auto failure = source.open()) ...             // no session bus
//     source.setGrabs(grabs);                           // (re)creates the shortcut session
//     source.postKeys({ { 59, true }, { 9, true }, { 9, false }, { 59, false } });
//
// Only shortcut presses and releases arrive; no other key is seen. Opening
// returns at once and the sessions are made in the background (`isReady`);
// a portal that is not there or goes away makes the source not alive until
// it is opened again.
//
// Thread rule: GUI thread only; the portal's answers arrive on its event loop.
#include "platform/input/HotkeyEventSource.h"
#include "platform/wayland/GlobalShortcutsPortal.h"
#include "platform/wayland/KdePortalQuirks.h"
#include "platform/wayland/PortalShortcutTracker.h"
#include "platform/wayland/RemoteDesktopPortal.h"

#include <QObject>
#include <QString>
#include <deque>
#include <memory>

class QDBusServiceWatcher;

namespace mivato {
class PortalHotkeySource final : public QObject, public HotkeyEventSource {
    Q_OBJECT
public:
    // The session token that names our component in the desktop's settings.
    static constexpr const char* sessionToken = "mivato_dictation";
    static constexpr const char* keyboardToken = "mivato_paste";

    PortalHotkeySource();
    ~PortalHotkeySource() override;

    // Whether the session bus offers both the GlobalShortcuts and the
    // RemoteDesktop portal: start-up questions that wait for the answer
    // (asking may start the portal).
    static bool portalsOffered();
    static bool shortcutsPortalOffered();
    static bool remoteDesktopPortalOffered();

    std::optional<OpenFailure> open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool isAlive() const override { return open_ && alive_; }
    void setGrabs(const std::vector<Grab>& grabs) override;
    // Sent one after the other in the background, each awaited before the next.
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

private:
    struct Key {
        std::uint32_t evdevCode = 0;
        bool pressed = true;
    };

    // Every coroutine below carries the generation it began in and stops
    // once the source was closed or lost its portal meanwhile.
    QCoro::Task<> establish(int generation);
    QCoro::Task<> startKeyboard(int generation);
    // Makes the shortcut session anew, again while grabs changed meanwhile.
    void renewShortcutSession();
    QCoro::Task<> renewShortcutSessions(int generation);
    QCoro::Task<> makeShortcutSession(int generation);
    // Closes `handle` (none: only what the backend still holds under our
    // name) and waits until the backend let go.
    QCoro::Task<> letGoOfShortcutSession(QString handle);
    QCoro::Task<> sendKeys(int generation);
    void shortcutSignal(const QString& session, const QString& id, bool activated);
    void portalLost();
    // Ends what runs for the current generation.
    void endGeneration();
    void emitEvent(const std::optional<Event>& event);

    GlobalShortcutsPortal shortcuts_;
    RemoteDesktopPortal remote_;
    KdePortalQuirks kde_;
    bool open_ = false;
    bool alive_ = false;
    bool established_ = false;
    bool shortcutsValid_ = false;
    bool renewing_ = false;
    bool renewAgain_ = false;
    std::optional<std::vector<Grab>> pendingGrabs_;
    PortalShortcutTracker tracker_;
    QString shortcutSession_;
    QString remoteSession_;
    bool remoteStarted_ = false;
    bool reportedNoKeyboard_ = false;
    std::deque<Key> keys_;
    bool sendingKeys_ = false;
    int generation_ = 0;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
};
} // namespace mivato
