#pragma once
// What the Configuration page is given: the composition root's actions and
// services behind closures and references, the preference domain it reads and
// writes, and the desktop's answers for the accessibility warning. Every
// member may stay empty except `preferences`; an empty one disables what
// depends on it.
//
//     ConfigurationInputs inputs { .preferences = &store };
//     inputs.selectDevice = [&](const std::optional<QString>& uid) { environment.selectInputDevice(uid); };
//     auto* page = new ConfigurationView(std::move(inputs));
//
// GUI thread only: every closure is called there.
#include "platform/audio/AudioCapture.h"
#include "platform/audio/AudioInputDevice.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "platform/desktop/LoginItemService.h"
#include "platform/desktop/PermissionsService.h"
#include "settings/PreferenceStore.h"
#include "settings/UpdateChecking.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace mivato {
class SoundEffectPlaying;

struct ConfigurationInputs {
    // After new shortcut bindings were stored.
    std::function<void()> onHotkeyChanged;
    // Whether a shortcut row records (the global shortcuts rest meanwhile).
    std::function<void(bool recording)> onRecordingShortcutChanged;
    // The input devices when the page is built.
    std::function<std::vector<AudioInputDevice>()> availableDevices;
    // The device capture uses now, the system default resolved.
    std::function<std::optional<AudioInputDevice>()> currentDevice;
    // Stores and selects a device (none: the system default); throws when
    // the capture cannot switch.
    std::function<void(const std::optional<QString>& uid)> selectDevice;
    // Its `deviceListChanges` brings every fresh list.
    QPointer<AudioCapture> deviceListChanges;
    // The update controller; null without one.
    std::function<UpdateChecking*()> updates;
    // The preview player; null plays nothing.
    SoundEffectPlaying* sounds = nullptr;
    // Null disables the launch-at-login switch.
    LoginItemControlling* loginItem = nullptr;
    // After a new retention period was stored.
    std::function<void()> onHistoryRetentionChanged;
    // The user's preference domain; must outlive the page.
    PreferenceStore* preferences = nullptr;
    // The portal backend cannot bind every trigger; the shortcuts say so.
    DesktopInputBackend inputBackend = DesktopInputBackend::x11;
    // What the accessibility warning and the sound-settings button ask.
    PermissionsService::Probes permissionProbes = PermissionsService::systemProbes();
    // The update feed's host, named in the automatic-update caption.
    QString updateFeedHost = QStringLiteral("mivato.app");
};
} // namespace mivato
