#pragma once
// The Configuration page of the main window: Microphone, Appearance,
// Keyboard Shortcuts, Sound Effects and Application, each a card under its
// title, over the window's backdrop. Every control writes its preference as
// soon as it changes and tells the composition root what needs more than a
// stored value (see ConfigurationModel); there is no save step.
//
//     ConfigurationInputs inputs { .preferences = &store };
//     inputs.selectDevice = ...;
//     auto* page = new ConfigurationView(std::move(inputs));
//
// GUI thread only.
#include "ui/settings/ConfigurationInputs.h"

#include <QScrollArea>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace mivato {
class AppearanceOptionView;
class ConfigurationModel;
class ConfigurationNote;
class KitComboBox;
class KitSwitch;
class RecordingWindowOptionView;
class ShortcutsSection;
class SoundEffectsSection;

class ConfigurationView : public QScrollArea {
    Q_OBJECT
public:
    explicit ConfigurationView(ConfigurationInputs inputs, QWidget* parent = nullptr);
    ~ConfigurationView() override;

    ConfigurationModel& model() const { return *model_; }

    // The page's parts as they are shown now (tests, the gallery).
    KitComboBox* devicePicker() const { return devicePicker_; }
    QLabel* recordingFromLine() const { return recordingFrom_; }
    ConfigurationNote* deviceFailure() const { return deviceFailure_; }
    QWidget* noDevicesText() const { return noDevices_; }
    QAbstractButton* soundSettingsButton() const { return soundSettings_; }
    const std::vector<AppearanceOptionView*>& appearanceTiles() const { return appearanceTiles_; }
    const std::vector<RecordingWindowOptionView*>& recordingWindowTiles() const { return windowTiles_; }
    ShortcutsSection* shortcuts() const { return shortcuts_; }
    SoundEffectsSection* sounds() const { return sounds_; }
    KitComboBox* languagePicker() const { return language_; }
    QAbstractButton* checkForUpdatesButton() const { return checkForUpdates_; }
    KitSwitch* automaticUpdatesSwitch() const { return automaticUpdates_; }
    KitSwitch* launchAtLoginSwitch() const { return launchAtLogin_; }
    ConfigurationNote* loginItemFailure() const { return loginFailure_; }
    KitComboBox* retentionPicker() const { return retention_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeMicrophoneSection(QWidget* parent);
    QWidget* makeAppearanceSection(QWidget* parent);
    QWidget* makeApplicationSection(QWidget* parent);
    void addSection(QVBoxLayout* page, const QString& title, QWidget* card);
    void showDevices();
    void showDeviceState();
    void showAppearance();
    void showLanguage();
    void showApplication();

    ConfigurationModel* model_;
    QWidget* content_;
    KitComboBox* devicePicker_ = nullptr;
    QWidget* deviceRows_ = nullptr;
    QLabel* recordingFrom_ = nullptr;
    ConfigurationNote* deviceFailure_ = nullptr;
    QWidget* noDevicesRows_ = nullptr;
    QWidget* noDevices_ = nullptr;
    QAbstractButton* soundSettings_ = nullptr;
    std::vector<AppearanceOptionView*> appearanceTiles_;
    std::vector<RecordingWindowOptionView*> windowTiles_;
    ShortcutsSection* shortcuts_ = nullptr;
    SoundEffectsSection* sounds_ = nullptr;
    KitComboBox* language_ = nullptr;
    QAbstractButton* checkForUpdates_ = nullptr;
    KitSwitch* automaticUpdates_ = nullptr;
    KitSwitch* launchAtLogin_ = nullptr;
    ConfigurationNote* loginFailure_ = nullptr;
    KitComboBox* retention_ = nullptr;
};
} // namespace mivato
