#pragma once
// The three things dictation needs of the desktop, as the screens show them:
// hearing the microphone, watching keys (for the global shortcut) and sending
// keys (for pasting). On Linux these are capability checks, not grants.
#include "platform/desktop/KeyAccessGap.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>

namespace mivato {
enum class PermissionStatus { notDetermined, denied, authorized };

struct PermissionsSnapshot {
    PermissionStatus microphone = PermissionStatus::notDetermined;
    PermissionStatus accessibility = PermissionStatus::denied;
    PermissionStatus postEvent = PermissionStatus::denied;
    // Why keys cannot be watched or sent; none while both can.
    KeyAccessGap keyAccessGap = KeyAccessGap::none;
    friend bool operator==(const PermissionsSnapshot&, const PermissionsSnapshot&) = default;
};

enum class SettingsPanel { microphone, accessibility };

class PermissionsService : public QObject {
    Q_OBJECT
public:
    // What the system answers; the production probes by default.
    struct Probes {
        std::function<bool()> microphone;
        std::function<bool()> watchKeys;
        std::function<bool()> postKeys;
        std::function<void(SettingsPanel)> openSettings;
        // What is missing for keys; none (or no probe) while nothing is.
        std::function<KeyAccessGap()> keyAccessGap = {};
        // Whether `openSettings` has something to open; none: nothing.
        std::function<bool(SettingsPanel)> canOpenSettings = {};
    };
    static Probes systemProbes();

    explicit PermissionsService(Probes probes = systemProbes(), QObject* parent = nullptr);

    PermissionStatus microphoneStatus() const { return snapshot_.microphone; }
    PermissionStatus accessibilityStatus() const { return snapshot_.accessibility; }
    PermissionStatus postEventStatus() const { return snapshot_.postEvent; }
    PermissionsSnapshot snapshot() const { return snapshot_; }

    // Asks the desktop again, off the main thread (the audio server may take
    // seconds to answer), then publishes. Until the first refresh the statuses
    // are the undetermined defaults.
    QCoro::Task<void> refresh();
    // Nothing to ask on this desktop: checks again.
    QCoro::Task<void> requestMicrophoneAccess();
    void openSettings(SettingsPanel panel);
    // True when the desktop has a settings tool for the panel (one of the
    // sound tools is installed); a button that would open nothing stays hidden.
    bool canOpenSettings(SettingsPanel panel) const;

Q_SIGNALS:
    void statusesChanged();

private:
    static PermissionsSnapshot probe(const Probes& probes);
    Probes probes_;
    PermissionsSnapshot snapshot_;
};
} // namespace mivato
