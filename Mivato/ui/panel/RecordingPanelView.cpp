/*
 * Builds the recording panel's child widgets for the model's current style and phase, and paints
 * the rounded surface behind them. Each change signal from the model leads to rebuild(), which
 * throws away the one content widget with everything in it and fills a new one through
 * buildClassic() or buildCompact(), so no child is ever updated in place. The child pointers turn
 * null when the old content dies, which is how the accessors report a child that the present phase
 * lacks. Time and level reach the children as closures over the model.
 */
#include "ui/panel/RecordingPanelView.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/KeycapView.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/panel/ActivityIndicator.h"
#include "ui/panel/RecordingDotView.h"
#include "ui/panel/RecordingPanelModel.h"
#include "ui/panel/WaveformView.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace mivato {
namespace {
// A borderless text button; its label and hint are children that let the clicks through.
class PanelButton : public QAbstractButton {
public:
    // Takes over both widgets as children; `hint` may be null, and callers may create either
    // without a parent. The row layout supplies the button's size.
    PanelButton(QLabel* label, QWidget* hint, QWidget* parent)
        : QAbstractButton(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(5);
        label->setParent(this);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Inside a button a label would take the button-text role, which the theme does not colour.
        label->setForegroundRole(QPalette::WindowText);
        row->addWidget(label);
        if (hint) {
            hint->setParent(this);
            hint->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(hint);
        }
        setCursor(Qt::PointingHandCursor);
        // Neither a click nor the Tab key moves the keyboard focus to the button.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // The base class leaves this pure virtual. It stays empty because the child widgets paint
    // themselves and the button has no frame.
    void paintEvent(QPaintEvent*) override { }
};
} // namespace

RecordingPanelView::RecordingPanelView(RecordingPanelModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(&model)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(model_, &RecordingPanelModel::changed, this, &RecordingPanelView::rebuild);
    // The signal covers later changes only, so the first content is built directly.
    rebuild();
}

void RecordingPanelView::setSurface(RecordingPanelLogic::PanelSurface surface)
{
    surface_ = surface;
    // The surface matters only to paintEvent(), so a repaint is enough and the children stay.
    update();
}

void RecordingPanelView::setReduceMotion(bool on)
{
    reduceMotion_ = on;
    // The dot gets this flag only through its constructor, so a new value needs new children.
    rebuild();
}

double RecordingPanelView::cornerRadius() const
{
    return isCompact(model_->style()) ? 22 : 18;
}

// Starts from the style's size and lets the content enlarge it. If the style gave 200 by 80 and
// the content needed at least 240 by 95, a classic panel would get 240 by 95 and a compact one 240
// by 80, since compact styles keep their height.
QSize RecordingPanelView::preferredSize() const
{
    const QSize base = RecordingPanelLogic::panelSize(model_->style());
    if (!content_)
        return base;
    // Never narrower than the content: the promo caption is shown whole in any font.
    const int width = std::max(base.width(), content_->minimumSizeHint().width());
    if (isCompact(model_->style()))
        return { width, base.height() };
    // A word-wrapped notice gets taller as the panel gets narrower, so the height is asked for the
    // width chosen above; the plain size hint could assume another width.
    const int needed = content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height();
    return { width, std::max(base.height(), needed) };
}

void RecordingPanelView::rebuild()
{
    // Deleting the widget also destroys its children and takes it out of the layout, so the layout
    // holds one content widget at a time. On the first call the pointer is null and nothing
    // happens.
    delete content_;
    content_ = new QWidget(this);
    layout()->addWidget(content_);
    if (isCompact(model_->style()))
        buildCompact(content_);
    else
        buildClassic(content_);
    update();
}

void RecordingPanelView::buildClassic(QWidget* content)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignCenter);
    auto clock = [model = model_] { return model->now(); };
    // Every style that is not compact comes through here, but the stop hint, the notice and the
    // buttons belong to the classic style alone.
    const bool classic = model_->style() == RecordingWindowStyle::classic;
    switch (model_->phase()) {
    case RecordingPanelPhase::connecting: {
        // The grace period counts from the moment the phase began, not from this build. If
        // connecting began at 10.0 and a rebuild comes at 10.4, the deadline is still 10.0 plus
        // the grace; restarting it would push it back with every model change. Without a recorded
        // time it counts from now.
        const double enteredAt = model_->connectingEnteredAt().value_or(model_->now());
        activity_ = new ActivityIndicator(clock, 28, Localized::string("Connecting to your microphone…"),
            enteredAt + RecordingPanelLogic::connectingGrace, content);
        column->addWidget(activity_);
        break;
    }
    case RecordingPanelPhase::recording: {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new RecordingDotView(clock, reduceMotion_, content));
        waveform_ = new WaveformView(
            model_->activeLevelProvider(), RecordingPanelLogic::classicWaveform, clock, QSize(57, 26), content);
        row->addWidget(waveform_);
        // The stretch pushes the stop hint to the far edge, and the fixed spacing after it keeps a
        // gap when the stretch has shrunk to nothing.
        row->addStretch(1);
        row->addSpacing(6);
        if (classic && model_->toggleTrigger()) {
            stopHint_ = KeycapView::forTrigger(*model_->toggleTrigger(), KeycapView::Size::inline_, content);
            row->addWidget(stopHint_);
        }
        column->addLayout(row);
        if (classic && model_->notice()) {
            notice_ = makeLabel(*model_->notice(),
                { .size = 10, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, content);
            notice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            column->addWidget(notice_);
        }
        if (classic) {
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(14);
            buttons->setAlignment(Qt::AlignCenter);
            stop_ = new PanelButton(
                makeLabel(Localized::string("Stop"), { .size = 11, .weight = QFont::DemiBold }), nullptr, content);
            // Created without a parent, because PanelButton adopts it; with no cancel trigger the
            // button shows its label alone.
            QWidget* cancelHint = model_->cancelTrigger()
                ? KeycapView::forTrigger(*model_->cancelTrigger(), KeycapView::Size::inline_)
                : nullptr;
            cancel_ = new PanelButton(
                makeLabel(Localized::string("Cancel"),
                    { .size = 11, .weight = QFont::Medium, .tone = MivatoTheme::SemanticTone::secondary }),
                cancelHint, content);
            // The closure is looked up at the click, not during the build, so one assigned to the
            // model later still works and an empty one makes the click do nothing. The same holds
            // for Cancel.
            connect(stop_, &QAbstractButton::clicked, this, [this] {
                if (model_->onStop)
                    model_->onStop();
            });
            connect(cancel_, &QAbstractButton::clicked, this, [this] {
                if (model_->onCancel)
                    model_->onCancel();
            });
            buttons->addWidget(stop_);
            buttons->addWidget(cancel_);
            column->addLayout(buttons);
        }
        break;
    }
    case RecordingPanelPhase::processing:
        // Processing has no grace period, so 0 is passed where connecting passes a deadline.
        activity_ = new ActivityIndicator(clock, 28, Localized::string("Transcribing…"), 0, content);
        column->addWidget(activity_);
        break;
    }
}

void RecordingPanelView::buildCompact(QWidget* content)
{
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    row->setAlignment(Qt::AlignCenter);
    auto clock = [model = model_] { return model->now(); };
    if (model_->style() == RecordingWindowStyle::promo) {
        auto* brand = new QHBoxLayout;
        brand->setSpacing(7);
        auto* icon = new QLabel(content);
        icon->setPixmap(QIcon(QStringLiteral(":/symbols/mivato.app.svg")).pixmap(22, 22));
        icon->setFixedSize(22, 22);
        brand->addWidget(icon);
        QLabel* address
            = makeLabel(QStringLiteral("mivato.example"), { .size = 13, .weight = QFont::DemiBold }, content);
        // Keeps the layout from squeezing the caption. It also raises the content's minimum width,
        // which preferredSize() reads to widen the panel.
        address->setMinimumSize(address->sizeHint());
        brand->addWidget(address);
        row->addLayout(brand);
    }
    // Each phase must assign this, because it is used after the switch without a null check.
    QWidget* group = nullptr;
    switch (model_->phase()) {
    case RecordingPanelPhase::connecting: {
        const double enteredAt = model_->connectingEnteredAt().value_or(model_->now());
        group = activity_
            = new ActivityIndicator(clock, 24, std::nullopt, enteredAt + RecordingPanelLogic::connectingGrace, content);
        break;
    }
    case RecordingPanelPhase::recording:
        group = waveform_ = new WaveformView(
            model_->activeLevelProvider(), RecordingPanelLogic::compactWaveform, clock, QSize(57, 24), content);
        break;
    case RecordingPanelPhase::processing:
        group = activity_ = new ActivityIndicator(clock, 24, std::nullopt, 0, content);
        break;
    }
    // One width for all phases keeps the row, and the brand beside it, from shifting when the
    // phase changes.
    group->setFixedWidth(57);
    row->addWidget(group);
}

void RecordingPanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen one unit wide is centred on its path, so half of it falls outside. Inset by half a
    // unit, a 200 wide panel has its outline centred on 0.5 and 199.5 and the stroke stays within
    // 0 to 200.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(shape, cornerRadius(), cornerRadius());
    // Looked up at each paint rather than stored, so a repaint is enough to follow a scheme
    // change.
    const ColorScheme scheme = colorSchemeOf(this);
    const bool opaque = surface_ == RecordingPanelLogic::PanelSurface::opaque;
    painter.fillPath(path, MivatoTheme::surface().in(scheme, opaque ? 1.0 : 0.82));
    painter.setPen(QPen(MivatoTheme::stroke().in(scheme), 1));
    painter.drawPath(path);
}
} // namespace mivato
