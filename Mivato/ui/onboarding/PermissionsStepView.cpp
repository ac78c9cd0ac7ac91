/*
 * Shows two permission rows, microphone and keyboard, and keeps them in step with a
 * PermissionsService that the page owns. Checks come from the first showing, the timer, a return
 * to the application and the buttons, and they all pass through startCheck, which runs one at a
 * time. When the service reports a change, refresh turns its snapshot into row states, rebuilds
 * the controls, updates the notes and passes readiness to setReady. The states are not stored:
 * they are derived from the snapshot whenever they are needed.
 */
#include "ui/onboarding/PermissionsStepView.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"
#include "ui/kit/SymbolTextLabel.h"
#include "ui/kit/ThemeGradient.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/onboarding/KeyAccessGapText.h"
#include "ui/onboarding/OnboardingStepHeader.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;

// The row's symbol, toned by its state; allowed rows wear the accent gradient.
class RowSymbol : public QWidget {
public:
    RowSymbol(QString name, QWidget* parent)
        : QWidget(parent)
        , name_(std::move(name))
    {
        setFixedSize(26, 20);
    }
    void setState(PermissionsStepView::RowState state)
    {
        state_ = state;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // An 18 px square centred in the fixed 26 × 20 widget: 4 + 18 + 4 across, 1 + 18 + 1 down.
        const QRectF frame(4, 1, 18, 18);
        // Locked is drawn in the tertiary colour; notDetermined and denied share the secondary
        // one.
        if (state_ != PermissionsStepView::RowState::allowed) {
            const QColor colour = state_ == PermissionsStepView::RowState::locked
                ? MivatoTheme::textTertiary().in(this)
                : MivatoTheme::textSecondary().in(this);
            SymbolImage::paint(painter, frame, name_, colour);
            return;
        }
        // The symbol as a mask, filled with the gradient.
        QImage mask(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        // The image is sized in device pixels, 52 × 40 at a ratio of 2; setting the ratio lets the
        // painting code keep using logical coordinates.
        mask.setDevicePixelRatio(devicePixelRatioF());
        // A new QImage holds uninitialised pixels, which would show around the symbol.
        mask.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the mask is drawn onto the widget.
            QPainter masker(&mask);
            masker.setRenderHint(QPainter::Antialiasing);
            SymbolImage::paint(masker, frame, name_, Qt::black);
            // SourceIn keeps the gradient only where the symbol is already opaque, so the black
            // above supplies coverage and not colour.
            masker.setCompositionMode(QPainter::CompositionMode_SourceIn);
            masker.fillRect(
                rect(), MivatoTheme::accentGradientVertical().brush(frame, colorSchemeOf(this), layoutDirection()));
        }
        painter.drawImage(0, 0, mask);
    }

private:
    QString name_;
    PermissionsStepView::RowState state_ = PermissionsStepView::RowState::notDetermined;
};
} // namespace

// Maps the microphone status one to one; this row is never locked.
PermissionsStepView::RowState PermissionsStepView::microphoneState(const PermissionsSnapshot& snapshot)
{
    switch (snapshot.microphone) {
    case PermissionStatus::notDetermined:
        return RowState::notDetermined;
    case PermissionStatus::denied:
        return RowState::denied;
    case PermissionStatus::authorized:
        break;
    }
    return RowState::allowed;
}

// The microphone is tested first: if it is denied, the row is locked even when both key
// permissions hold. With the microphone authorized, watching and sending must both hold;
// accessibility authorized but postEvent not gives denied. The result is never notDetermined.
PermissionsStepView::RowState PermissionsStepView::keyboardState(const PermissionsSnapshot& snapshot)
{
    if (snapshot.microphone != PermissionStatus::authorized)
        return RowState::locked;
    if (snapshot.accessibility == PermissionStatus::authorized && snapshot.postEvent == PermissionStatus::authorized)
        return RowState::allowed;
    return RowState::denied;
}

bool PermissionsStepView::isReady(const PermissionsSnapshot& snapshot)
{
    // Keys this session cannot give are explained, not waited for: the first
    // run must end on such a desktop too.
    return snapshot.microphone == PermissionStatus::authorized;
}

PermissionsStepView::PermissionsStepView(Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , permissions_(new PermissionsService(inputs_.probes, this))
    , poll_(new QTimer(this))
{
    // Read once, and before the refresh at the end of the constructor, which uses it to decide on
    // the Settings button.
    canOpenSettings_ = permissions_->canOpenSettings(SettingsPanel::microphone);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(18);
    layout->addWidget(new OnboardingStepHeader(Localized::string("Two permissions"),
        Localized::string("Mivato needs to hear you and to type for you. Nothing leaves this computer."), this));
    microphone_ = makeRow(QStringLiteral("mic"), Localized::string("Microphone"),
        Localized::string("So Mivato can hear what you dictate."));
    layout->addWidget(microphone_.card);
    keyboard_ = makeRow(QStringLiteral("keyboard"), Localized::string("Keyboard access"),
        Localized::string("So Mivato can paste your words where the cursor is."));
    // refresh and keyboardOpacity cast this effect without a null check, so it must be installed
    // before the first refresh and stay on the card.
    keyboard_.card->setGraphicsEffect(new QGraphicsOpacityEffect(keyboard_.card));
    layout->addWidget(keyboard_.card);

    recovery_ = new QWidget(this);
    auto* recovery = new QHBoxLayout(recovery_);
    recovery->setContentsMargins(15, 0, 15, 0);
    checkAgain_
        = new GhostButton(Localized::string("I allowed it — check again"), GhostButton::Emphasis::quiet, recovery_);
    recovery->addWidget(checkAgain_, 0, Qt::AlignHCenter);
    layout->addWidget(recovery_);
    layout->addStretch(1);

    connect(checkAgain_, &QAbstractButton::clicked, this, &PermissionsStepView::checkAgain);
    connect(permissions_, &PermissionsService::statusesChanged, this, &PermissionsStepView::refresh);
    // Only configured here; the timer starts with the first showing, so a page that is never shown
    // does not poll.
    poll_->setInterval(pollInterval);
    connect(poll_, &QTimer::timeout, this, &PermissionsStepView::pollTick);
    // Covers a user who changes something in another window and comes back. A hidden page ignores
    // it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            startCheck(false);
    });
    // Fills the rows from the snapshot as it stands before this page has started a check. It also
    // calls setReady, so that callback must be usable during construction.
    refresh();
}

void PermissionsStepView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later showings start nothing: the timer from the first one is still running.
    if (appeared_)
        return;
    appeared_ = true;
    poll_->start();
    startCheck(false);
}

// Builds the fixed parts of a row. The controls box and the note stay empty until fillRow and
// refresh fill them, and the caller places the card in the page's layout.
PermissionsStepView::Row PermissionsStepView::makeRow(
    const QString& symbol, const QString& title, const QString& subtitle)
{
    Row row;
    row.card = new MivatoBlock(this);
    row.card->setContentsMargins(15, 15, 15, 15);
    auto* column = new QVBoxLayout(row.card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* line = new QHBoxLayout;
    line->setSpacing(14);
    row.symbolView = new RowSymbol(symbol, row.card);
    line->addWidget(row.symbolView, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeLabel(title, { .size = 13, .weight = QFont::DemiBold }, row.card));
    texts->addWidget(makeLabel(subtitle, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, row.card));
    line->addLayout(texts, 1);
    row.controls = new QWidget(row.card);
    auto* controls = new QHBoxLayout(row.controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(6);
    line->addWidget(row.controls, 0, Qt::AlignVCenter);
    column->addLayout(line);
    // makeLabel's result is cast because refresh needs setTone, so it must really be a
    // ThemedLabel.
    row.note = static_cast<ThemedLabel*>(makeLabel(QString(), { .size = 11, .wordWrap = true }, row.card));
    // Lines the note up with the texts above it: 26 px of symbol plus 14 px of spacing.
    row.note->setContentsMargins(40, 0, 0, 0);
    column->addWidget(row.note);
    return row;
}

// Replaces the row's controls to suit the state. A denied microphone with offersSettings gets
// Allow and Settings; a locked row gets a disabled Allow; an allowed row gets only the "Allowed"
// label. The row must be the member itself and not a copy, as its address tells the microphone
// from the keyboard below.
void PermissionsStepView::fillRow(Row& row, RowState state, bool offersSettings)
{
    static_cast<RowSymbol*>(row.symbolView)->setState(state);
    auto* layout = row.controls->layout();
    // takeAt hands over the layout item but leaves its widget alive, so both are deleted.
    // Otherwise old buttons would pile up in the box with every refresh.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The widgets behind these pointers have just been deleted, and the accessors return the
    // pointers directly; those not set again below must read as null.
    row.allow = row.settings = nullptr;
    row.allowed = nullptr;
    switch (state) {
    case RowState::locked:
        row.allow = new GhostButton(Localized::string("Allow"), GhostButton::Emphasis::quiet, row.controls);
        row.allow->setEnabled(false);
        break;
    case RowState::notDetermined:
    case RowState::denied:
        row.allow = new GhostButton(Localized::string("Allow"), GhostButton::Emphasis::prominent, row.controls);
        if (state == RowState::denied && offersSettings)
            row.settings = new GhostButton(Localized::string("Settings"), GhostButton::Emphasis::quiet, row.controls);
        break;
    case RowState::allowed:
        row.allowed = new SymbolTextLabel(QStringLiteral("checkmark.circle.fill"), Localized::string("Allowed"),
            { .size = 12, .weight = QFont::Medium, .tone = Tone::success }, row.controls);
        break;
    }
    for (QWidget* control : { static_cast<QWidget*>(row.allow), static_cast<QWidget*>(row.settings), row.allowed })
        if (control)
            layout->addWidget(control);
    // A locked row's button stays unconnected. The flag is fixed at connection time: the
    // microphone's Allow requests access, the keyboard's only refreshes the statuses.
    if (row.allow && row.allow->isEnabled())
        connect(row.allow, &QAbstractButton::clicked, this,
            [this, microphone = &row == &microphone_] { startCheck(microphone); });
    if (row.settings)
        connect(row.settings, &QAbstractButton::clicked, this,
            [this] { permissions_->openSettings(SettingsPanel::microphone); });
}

// Redraws everything from one snapshot, so that rows, notes, opacity and readiness agree with each
// other.
void PermissionsStepView::refresh()
{
    const PermissionsSnapshot snapshot = permissions_->snapshot();
    const RowState microphone = microphoneState(snapshot);
    const RowState keyboard = keyboardState(snapshot);
    fillRow(microphone_, microphone, canOpenSettings_);
    // The keyboard row never offers Settings, even when denied.
    fillRow(keyboard_, keyboard, false);

    microphone_.note->setVisible(microphone == RowState::denied);
    microphone_.note->setTone(Tone::warning);
    microphone_.note->setText(Localized::string("No sound server answers, or it lists no input. Connect a microphone "
                                                "or start the sound server, then check again."));
    keyboard_.note->setVisible(keyboard == RowState::locked || keyboard == RowState::denied);
    if (keyboard == RowState::locked) {
        keyboard_.note->setTone(Tone::secondary);
        keyboard_.note->setText(Localized::string("Allow the microphone first."));
    } else {
        // Also reached when the keyboard is allowed; the note is hidden then, so its text does not
        // show.
        keyboard_.note->setTone(Tone::warning);
        keyboard_.note->setText(KeyAccessGapText::sentence(snapshot.keyAccessGap));
    }
    // Dimming follows the microphone alone: a keyboard row that is denied, not locked, is drawn at
    // full opacity.
    static_cast<QGraphicsOpacityEffect*>(keyboard_.card->graphicsEffect())
        ->setOpacity(snapshot.microphone == PermissionStatus::authorized ? 1.0 : 0.5);
    const bool allHold = microphone == RowState::allowed && keyboard == RowState::allowed;
    // Recovery can stay visible while the step is ready: with the microphone allowed and the
    // keyboard denied, the user may go on or check again.
    recovery_->setVisible(!allHold);
    if (inputs_.setReady)
        inputs_.setReady(isReady(snapshot));
}

void PermissionsStepView::pollTick()
{
    const PermissionsSnapshot snapshot = permissions_->snapshot();
    // Once both rows hold, ticks ask nothing. The timer keeps running, so checks resume if a later
    // snapshot loses a permission.
    if (microphoneState(snapshot) == RowState::allowed && keyboardState(snapshot) == RowState::allowed)
        return;
    startCheck(false);
}

void PermissionsStepView::checkAgain()
{
    startCheck(false);
}

// Starts a microphone request or a plain status refresh. A call made while another check runs is
// dropped, not queued, and does not count in checkCount_.
void PermissionsStepView::startCheck(bool microphoneRequest)
{
    // One check at a time: a sound server that hangs must not pile them up.
    if (checking_)
        return;
    // Set before the coroutine is called: it runs at once up to its first suspension and may even
    // finish there, and setting the flag afterwards would then leave it stuck.
    checking_ = true;
    ++checkCount_;
    const QPointer<PermissionsStepView> self(this);
    // The lambda captures nothing on purpose. Parameters are copied into the coroutine's frame,
    // while captures would live in this local closure, which is gone once startCheck returns.
    auto run = [](QPointer<PermissionsStepView> self, bool microphoneRequest) -> QCoro::Task<void> {
        PermissionsService* service = self->permissions_;
        if (microphoneRequest) {
            auto asking = service->requestMicrophoneAccess();
            co_await asking;
        } else {
            auto refreshing = service->refresh();
            co_await refreshing;
        }
        // The page may have been destroyed during the wait, so the guarded pointer is tested
        // before the flag is cleared.
        if (self)
            self->checking_ = false;
    };
    auto checking = run(self, microphoneRequest);
    Q_UNUSED(checking);
}

QAbstractButton* PermissionsStepView::microphoneAllow() const
{
    return microphone_.allow;
}

QAbstractButton* PermissionsStepView::microphoneSettings() const
{
    return microphone_.settings;
}

QAbstractButton* PermissionsStepView::keyboardAllow() const
{
    return keyboard_.allow;
}

QAbstractButton* PermissionsStepView::checkAgainButton() const
{
    // isHidden reports whether the widget itself was hidden, so the answer also holds before the
    // page is on screen, when isVisible would be false.
    return recovery_->isHidden() ? nullptr : checkAgain_;
}

bool PermissionsStepView::microphoneShowsAllowed() const
{
    // fillRow sets this pointer only in the allowed state and clears it at each rebuild.
    return microphone_.allowed != nullptr;
}

bool PermissionsStepView::keyboardShowsAllowed() const
{
    return keyboard_.allowed != nullptr;
}

ThemedLabel* PermissionsStepView::microphoneNote() const
{
    return microphone_.note->isHidden() ? nullptr : microphone_.note;
}

ThemedLabel* PermissionsStepView::keyboardNote() const
{
    return keyboard_.note->isHidden() ? nullptr : keyboard_.note;
}

bool PermissionsStepView::isRecoveryShown() const
{
    return !recovery_->isHidden();
}

double PermissionsStepView::keyboardOpacity() const
{
    return static_cast<QGraphicsOpacityEffect*>(keyboard_.card->graphicsEffect())->opacity();
}
} // namespace mivato
