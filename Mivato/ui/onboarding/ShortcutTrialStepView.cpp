/*
 * Lets the user try the dictation shortcut once and shows what came back. The first showing checks
 * key access; the answer either arms a try-out through runTrial or replaces the instruction and
 * box with the reason keys are unavailable. A try-out's answer is queued to the GUI thread and
 * reaches receive, which stores a text or a failure, redraws through refresh and arms again after
 * failures worth retrying. The id in armed_ marks a waiting try-out: armTrial does nothing while
 * it is set, and disarm uses it to cancel.
 */
#include "ui/onboarding/ShortcutTrialStepView.h"

#include "base/Localized.h"
#include "settings/ShortcutBindings.h"
#include "ui/kit/KeycapView.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolTextLabel.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/onboarding/KeyAccessGapText.h"
#include "ui/onboarding/OnboardingStepHeader.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mivato {
namespace {
// Height of the card in pixels; it stays fixed, and longer text scrolls inside it.
constexpr int boxHeight = 150;

// Returns either a plain sentence, when Toggle Recording has no binding, or a row of text, key
// caps and text. The bindings are read once, so a shortcut changed later does not alter a page
// already built.
QWidget* makeInstruction(const AppPreferences& preferences, QWidget* parent)
{
    using Tone = MivatoTheme::SemanticTone;
    const ShortcutBindings bindings = preferences.shortcutBindings();
    const auto bound = bindings.bindings.find(ShortcutAction::toggleRecording);
    if (bound == bindings.bindings.end())
        return makeLabel(Localized::string("Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts "
                                           "to set it."),
            { .size = 13, .tone = Tone::secondary, .wordWrap = true }, parent);
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(makeLabel(Localized::string("Tap"), { .size = 13, .tone = Tone::secondary }, row));
    layout->addWidget(KeycapView::forTrigger(bound->second, KeycapView::Size::inline_, row), 0, Qt::AlignVCenter);
    auto* rest = makeLabel(Localized::string("once, say something, then tap it again."),
        { .size = 13, .tone = Tone::secondary, .wordWrap = true }, row);
    // The stretch gives this label the width left over, and it wraps within it.
    layout->addWidget(rest, 1);
    return row;
}
} // namespace

QString ShortcutTrialStepView::failureMessage(ShortcutTrialFailure failure)
{
    switch (failure) {
    case ShortcutTrialFailure::tooShort:
        return Localized::string("That was too short. Tap the shortcut, say something, then tap it again.");
    case ShortcutTrialFailure::silence:
        return Localized::string("Nothing was recognised. Check that the right microphone is selected and try again.");
    case ShortcutTrialFailure::microphoneUnavailable:
        return Localized::string("Mivato couldn’t open the microphone. Go back a step and check the permission.");
    // Leaves the switch for the shared return below, which also gives the function a result on
    // every path.
    case ShortcutTrialFailure::engineNotReady:
        break;
    }
    return Localized::string("The speech model isn’t ready yet. Go back a step and finish the download.");
}

ShortcutTrialStepView::ShortcutTrialStepView(Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , permissions_(new PermissionsService(inputs_.probes, this))
{
    using Tone = MivatoTheme::SemanticTone;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(20);
    // The header takes this widget over as its subtitle; the pointer is kept so that refresh can
    // hide it while the title stays.
    instruction_ = makeInstruction(inputs_.preferences, this);
    layout->addWidget(new OnboardingStepHeader(Localized::string("Try it once"), instruction_, this));

    boxCard_ = new MivatoBlock(this);
    boxCard_->setFixedHeight(boxHeight);
    boxCard_->setContentsMargins(1, 1, 1, 1);
    auto* cardLayout = new QVBoxLayout(boxCard_);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    box_ = new QScrollArea(boxCard_);
    box_->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so with the horizontal bar off long text wraps and
    // scrolls only vertically.
    box_->setWidgetResizable(true);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(13, 13, 13, 13);
    words_ = makeLabel(QString(), { .size = 13, .wordWrap = true }, inner);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    innerLayout->addWidget(words_);
    innerLayout->addStretch(1);
    box_->setWidget(inner);
    cardLayout->addWidget(box_);
    layout->addWidget(boxCard_);

    failureLabel_ = new SymbolTextLabel(QStringLiteral("exclamationmark.triangle"), QString(),
        { .size = 11, .tone = Tone::warning, .wordWrap = true }, this);
    layout->addWidget(failureLabel_);
    successLabel_ = new SymbolTextLabel(QStringLiteral("checkmark.circle.fill"),
        Localized::string("Dictation works. You’re done."),
        { .size = 13, .weight = QFont::Medium, .tone = Tone::success }, this);
    layout->addWidget(successLabel_);
    unavailableLabel_ = new SymbolTextLabel(QStringLiteral("exclamationmark.triangle"), QString(),
        { .size = 12, .tone = Tone::warning, .wordWrap = true }, this);
    layout->addWidget(unavailableLabel_);
    layout->addStretch(1);
    // Gives the labels their first state: placeholder words shown, failure, success and
    // unavailable lines hidden.
    refresh();
}

ShortcutTrialStepView::~ShortcutTrialStepView()
{
    // inputs_ is still alive in the destructor body, so cancelTrial can be called from here.
    disarm();
}

void ShortcutTrialStepView::disarm()
{
    if (!armed_)
        return;
    const quint64 id = *armed_;
    // Cleared before the callback runs, so a nested call to disarm finds nothing armed and the id
    // is cancelled once.
    armed_.reset();
    if (inputs_.cancelTrial)
        inputs_.cancelTrial(id);
}

bool ShortcutTrialStepView::hasRecognisedText() const
{
    // A text of spaces alone counts as nothing recognised.
    return recognisedText_ && !recognisedText_->trimmed().isEmpty();
}

std::optional<QString> ShortcutTrialStepView::unavailableText() const
{
    if (!keysUnavailable_)
        return std::nullopt;
    return KeyAccessGapText::sentence(*keysUnavailable_);
}

void ShortcutTrialStepView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (appeared_)
        return;
    appeared_ = true;
    checkKeysThenArm();
}

// Waits for one status report, then arms or explains. The connection is made before the refresh
// starts, so a report sent straight away is not missed, and it is single-shot, so later status
// changes do not arm again.
void ShortcutTrialStepView::checkKeysThenArm()
{
    const QPointer<ShortcutTrialStepView> self(this);
    connect(
        permissions_, &PermissionsService::statusesChanged, this,
        [self] {
            if (!self)
                return;
            const PermissionsSnapshot snapshot = self->permissions_->snapshot();
            // Watching and sending keys must both be authorized; one alone leads to the
            // explanation.
            if (snapshot.accessibility == PermissionStatus::authorized
                && snapshot.postEvent == PermissionStatus::authorized)
                self->armTrial();
            else
                self->showKeysUnavailable(snapshot.keyAccessGap);
        },
        Qt::SingleShotConnection);
    auto refreshing = permissions_->refresh();
    Q_UNUSED(refreshing);
}

void ShortcutTrialStepView::showKeysUnavailable(KeyAccessGap gap)
{
    // Ends a waiting try-out first, since the page is about to hide the box its text would appear
    // in.
    disarm();
    keysUnavailable_ = gap;
    refresh();
    // Nothing to try on this desktop: the first run must still be able to end.
    if (inputs_.setReady)
        inputs_.setReady(true);
}

void ShortcutTrialStepView::armTrial()
{
    // Without a runTrial callback there is nothing to arm, and a try-out still waiting is kept
    // rather than doubled.
    if (!inputs_.runTrial || armed_)
        return;
    // The handler may outlive the page, so it carries a guarded pointer and posts to qApp, not to
    // the page; the pointer is tested on the GUI thread just before use.
    const QPointer<ShortcutTrialStepView> self(this);
    ++armCount_;
    const quint64 id = inputs_.runTrial([self](const ShortcutTrialResult& result) {
        // The answer may come from any thread; the page's state is the GUI thread's.
        QMetaObject::invokeMethod(
            qApp,
            [self, result] {
                if (self)
                    self->receive(result);
            },
            Qt::QueuedConnection);
    });
    // A try-out that answered before runTrial returned has cleared itself.
    armed_ = id;
}

// A text replaces any failure and sets readiness: "hello" gives true, a blank text false. A
// failure leaves the earlier text and the readiness as they were. armed_ has to be cleared first,
// because armTrial at the end refuses while it is set.
void ShortcutTrialStepView::receive(const ShortcutTrialResult& result)
{
    // One answer per try-out: whatever was armed has answered.
    armed_.reset();
    if (const auto* text = std::get_if<QString>(&result)) {
        recognisedText_ = *text;
        failure_.reset();
        if (inputs_.setReady)
            inputs_.setReady(hasRecognisedText());
    } else {
        failure_ = std::get<ShortcutTrialFailure>(result);
    }
    // Runs before arming again, so the reason for the failed attempt is on screen while the next
    // one waits.
    refresh();
    // The failure texts invite another attempt: make sure it comes back here
    // too. Not after engineNotReady, which answers at once: that would loop.
    if (failure_ && *failure_ != ShortcutTrialFailure::engineNotReady && !std::holds_alternative<QString>(result))
        armTrial();
}

void ShortcutTrialStepView::refresh()
{
    using Tone = MivatoTheme::SemanticTone;
    const bool unavailable = keysUnavailable_.has_value();
    // Nothing to press on this desktop: only the reason stays.
    instruction_->setVisible(!unavailable);
    boxCard_->setVisible(!unavailable);
    unavailableLabel_->setVisible(unavailable);
    if (unavailable)
        unavailableLabel_->label()->setText(*unavailableText());
    // The member is a plain QLabel pointer; the cast reaches setTone, which tells real words from
    // the placeholder.
    auto* words = static_cast<ThemedLabel*>(words_);
    if (recognisedText_) {
        words->setText(*recognisedText_);
        words->setTone(Tone::normal);
    } else {
        words->setText(Localized::string("Your words will appear here."));
        words->setTone(Tone::tertiary);
    }
    // The unavailable reason takes precedence: a failure stored earlier is hidden while it shows.
    failureLabel_->setVisible(failure_.has_value() && !unavailable);
    if (failure_)
        failureLabel_->label()->setText(failureMessage(*failure_));
    successLabel_->setVisible(hasRecognisedText());
}
} // namespace mivato
