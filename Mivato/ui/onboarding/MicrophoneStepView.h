#pragma once
// The onboarding page of the "microphone" stage: the input in use with a
// picker, the live level as a wave and one status line from the
// MicrophoneCheckModel, which runs while the window is active and not
// minimised. The page never holds the primary button.
//
//     auto* page = new MicrophoneStepView(*capture, preferences, parent);
//
// GUI thread only.
#include "platform/audio/AudioCapture.h"
#include "settings/AppPreferences.h"
#include "ui/kit/KitComboBox.h"
#include "ui/onboarding/MicrophoneCheckModel.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace mivato {
class ThemedLabel;
class WaveformView;

class MicrophoneStepView : public QWidget {
    Q_OBJECT
public:
    MicrophoneStepView(AudioCapture& capture, AppPreferences preferences, MicrophoneCheckModel::Clock clock = {},
        QWidget* parent = nullptr);

    MicrophoneCheckModel& model() const { return *model_; }
    QLabel* deviceLabel() const { return deviceName_; }
    // Hidden while no input is listed.
    KitComboBox* picker() const { return picker_; }
    QLabel* noDevicesLabel() const { return noDevices_; }
    ThemedLabel* statusLabel() const { return status_; }
    WaveformView* wave() const { return wave_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void fillPicker();

    MicrophoneCheckModel* model_;
    QLabel* deviceName_;
    KitComboBox* picker_;
    QLabel* noDevices_;
    WaveformView* wave_;
    QTimer* frames_;
    ThemedLabel* status_;
    std::vector<AudioInputDevice> pickerDevices_;
    bool appeared_ = false;
    bool filling_ = false;
};
} // namespace mivato
