#pragma once
// The global-shortcut monitor over a desktop event source. It decodes the
// desktop's key and button events against the user's bindings, keeps bound
// keys from the front application by the source's grabs, feeds presses and
// releases into the shortcut state machine and carries out its effects: the
// coordinator's handlers and the release-check timer. Held shortcuts are
// guarded against a lost release by a 0.25 s watchdog that probes the key or
// button, and the Fn key and held mouse buttons by a 120 s limit. Every 2 s it
// checks that the source's connections live, and rebuilds them when not.
//
//     EventTapHotkeyMonitor monitor(bindings, std::make_unique<X11HotkeySource>());
//     monitor.onPressStart = [&](ShortcutAction a) { return coordinator.begin(a); };
//     monitor.start();                      // throws HotkeyMonitorError
//
// Events the monitor posts itself (postKeys) are never fed. A key the source
// does not grab cannot be swallowed, and neither can its autorepeats.
//
// Thread rule: GUI thread only; the handlers are called there.
#include "dictation/HotkeyClock.h"
#include "dictation/HotkeyMonitor.h"
#include "dictation/PressKey.h"
#include "dictation/ShortcutStateMachine.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace mivato {
class EventTapHotkeyMonitor final : public HotkeyMonitor {
public:
    static constexpr double healthCheckInterval = 2.0;
    static constexpr double watchdogInterval = 0.25;
    static constexpr double holdSafetyLimit = 120.0;
    static constexpr std::int64_t fnKeyCode = 63;

    // A null clock means the system clock with Qt timers.
    EventTapHotkeyMonitor(
        ShortcutBindings bindings, std::unique_ptr<HotkeyEventSource> source, std::shared_ptr<HotkeyClock> clock = {});
    ~EventTapHotkeyMonitor() override;
    EventTapHotkeyMonitor(const EventTapHotkeyMonitor&) = delete;
    EventTapHotkeyMonitor& operator=(const EventTapHotkeyMonitor&) = delete;

    void start() override;
    void stop() override;
    void updateBindings(const ShortcutBindings& bindings) override;
    bool postKeys(const std::vector<HotkeyEventSource::KeyStroke>& strokes) override;
    bool areKeysHeld() override;
    bool isForeignKeyboardGrabActive() override;

    // "toggleRecording=right Command, cancelRecording=combination, …", for logs.
    static QString bindingsDescription(const ShortcutBindings& bindings);
    // The key's name in log lines, "key" when it has none.
    static QString keyName(std::int64_t code);

    const ShortcutStateMachine& machine() const { return machine_; }
    std::optional<ShortcutAction> activeAction() const { return activeAction_; }
    const std::map<PressKey, ShortcutAction>& pendingSuppressions() const { return pendingSuppressions_; }
    // Whether the last fed event was one the machine swallows.
    bool lastEventSwallowed() const { return lastEventSwallowed_; }

private:
    struct Guard {
        ShortcutAction action;
        PressKey key;
        QString name;
    };

    void handleEvent(const HotkeyEventSource::Event& event);
    bool decodeKey(const HotkeyEventSource::Event& event);
    bool decodeButton(const HotkeyEventSource::Event& event);
    std::optional<ShortcutAction> matchKey(std::int64_t code, std::uint64_t modifiers) const;
    bool feed(ShortcutAction action, bool pressed, std::optional<PressKey> cause);
    void applyBookkeeping(const std::vector<ShortcutEffect>& effects);
    void carryOut(const std::vector<ShortcutEffect>& effects, std::optional<PressKey> cause);
    void releaseCheckFired();
    void rearmHoldGuards();
    void stopHoldGuards();
    void watchdogTick();
    void safetyLimitFired();
    void forceEndHeldSession(const QString& reason);
    void healthCheck();
    void refreshGrabs();
    void grabRefused(const HotkeyEventSource::Grab& grab);

    ShortcutBindings bindings_;
    std::unique_ptr<HotkeyEventSource> source_;
    std::shared_ptr<HotkeyClock> clock_;
    ShortcutStateMachine machine_;
    bool installed_ = false;
    bool hasSeenFirstEvent_ = false;
    bool lastEventSwallowed_ = false;
    HotkeyClock::TimerId healthCheckTimer_ = 0;
    HotkeyClock::TimerId releaseTimer_ = 0;
    HotkeyClock::TimerId watchdogTimer_ = 0;
    HotkeyClock::TimerId safetyTimer_ = 0;
    std::optional<Guard> watched_;
    std::optional<Guard> safetyGuard_;
    std::optional<ShortcutAction> activeAction_;
    std::map<PressKey, ShortcutAction> pendingSuppressions_;
};
} // namespace mivato
