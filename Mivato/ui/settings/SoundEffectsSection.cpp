/*
 * Maps two values of the model, the cue style and the volume, onto an exclusive button group and
 * an integer slider, and writes the user's changes back. showModel is the one path from the model
 * to the controls: the constructor calls it once and soundChanged calls it from then on. The ways
 * back are idClicked for the style and storeVolume for the slider. idClicked reports clicks and
 * not setChecked, so showing a style does not store it again.
 */
#include "ui/settings/SoundEffectsSection.h"

#include "base/Localized.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"
#include "ui/settings/ConfigurationModel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace mivato {
namespace {
// A segment of the style choice: the chosen one filled and in the accent.
class StyleButton : public GhostButton {
public:
    StyleButton(const QString& text, QWidget* parent)
        : GhostButton(text, Emphasis::quiet, parent)
    {
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    ButtonLook lookIn(ColorScheme scheme) const override
    {
        ButtonLook look = GhostButton::lookIn(scheme);
        if (isChecked()) {
            look.fillOpacity = 1.0;
            // An unchecked button keeps the base class's fill while it is pressed, so the press
            // stays visible; only at rest is the fill set to 0.35.
            look.label = MivatoTheme::blue().in(scheme);
        } else if (!isDown()) {
            look.fillOpacity = 0.35;
        }
        if (!isEnabled())
            look.opacity = 0.4;
        return look;
    }
};

class SpeakerGlyph : public QWidget {
public:
    SpeakerGlyph(QString symbol, QWidget* parent)
        : QWidget(parent)
        , symbol_(std::move(symbol))
    {
        setFixedSize(14, 14);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Qt disables children together with their parent, so disabling volumeRow_ fades both
        // glyphs as well.
        if (!isEnabled())
            painter.setOpacity(0.4);
        SymbolImage::paint(painter, QRectF(1, 1, 12, 12), symbol_, MivatoTheme::textSecondary().in(this));
    }

private:
    QString symbol_;
};

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    // The same label column as the page's other rows.
    QLabel* label = makeLabel(text, { .size = 13 }, parent);
    label->setFixedWidth(160);
    label->setWordWrap(true);
    return label;
}
} // namespace

SoundEffectsSection::SoundEffectsSection(ConfigurationModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* styleRow = new QHBoxLayout;
    styleRow->setSpacing(8);
    styleRow->addWidget(rowLabel(Localized::string("Sound effects"), this));
    styleRow->addSpacing(8);
    styles_ = new QButtonGroup(this);
    styles_->setExclusive(true);
    for (SoundEffectStyle style : allSoundEffectStyles) {
        auto* button = new StyleButton(title(style), this);
        button->setObjectName(QStringLiteral("soundEffects.") + rawValue(style));
        // The style's enum value doubles as the button's id: idClicked is cast straight back to a
        // style, and showModel finds the button by the same number.
        styles_->addButton(button, int(style));
        styleRow->addWidget(button);
    }
    styleRow->addStretch(1);
    layout->addLayout(styleRow);

    volumeRow_ = new QWidget(this);
    auto* volume = new QHBoxLayout(volumeRow_);
    volume->setContentsMargins(0, 0, 0, 0);
    volume->setSpacing(8);
    volume->addWidget(rowLabel(Localized::string("Volume"), volumeRow_));
    volume->addSpacing(8);
    volume->addWidget(new SpeakerGlyph(QStringLiteral("speaker.fill"), volumeRow_));
    slider_ = new QSlider(Qt::Horizontal, volumeRow_);
    slider_->setObjectName(QStringLiteral("soundEffectVolume"));
    slider_->setAccessibleName(Localized::string("Volume"));
    slider_->setRange(0, sliderSteps);
    // With 1000 steps in all, a single step is 50, or 5 % of the range, and a page step is 100, or
    // 10 %.
    slider_->setSingleStep(sliderSteps / 20);
    slider_->setPageStep(sliderSteps / 10);
    slider_->setMaximumWidth(220);
    slider_->setMinimumWidth(160);
    volume->addWidget(slider_);
    volume->addWidget(new SpeakerGlyph(QStringLiteral("speaker.wave.3.fill"), volumeRow_));
    volume->addStretch(1);
    layout->addWidget(volumeRow_);

    showModel();
    connect(styles_, &QButtonGroup::idClicked, this,
        [this](int id) { model_.setSoundEffects(static_cast<SoundEffectStyle>(id)); });
    connect(&model_, &ConfigurationModel::soundChanged, this, &SoundEffectsSection::showModel);
    // A drag is stored once, when it ends; any other change at once.
    connect(slider_, &QSlider::valueChanged, this, [this] {
        if (!slider_->isSliderDown())
            storeVolume();
    });
    connect(slider_, &QSlider::sliderReleased, this, &SoundEffectsSection::storeVolume);
}

QAbstractButton* SoundEffectsSection::styleButton(int index) const
{
    // The index is a button id, that is, a style's enum value; an id without a button gives null.
    return styles_->button(index);
}

void SoundEffectsSection::showModel()
{
    if (QAbstractButton* chosen = styles_->button(int(model_.soundEffects())))
        chosen->setChecked(true);
    // Unblocked, setValue would emit valueChanged and storeVolume would write the rounded value
    // back: a model volume of 0.3337 shows as 334 and would be stored as 0.334.
    const QSignalBlocker blocker(slider_);
    slider_->setValue(int(std::lround(model_.soundEffectVolume() * sliderSteps)));
    volumeRow_->setEnabled(model_.soundEffects() != SoundEffectStyle::off);
}

void SoundEffectsSection::storeVolume()
{
    // The cast keeps this from being an integer division, which would give 0 for any position
    // below the last. Position 250 becomes 0.25.
    model_.setSoundEffectVolume(double(slider_->value()) / sliderSteps);
}
} // namespace mivato
