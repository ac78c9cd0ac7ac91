/*
 * Builds a page with the current input, a picker, a live wave and a status line, and keeps it in
 * step with a MicrophoneCheckModel. Picker and window events call into the model, its changed()
 * signal calls refresh(), and refresh() reads the model's state anew. Showing the page starts the
 * check and the wave's repaint timer, and hiding it stops both; appeared_ marks that span.
 * filling_ keeps a rebuild of the picker from being taken for a choice.
 */
#include "ui/onboarding/MicrophoneStepView.h"

#include "base/Localized.h"
#include "platform/audio/InputDeviceSection.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/kit/WindowMinimizationReporter.h"
#include "ui/onboarding/OnboardingStepHeader.h"
#include "ui/panel/WaveformView.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace mivato {
namespace {
constexpr RecordingPanelLogic::WaveformShape checkWaveform { 21, 4, 4, 4, 34 };
constexpr int waveCardHeight = 72;

class SymbolView : public QWidget {
public:
    SymbolView(QString name, int side, QWidget* parent)
        : QWidget(parent)
        , name_(std::move(name))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(painter, QRectF(rect()), name_, MivatoTheme::periwinkle().in(this));
    }

private:
    QString name_;
};

// The time base handed to the wave, in seconds since the first call; the local static starts its
// timer once.
double frameSeconds()
{
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(started.elapsed()) / 1000.0;
}
} // namespace

MicrophoneStepView::MicrophoneStepView(
    AudioCapture& capture, AppPreferences preferences, MicrophoneCheckModel::Clock clock, QWidget* parent)
    : QWidget(parent)
    , model_(new MicrophoneCheckModel(capture, std::move(preferences), std::move(clock), this))
{
    using Tone = MivatoTheme::SemanticTone;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(20);
    layout->addWidget(new OnboardingStepHeader(Localized::string("Check your microphone"),
        Localized::string("Say a few words and check that Mivato hears you."), this));

    auto* deviceCard = new MivatoBlock(this);
    deviceCard->setContentsMargins(14, 14, 14, 14);
    auto* row = new QHBoxLayout(deviceCard);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("mic.fill"), 16, deviceCard));
    deviceName_ = makeLabel(QString(), { .size = 13, .weight = QFont::Medium, .elide = Qt::ElideMiddle }, deviceCard);
    row->addWidget(deviceName_, 1);
    picker_ = new KitComboBox(deviceCard);
    picker_->setAccessibleName(Localized::string("Input device"));
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(14);
    picker_->setMaximumWidth(220);
    row->addWidget(picker_);
    // Shares the row with the picker; refresh() shows one of the two, depending on whether any
    // input is listed.
    noDevices_ = makeLabel(
        Localized::string("No microphones found. Connect a microphone or check your system’s sound settings."),
        { .size = 12, .tone = Tone::secondary, .wordWrap = true }, deviceCard);
    row->addWidget(noDevices_, 1);
    layout->addWidget(deviceCard);

    auto* waveCard = new MivatoBlock(this);
    waveCard->setFixedHeight(waveCardHeight);
    waveCard->setContentsMargins(0, 0, 0, 0);
    auto* waveRow = new QHBoxLayout(waveCard);
    waveRow->setContentsMargins(0, 16, 0, 16);
    // Spacing lies only between bars, so there is one gap fewer than there are bars: three bars
    // have two gaps.
    const int waveWidth
        = int(checkWaveform.barCount * checkWaveform.barWidth + (checkWaveform.barCount - 1) * checkWaveform.spacing);
    // The height leaves out the row's margins of 16 above and below: 72 - 32 = 40.
    wave_ = new WaveformView(
        capture.levelProvider(), checkWaveform, &frameSeconds, QSize(waveWidth, waveCardHeight - 32), waveCard);
    wave_->setFixedSize(waveWidth, waveCardHeight - 32);
    waveRow->addWidget(wave_, 0, Qt::AlignCenter);
    layout->addWidget(waveCard);
    frames_ = new QTimer(this);
    frames_->setInterval(33);
    // A 33 ms interval repaints the wave about 30 times a second, but only while the page is
    // shown. update() has several overloads, so the one without arguments is picked explicitly.
    connect(frames_, &QTimer::timeout, wave_, qOverload<>(&QWidget::update));

    // The cast is unchecked: makeLabel() has to return a ThemedLabel here, because refresh() calls
    // setTone() on it.
    status_ = static_cast<ThemedLabel*>(makeLabel(QString(), { .size = 13, .wordWrap = true }, this));
    layout->addWidget(status_);
    layout->addStretch(1);

    new WindowMinimizationReporter([this](bool minimised) { model_->setWindowMinimised(minimised); }, this);
    connect(model_, &MicrophoneCheckModel::changed, this, &MicrophoneStepView::refresh);
    connect(picker_, &KitComboBox::activated, this, [this](int index) {
        if (filling_)
            return;
        const QVariant uid = picker_->itemData(index);
        // The system default row carries no data, so its invalid QVariant becomes nullopt; a
        // device row carries its UID.
        model_->selectInput(uid.isValid() ? std::optional<QString>(uid.toString()) : std::nullopt);
    });
    // Fills the labels before the page is first shown, from a model that has loaded nothing yet.
    refresh();
}

void MicrophoneStepView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    frames_->start();
    // Another show event without a hide in between does not load the state again.
    if (appeared_)
        return;
    appeared_ = true;
    // The active state goes first, because loadInitialState() starts a probe only for a window in
    // front and the model assumes an active one by default.
    model_->setWindowActive(window()->isActiveWindow());
    model_->loadInitialState();
}

void MicrophoneStepView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    frames_->stop();
    // Gone from the screen (another stage, the window closed): the capture
    // goes back to dictation; showing the page again starts a fresh check.
    model_->stopProbe();
    appeared_ = false;
}

void MicrophoneStepView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Before the page has appeared the model is not told, since a window becoming active would
    // start a probe.
    if (event->type() == QEvent::ActivationChange && appeared_)
        model_->setWindowActive(window()->isActiveWindow());
}

void MicrophoneStepView::fillPicker()
{
    const std::vector<AudioInputDevice>& devices = model_->availableDevices();
    // refresh() runs on each tick, so an unchanged device list keeps its rows and only the
    // selection is brought in line with the model.
    if (devices == pickerDevices_ && picker_->count() > 0) {
        // An invalid QVariant stands for the system default. A row must also be selectable, so
        // that a header without data is not taken for it.
        const QVariant wanted = model_->selectedUID() ? QVariant(*model_->selectedUID()) : QVariant();
        for (int i = 0; i < picker_->count(); ++i)
            if (picker_->itemData(i) == wanted
                && (picker_->model()->flags(picker_->model()->index(i, 0)) & Qt::ItemIsSelectable)) {
                picker_->setCurrentIndex(i);
                break;
            }
        return;
    }
    pickerDevices_ = devices;
    // While this is set, the activated handler returns early and no input is selected by the
    // rebuild.
    filling_ = true;
    picker_->clear();
    picker_->addItem(InputDeviceSection::systemDefaultTitle(devices));
    // Row 0 is the system default; it stays selected when no input was chosen or the chosen UID is
    // not in the list.
    int selected = 0;
    for (const InputDeviceSection& section : InputDeviceSection::sections(devices)) {
        picker_->addHeader(section.title);
        for (const AudioInputDevice& device : section.devices) {
            picker_->addItem(QStringLiteral("   ") + device.name, device.uid);
            // The device was just appended, so its row is the last one: with three rows so far,
            // row 2.
            if (model_->selectedUID() == device.uid)
                selected = picker_->count() - 1;
        }
    }
    picker_->setCurrentIndex(selected);
    filling_ = false;
}

void MicrophoneStepView::refresh()
{
    const auto& device = model_->device();
    deviceName_->setText(device ? device->name : Localized::string("No input device"));
    const bool listed = !model_->availableDevices().empty();
    picker_->setVisible(listed);
    noDevices_->setVisible(!listed);
    // An empty list leaves the hidden picker's rows and pickerDevices_ untouched.
    if (listed)
        fillPicker();
    const MicrophoneCheckModel::Status status = model_->status();
    status_->setText(status.text);
    status_->setTone(status.tone);
}
} // namespace mivato
