/*
 * Leads through installing the model, trying the shortcut and finishing, with the work itself done
 * by the functions in actions_. Both start methods follow one pattern: set a running flag, call
 * refresh, hand over callbacks, and on completion clear the flag and call refresh again. refresh
 * alone decides which buttons are enabled, from those flags and a new answer from
 * isModelInstalled. The callbacks may outlive the page, so they hold it through a QPointer.
 */
#include "ui/OnboardingStandInPage.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/PrimaryActionButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace mivato {
namespace {
constexpr auto secondary = MivatoTheme::SemanticTone::secondary;
} // namespace

OnboardingStandInPage::OnboardingStandInPage(const QString& modelName, Actions actions, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
{
    setMinimumSize(560, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 36, 40, 32);
    layout->setSpacing(10);
    layout->addWidget(makeLabel(Localized::string("Welcome to Mivato"), { .size = 24, .weight = QFont::Bold }, this));
    layout->addWidget(makeLabel(Localized::string("Two steps and you can dictate into any application."),
        { .size = 13, .tone = secondary, .wordWrap = true }, this));
    layout->addSpacing(14);

    layout->addWidget(makeLabel(Localized::string("1. Download the speech model %@", { modelName }),
        { .size = 14, .weight = QFont::DemiBold }, this));
    auto* installRow = new QHBoxLayout;
    install_ = new PrimaryActionButton(Localized::string("Download"), this);
    installRow->addWidget(install_);
    installStatus_ = makeLabel({}, { .size = 12, .tone = secondary, .wordWrap = true }, this);
    installRow->addWidget(installStatus_, 1);
    layout->addLayout(installRow);
    progress_ = new GradientProgressBar(this);
    layout->addWidget(progress_);
    layout->addSpacing(14);

    layout->addWidget(
        makeLabel(Localized::string("2. Try your shortcut"), { .size = 14, .weight = QFont::DemiBold }, this));
    auto* trialRow = new QHBoxLayout;
    trial_ = new PrimaryActionButton(Localized::string("Try It"), this);
    trialRow->addWidget(trial_);
    trialStatus_ = makeLabel({}, { .size = 12, .tone = secondary, .wordWrap = true }, this);
    trialRow->addWidget(trialStatus_, 1);
    layout->addLayout(trialRow);
    layout->addStretch(1);

    finish_ = new PrimaryActionButton(Localized::string("Get Started"), this);
    layout->addWidget(finish_, 0, Qt::AlignRight);

    connect(install_, &QAbstractButton::clicked, this, &OnboardingStandInPage::startInstall);
    connect(trial_, &QAbstractButton::clicked, this, &OnboardingStandInPage::startTrial);
    connect(finish_, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so each action is tested before use.
        if (actions_.finish)
            actions_.finish();
    });
    // A model that is already there shows as a finished download: full bar, and refresh disables
    // the Download button.
    if (actions_.isModelInstalled && actions_.isModelInstalled()) {
        installStatus_->setText(Localized::string("Installed."));
        progress_->setValue(1);
    }
    refresh();
}

QString OnboardingStandInPage::installStatus() const
{
    return installStatus_->text();
}

QString OnboardingStandInPage::trialStatus() const
{
    return trialStatus_->text();
}

// Run this after each change of a flag. With no model and nothing running, only Download can be
// enabled; once the model is installed, Try It and Get Started take over. The trial is optional:
// finishing does not wait for it.
void OnboardingStandInPage::refresh()
{
    const bool installed = actions_.isModelInstalled && actions_.isModelInstalled();
    install_->setEnabled(!installed && !installing_ && actions_.installModel);
    trial_->setEnabled(installed && !trialRunning_ && actions_.runTrial);
    finish_->setEnabled(installed && !installing_);
}

void OnboardingStandInPage::startInstall()
{
    if (installing_ || !actions_.installModel)
        return;
    // Flag, text and bar are set before the action runs, so an action that calls `done` at once
    // has its result kept rather than overwritten.
    installing_ = true;
    installStatus_->setText(Localized::string("Downloading…"));
    progress_->setValue(0);
    refresh();
    // Becomes null when the page is deleted; a late progress or done call then does nothing.
    QPointer<OnboardingStandInPage> self(this);
    actions_.installModel(
        [self](double fraction) {
            if (self)
                self->progress_->setValue(fraction);
        },
        [self](std::optional<QString> error) {
            if (!self)
                return;
            self->installing_ = false;
            // After a failure the bar keeps the last fraction reported, say 0.4, and the next
            // attempt starts it at 0 again.
            if (error) {
                self->installStatus_->setText(*error);
            } else {
                self->installStatus_->setText(Localized::string("Installed."));
                self->progress_->setValue(1);
            }
            // Asks isModelInstalled again, so the buttons follow its answer and not merely the
            // absence of an error. If the model is still not installed, Download can be pressed
            // again.
            self->refresh();
        });
}

void OnboardingStandInPage::startTrial()
{
    if (trialRunning_ || !actions_.runTrial)
        return;
    // Set before the call for the same reason as in startInstall.
    trialRunning_ = true;
    trialStatus_->setText(Localized::string("Press your shortcut and say a few words."));
    refresh();
    QPointer<OnboardingStandInPage> self(this);
    actions_.runTrial([self](QString text, bool succeeded) {
        if (!self)
            return;
        self->trialRunning_ = false;
        // On failure `text` is the message itself and is shown as it stands; only recognised
        // speech is put in the quoting sentence. Either way the trial can be repeated.
        self->trialStatus_->setText(succeeded ? Localized::string("Mivato heard: “%@”", { text }) : text);
        self->refresh();
    });
}

void OnboardingStandInPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Covers the whole page on each paint, so the gradient fits the current size and scheme.
    painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
}
} // namespace mivato
