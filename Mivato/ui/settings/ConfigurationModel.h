#pragma once
// The state of the Configuration page and its rules, apart from the widgets:
// the starting values read from the preferences, the writes each choice makes
// and the actions that follow them, the device list kept current, and the
// re-reading of the keys another part of the application may change while
// the page is shown (appearance, recording window, interface language,
// shortcuts; the sound keys are read once).
//
//     ConfigurationModel model(std::move(inputs));
//     model.setHistoryRetention(HistoryRetention::week);   // stored, then onHistoryRetentionChanged
//     connect(&model, &ConfigurationModel::appearanceChanged, tile, ...);
//
// A value set to what it already is writes nothing and calls nothing.
// GUI thread only.
#include "base/AppLanguage.h"
#include "dictation/SoundEffectStyle.h"
#include "settings/AppPreferences.h"
#include "ui/settings/ConfigurationInputs.h"
#include "ui/settings/RecorderBindings.h"
#include "ui/settings/RecordingSlot.h"

#include <QObject>
#include <memory>
#include <optional>

namespace mivato {
class ConfigurationModel : public QObject {
    Q_OBJECT
public:
    explicit ConfigurationModel(ConfigurationInputs inputs, QObject* parent = nullptr);
    // Ends a recording row's suspension of the global shortcuts.
    ~ConfigurationModel() override;

    const ConfigurationInputs& inputs() const { return inputs_; }
    AppPreferences& preferences() { return preferences_; }
    PermissionsService& permissions() { return *permissions_; }

    AppearanceSetting appearance() const { return appearance_; }
    void setAppearance(AppearanceSetting appearance);
    RecordingWindowStyle recordingWindow() const { return recordingWindow_; }
    void setRecordingWindow(RecordingWindowStyle style);

    // Microphone.
    const std::vector<AudioInputDevice>& devices() const { return devices_; }
    const std::optional<QString>& deviceUID() const { return deviceUID_; }
    const std::optional<QString>& resolvedDeviceName() const { return resolvedDeviceName_; }
    // Why the last choice could not be applied; cleared by the next choice.
    const std::optional<QString>& deviceFailure() const { return deviceFailure_; }
    // The user's choice: selects it and names the device capture now uses.
    void chooseDevice(const std::optional<QString>& uid);
    // A fresh device list from capture's watcher.
    void setDevices(std::vector<AudioInputDevice> devices);

    // Shortcuts: the rows read and write `bindings`, share `recordingSlot`.
    RecorderBindings& bindings() { return bindings_; }
    RecordingSlot& recordingSlot() { return slot_; }
    // Shown while the desktop does not deliver keys to the application.
    bool showsAccessibilityWarning() const;
    // The portal backend's note; empty on X11.
    QString inexpressibleTriggersNote() const;

    // Sound.
    SoundEffectStyle soundEffects() const { return soundEffects_; }
    void setSoundEffects(SoundEffectStyle style);
    double soundEffectVolume() const { return soundEffectVolume_; }
    // Stores the value (clamped) and plays the start cue as a preview.
    void setSoundEffectVolume(double volume);

    // Application.
    std::optional<AppLanguage> interfaceLanguage() const { return interfaceLanguage_; }
    void setInterfaceLanguage(const std::optional<AppLanguage>& language);
    UpdateChecking* updater() const;
    bool canCheckForUpdates() const;
    // Raises the application, then starts a user check (as the window menu does).
    void checkForUpdates();
    bool automaticUpdates() const { return automaticUpdates_; }
    void setAutomaticUpdates(bool enabled);
    bool hasLoginItem() const { return inputs_.loginItem != nullptr; }
    bool launchAtLogin() const { return launchAtLogin_; }
    // Switches the login item; on refusal the failure text is set and the
    // value goes back to the item's real state.
    void setLaunchAtLogin(bool enabled);
    const std::optional<QString>& loginItemFailure() const { return loginItemFailure_; }
    HistoryRetention historyRetention() const { return historyRetention_; }
    // Stores the period, then `onHistoryRetentionChanged`.
    void setHistoryRetention(HistoryRetention retention);
    // The update and login-item states as the system has them now.
    void refreshApplicationSection();
    QString updateCheckCaption() const;

signals:
    void appearanceChanged();
    void recordingWindowChanged();
    void interfaceLanguageChanged();
    void devicesChanged();
    void deviceStateChanged();
    void soundChanged();
    void applicationChanged();
    void accessibilityChanged();

private:
    void reread(const QString& key);

    ConfigurationInputs inputs_;
    AppPreferences preferences_;
    std::unique_ptr<PermissionsService> permissions_;
    RecorderBindings bindings_;
    RecordingSlot slot_;
    AppearanceSetting appearance_;
    RecordingWindowStyle recordingWindow_;
    std::optional<AppLanguage> interfaceLanguage_;
    std::optional<QString> deviceUID_;
    std::vector<AudioInputDevice> devices_;
    std::optional<QString> resolvedDeviceName_;
    std::optional<QString> deviceFailure_;
    bool automaticUpdates_ = false;
    bool launchAtLogin_ = false;
    std::optional<QString> loginItemFailure_;
    HistoryRetention historyRetention_;
    SoundEffectStyle soundEffects_;
    double soundEffectVolume_;
};
} // namespace mivato
