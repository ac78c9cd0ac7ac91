#pragma once
// The Sound Effects section of the Configuration page: one button per cue
// style (Simple, Classic, Off) and the volume slider between a quiet and a
// loud speaker. A style is stored as soon as it is chosen and its start cue
// plays; the volume is stored when a drag ends, or at once for a change made
// without dragging (keys, wheel, a click on the groove), and previewed the
// same way. Off disables the volume row.
//
// GUI thread only.
#include <QWidget>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QSlider;

namespace mivato {
class ConfigurationModel;

class SoundEffectsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int sliderSteps = 1000;

    explicit SoundEffectsSection(ConfigurationModel& model, QWidget* parent = nullptr);

    // Simple, classic, off.
    QAbstractButton* styleButton(int index) const;
    QSlider* volumeSlider() const { return slider_; }
    QWidget* volumeRow() const { return volumeRow_; }

private:
    void showModel();
    void storeVolume();

    ConfigurationModel& model_;
    QButtonGroup* styles_;
    QSlider* slider_;
    QWidget* volumeRow_;
};
} // namespace mivato
