/*
 * Hosts one onboarding step at a time between a fixed header and footer. The buttons only drive
 * the flow; the flow's stageChanged signal then runs showStage, which updates the header, deletes
 * the old step and builds the next one through makeStep. A step that reports readiness gets a
 * callback stamped with a serial number, so a late report from a replaced step is ignored.
 * Readiness is kept in ready_ and mirrored by the primary button, and completion disarms a waiting
 * try-out before onFinished is called.
 */
#include "ui/onboarding/OnboardingContainerView.h"

#include "base/Localized.h"
#include "speech/models/ModelStore.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GlassIconButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/PrimaryActionButton.h"
#include "ui/onboarding/MicrophoneStepView.h"
#include "ui/onboarding/ModelDownloadStepView.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/onboarding/OnboardingStageDetails.h"
#include "ui/onboarding/OnboardingStepPlaceholderView.h"
#include "ui/onboarding/PermissionsStepView.h"
#include "ui/onboarding/ShortcutTrialStepView.h"
#include "ui/onboarding/WelcomeStepView.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace mivato {
// flow_ is built from inputs_.preferences, so inputs_ has to stay declared before it in the class.
OnboardingContainerView::OnboardingContainerView(Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , flow_(new OnboardingFlow(inputs_.preferences, this))
{
    setFixedSize(fixedSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(28, 34, 28, 24);
    header->setSpacing(12);
    // The slot keeps its 28 px when the back button inside it is hidden, so the rest of the header
    // does not shift.
    auto* backSlot = new QWidget(this);
    backSlot->setFixedSize(28, 28);
    back_ = new GlassIconButton(QStringLiteral("chevron.left"), 28, backSlot);
    back_->setAccessibleName(Localized::string("Back"));
    back_->setToolTip(Localized::string("Back"));
    header->addWidget(backSlot);
    progress_ = new GradientProgressBar(this);
    header->addWidget(progress_, 1, Qt::AlignVCenter);
    // Stands in for the progress bar while that is hidden. Both have stretch 1 and one of them
    // shows at a time, so either gets 500 - 2 * 28 - 28 - 12 = 404 px.
    progressSpacer_ = new QWidget(this);
    progressSpacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->addWidget(progressSpacer_, 1);
    layout->addLayout(header);

    // The step goes between these two.
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(28, 18, 28, 26);
    primary_ = new PrimaryActionButton(Localized::string("Continue"), this);
    footer->addWidget(primary_);
    layout->addLayout(footer);

    connect(back_, &QAbstractButton::clicked, flow_, &OnboardingFlow::goBack);
    connect(primary_, &QAbstractButton::clicked, this, [this] {
        if (ready_)
            flow_->advance();
    });
    connect(flow_, &OnboardingFlow::stageChanged, this, &OnboardingContainerView::showStage);
    connect(flow_, &OnboardingFlow::completed, this, [this] {
        if (finished_)
            return;
        finished_ = true;
        // A try-out still waiting would swallow the first real dictation.
        if (auto* trial = qobject_cast<ShortcutTrialStepView*>(step_))
            trial->disarm();
        if (inputs_.onFinished)
            inputs_.onFinished();
    });
    // Return and Enter press the primary button, as a dialog's default does.
    for (const auto key : { Qt::Key_Return, Qt::Key_Enter }) {
        // The window context lets the key work wherever the focus is in the window, also inside
        // the step.
        auto* press = new QShortcut(QKeySequence(key), this);
        press->setContext(Qt::WindowShortcut);
        connect(press, &QShortcut::activated, this, [this] {
            if (primary_->isEnabled())
                primary_->click();
        });
    }
    // The flow reads its saved stage in its constructor and emits nothing for it, so the first
    // step has to be shown by hand.
    showStage();
}

// Left to the QWidget destructor, the step would be deleted only after this class's members are
// gone.
OnboardingContainerView::~OnboardingContainerView()
{
    // The step goes first: its install may still report to it.
    delete step_;
}

QAbstractButton* OnboardingContainerView::primaryButton() const
{
    return primary_;
}

QAbstractButton* OnboardingContainerView::backButton() const
{
    return back_;
}

// Runs for the first stage and after every move. Entry readiness is set before the step is built,
// so a report made from the step's constructor is not overwritten.
void OnboardingContainerView::showStage()
{
    const OnboardingStage stage = flow_->stage();
    const bool first = stage == OnboardingStage::welcome;
    back_->setVisible(!first);
    progress_->setVisible(!first);
    progressSpacer_->setVisible(first);
    progress_->setValue(OnboardingStageDetails::progress(stage));
    // A window opening on a restored stage shows its progress at once; only
    // moving between stages eases the bar.
    if (!isVisible())
        progress_->setShownFraction(OnboardingStageDetails::progress(stage));
    primary_->setText(
        OnboardingStageDetails::next(stage) ? Localized::string("Continue") : Localized::string("Start using Mivato"));

    // Every stage, the one restored from an earlier run too, starts with its
    // own readiness; only the step on screen may change it afterwards.
    setStepReady(OnboardingStageDetails::isReadyOnEntry(stage));
    // If the step with serial 3 reports once serial 4 is on screen, the numbers differ and the
    // report is dropped. The QPointer covers a report that comes after the container itself is
    // gone.
    const int serial = ++stepSerial_;
    QPointer<OnboardingContainerView> self(this);
    auto setReady = [self, serial](bool ready) {
        if (self && self->stepSerial_ == serial)
            self->setStepReady(ready);
    };
    delete step_;
    bool reportsReadiness = false;
    step_ = makeStep(setReady, reportsReadiness);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // Index 0 is the header and the footer follows, so index 1 puts the step between them.
    layout->insertWidget(1, step_, 1);
    // A step that does not report would otherwise leave the button as isReadyOnEntry set it, with
    // nothing to enable it later.
    if (!reportsReadiness)
        setStepReady(true);
    primary_->setFocus();
}

// Sets reportsReadiness only for steps that are given setReady; the caller passes it in as false
// and makes the other steps ready itself.
QWidget* OnboardingContainerView::makeStep(std::function<void(bool)> setReady, bool& reportsReadiness)
{
    switch (flow_->stage()) {
    case OnboardingStage::welcome:
        return new WelcomeStepView(this);
    case OnboardingStage::model:
        reportsReadiness = true;
        return new ModelDownloadStepView(inputs_.modelStore, inputs_.model, std::move(setReady), this);
    case OnboardingStage::permissions:
        reportsReadiness = true;
        return new PermissionsStepView({ .probes = inputs_.probes, .setReady = std::move(setReady) }, this);
    case OnboardingStage::microphone:
        if (inputs_.capture)
            return new MicrophoneStepView(*inputs_.capture, inputs_.preferences, {}, this);
        break;
    case OnboardingStage::shortcut: {
        reportsReadiness = true;
        auto runTrial = inputs_.runTrial;
        // The replacement answers through the handler before it returns, so the result arrives
        // ahead of the id 0.
        if (!runTrial) {
            // No shell to dictate with: the try-out can only say so.
            runTrial = [](std::function<void(const ShortcutTrialResult&)> handler) -> quint64 {
                handler(ShortcutTrialFailure::engineNotReady);
                return 0;
            };
        }
        return new ShortcutTrialStepView({ .preferences = inputs_.preferences,
                                             .runTrial = std::move(runTrial),
                                             .cancelTrial = inputs_.cancelTrial,
                                             .setReady = std::move(setReady),
                                             .probes = inputs_.probes },
            this);
    }
    }
    // The microphone stage without a capture lets the user go on.
    return new OnboardingStepPlaceholderView(flow_->stage(), this);
}

// The only writer of ready_ after construction, which keeps the flag and the button's enabled
// state equal.
void OnboardingContainerView::setStepReady(bool ready)
{
    ready_ = ready;
    primary_->setEnabled(ready);
}

void OnboardingContainerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first run looks the same in every appearance.
    if (colorSchemeOf(this) != ColorScheme::dark)
        setColorScheme(this, ColorScheme::dark);
}

void OnboardingContainerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MivatoTheme::inkGradient().brush(QRectF(rect()), ColorScheme::dark, layoutDirection()));
}
} // namespace mivato
