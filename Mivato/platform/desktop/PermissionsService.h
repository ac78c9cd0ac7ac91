#pragma once
// The three things dictation needs of the desktop, as the screens show them:
// hearing the microphone, watching keys (for the global shortcut) and sending
// keys (for pasting). On Linux these are capability checks, not grants.
#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>

namespace mivato {
enum class PermissionStatus { notDetermined, denied, authorized };

struct PermissionsSnapshot {
    PermissionStatus microphone = PermissionStatus::notDetermined;
    PermissionStatus accessibility = PermissionStatus::denied;
    PermissionStatus postEvent = PermissionStatus::denied;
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
    };
    static Probes systemProbes();
    // Whether this desktop has a settings program for the panel (one of the
    // sound settings for the microphone; nothing for accessibility).
    static bool canOpenSettings(SettingsPanel panel);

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

Q_SIGNALS:
    void statusesChanged();

private:
    static PermissionsSnapshot probe(const Probes& probes);
    Probes probes_;
    PermissionsSnapshot snapshot_;
};
} // namespace mivato
