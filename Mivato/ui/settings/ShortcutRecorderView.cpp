/*
 * Shows the shortcut of one action as a row and records a new one. Starting takes the shared slot
 * and installs an event filter on the whole application; a key or extra button then becomes a
 * capture and an outcome, which is written to the shared bindings or shown as a refusal. Whichever
 * way recording ends, the filter has to be removed, or the application's keys would stay
 * swallowed. Changes of the bindings or the slot lead to a refresh, which sets the visible parts
 * anew from those shared values.
 */
#include "ui/settings/ShortcutRecorderView.h"

#include "base/Localized.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/GlassIconButton.h"
#include "ui/kit/KeycapView.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"
#include "ui/settings/RecorderEvent.h"
#include "ui/settings/ShortcutRecorderLogic.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>

namespace mivato {
using ShortcutRecorderLogic::RecorderOutcome;

// The row proper: title, caption and the shortcut side, on a highlight while
// recording. A click on it (outside its buttons) starts recording.
class ShortcutRecorderView::Frame : public QWidget {
public:
    Frame(std::function<void()> onClick, QWidget* parent)
        : QWidget(parent)
        , onClick_(std::move(onClick))
    {
    }

    void setLook(bool recording, bool focused)
    {
        // Every refresh of the row calls this, so an unchanged look asks for no repaint.
        if (recording == recording_ && focused == focused_)
            return;
        recording_ = recording;
        focused_ = focused;
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        // Accepting the left press makes this widget receive the matching release, even when the
        // pointer has left it by then.
        pressed_ = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click needs both press and release inside the frame, so dragging out before letting go
        // starts nothing.
        const bool click
            = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Reset before the callback runs, so the next release needs a press of its own.
        pressed_ = false;
        if (click)
            onClick_();
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!recording_ && !focused_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(rect());
        if (recording_) {
            painter.fillPath(
                ContinuousShape::roundedRect(area, 8), MivatoTheme::controlFill().in(colorSchemeOf(this), 0.5));
            painter.fillPath(ContinuousShape::innerBorder(area, 8, 1), MivatoTheme::blue().in(this));
        } else {
            // Keyboard focus, so Space and Enter can be seen to start it.
            painter.fillPath(
                ContinuousShape::innerBorder(area, 8, 1), MivatoTheme::blue().in(colorSchemeOf(this), 0.5));
        }
    }

private:
    std::function<void()> onClick_;
    bool recording_ = false;
    bool focused_ = false;
    bool pressed_ = false;
};

// A note under the row: a symbol and a wrapped line of text in one tone.
class ShortcutRecorderView::NoteLine : public QWidget {
public:
    NoteLine(const QString& symbol, MivatoTheme::SemanticTone tone, QWidget* parent)
        : QWidget(parent)
        , symbol_(symbol)
        , tone_(tone)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 0, 8, 0);
        layout->setSpacing(0);
        // The height of one text line, not of the whole label, places the symbol, so it stays
        // beside the first line when the text wraps.
        const int lineHeight = QFontMetrics(kitFont(textSize)).height();
        // Leaves room for the painted symbol, which is no widget: 8 margin + 12 symbol + 5 gap
        // start the text at 25.
        layout->addSpacing(symbolSize + symbolGap);
        text_ = makeLabel({}, { .size = textSize, .tone = tone, .wordWrap = true }, this);
        layout->addWidget(text_, 1);
        symbolTop_ = std::max(0, (lineHeight - symbolSize) / 2);
    }

    void setText(const QString& text) { text_->setText(text); }
    QString text() const { return text_->text(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(
            painter, QRectF(8, symbolTop_, symbolSize, symbolSize), symbol_, MivatoTheme::color(tone_).in(this));
    }

private:
    static constexpr int textSize = 11;
    static constexpr int symbolSize = 12;
    static constexpr int symbolGap = 5;
    QString symbol_;
    MivatoTheme::SemanticTone tone_;
    QLabel* text_ = nullptr;
    int symbolTop_ = 0;
};

ShortcutRecorderView::ShortcutRecorderView(ShortcutAction action, const QString& title, const QString& caption,
    RecorderBindings& allBindings, RecordingSlot& recordingSlot, QWidget* parent)
    : QWidget(parent)
    , action_(action)
    , title_(title)
    , allBindings_(&allBindings)
    , recordingSlot_(&recordingSlot)
{
    // Focus by Tab and by click; without it the row would get no key presses and could not be
    // started from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    frame_ = new Frame([this] { startRecording(); }, this);
    auto* row = new QHBoxLayout(frame_);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeLabel(title, { .size = 13, .weight = QFont::Medium, .elide = Qt::ElideRight }, frame_));
    // Captions run long in some languages; they wrap rather than slide under the keycaps.
    caption_
        = makeLabel(caption, { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, frame_);
    // The caption and this prompt share one place in the layout; refresh shows one and hides the
    // other.
    pressKeys_ = makeLabel(
        Localized::string("Press keys…"), { .size = 11, .tone = MivatoTheme::SemanticTone::accent }, frame_);
    texts->addWidget(caption_);
    texts->addWidget(pressKeys_);
    row->addLayout(texts, 1);

    side_ = new QHBoxLayout;
    side_->setSpacing(8);
    recordingText_ = makeLabel(Localized::string("Recording…"),
        { .size = 11, .weight = QFont::Medium, .tone = MivatoTheme::SemanticTone::accent }, frame_);
    side_->addWidget(recordingText_);
    recordShortcut_ = makeLabel(
        Localized::string("Record shortcut"), { .size = 12, .tone = MivatoTheme::SemanticTone::tertiary }, frame_);
    side_->addWidget(recordShortcut_);
    clear_ = new GlassIconButton(QStringLiteral("xmark"), 22, frame_);
    clear_->setToolTip(Localized::string("Clear shortcut"));
    clear_->setAccessibleName(Localized::string("Clear shortcut"));
    connect(clear_, &QAbstractButton::clicked, this, &ShortcutRecorderView::clearBinding);
    side_->addWidget(clear_);
    restore_ = new GlassIconButton(QStringLiteral("arrow.counterclockwise"), 22, frame_);
    restore_->setToolTip(Localized::string("Restore default"));
    restore_->setAccessibleName(Localized::string("Restore default"));
    connect(restore_, &QAbstractButton::clicked, this, &ShortcutRecorderView::restoreDefault);
    side_->addWidget(restore_);
    row->addLayout(side_);
    column->addWidget(frame_);

    // The notes sit below the frame and not in it, so the highlight leaves them out and a click on
    // them starts nothing.
    warning_ = new NoteLine(QStringLiteral("info.circle"), MivatoTheme::SemanticTone::secondary, this);
    column->addWidget(warning_);
    refusal_ = new NoteLine(QStringLiteral("exclamationmark.circle"), MivatoTheme::SemanticTone::warning, this);
    column->addWidget(refusal_);

    connect(&allBindings, &RecorderBindings::changed, this, &ShortcutRecorderView::refresh);
    connect(&recordingSlot, &RecordingSlot::changed, this, &ShortcutRecorderView::slotChanged);
    // Runs last because it touches the widgets made above. Until then the parts for all states
    // would count as visible together.
    refresh();
}

ShortcutRecorderView::~ShortcutRecorderView()
{
    // The filter goes first, so no further application event reaches the row while it is torn
    // down.
    stopMonitoring();
    // Leaving while recording gives the slot back; this row is past refreshing.
    if (recordingSlot_)
        disconnect(recordingSlot_, nullptr, this, nullptr);
    if (isRecording())
        recordingSlot_->set(std::nullopt);
}

bool ShortcutRecorderView::isRecording() const
{
    // An empty slot equals no action, and a row without a slot counts as not recording. Callers
    // rely on this: after a true result the slot pointer can be used.
    return recordingSlot_ && recordingSlot_->action() == action_;
}

QAbstractButton* ShortcutRecorderView::clearButton() const
{
    // Visibility is asked relative to this row, so the answer is right even while the window
    // itself is not shown.
    return clear_->isVisibleTo(this) ? clear_ : nullptr;
}

QAbstractButton* ShortcutRecorderView::restoreButton() const
{
    return restore_->isVisibleTo(this) ? restore_ : nullptr;
}

QLabel* ShortcutRecorderView::subtitleLabel() const
{
    return isRecording() ? pressKeys_ : caption_;
}

QString ShortcutRecorderView::warningText() const
{
    return warning_->isVisibleTo(this) ? warning_->text() : QString();
}

QString ShortcutRecorderView::rejectionText() const
{
    return refusal_->isVisibleTo(this) ? refusal_->text() : QString();
}

void ShortcutRecorderView::startRecording()
{
    // A second start during recording must not reset the attempt that is under way.
    if (isRecording() || !recordingSlot_)
        return;
    // Taking the slot stops the row that held it.
    recordingSlot_->set(action_);
    // The attempt starts clean. With the old state kept, decide would return the previously
    // settled shortcut whatever is pressed now.
    rejection_.reset();
    state_ = {};
    if (!monitoring_) {
        // A filter on the application sees events before their receivers do, so recording works
        // whichever widget has the focus. The slot was taken first, and the row that held it
        // removes its own filter when it hears of that.
        qApp->installEventFilter(this);
        monitoring_ = true;
    }
    refresh();
}

void ShortcutRecorderView::clearBinding()
{
    writeTrigger(std::nullopt);
}

void ShortcutRecorderView::restoreDefault()
{
    if (!allBindings_)
        return;
    // The check uses the present bindings, so a default that another action has taken since is
    // refused and not assigned twice.
    const auto outcome = ShortcutRecorderLogic::restoreOutcome(action_, allBindings_->value());
    if (!outcome)
        return;
    if (outcome->kind == RecorderOutcome::Kind::assign) {
        // Cleared before the write, because the write's changed signal already refreshes the row;
        // no refresh of its own is needed here.
        rejection_.reset();
        writeTrigger(outcome->trigger);
    } else {
        // The refusal shows although nothing is recording. It stays until a later restore succeeds
        // or a row starts to record.
        rejection_ = outcome->text;
        refresh();
    }
}

bool ShortcutRecorderView::eventFilter(QObject* watched, QEvent* event)
{
    if (!monitoring_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, the key is no shortcut: Qt delivers it as a key press,
        // which is swallowed below, and no action's shortcut fires.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleMonitoredEvent(*event);
        // Swallowed even when the key captures nothing, so typing during recording reaches no text
        // field or button.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Left and right clicks keep working: they start another row or press a button.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            return false;
        handleMonitoredEvent(*event);
        // Extra buttons are swallowed too, so a press meant as a shortcut has no other effect in
        // the application.
        return true;
    }
    default:
        return false;
    }
}

void ShortcutRecorderView::handleMonitoredEvent(const QEvent& event)
{
    const auto value = RecorderEvent::from(event);
    if (!value || !allBindings_)
        return;
    const auto capture = ShortcutRecorderLogic::capture(*value);
    // Nothing captured means keep listening, as after the press of a modifier that may still
    // become a combination.
    if (!capture)
        return;
    // The bindings are read again for each event, so a change made elsewhere during recording
    // counts in the conflict check.
    const RecorderOutcome outcome = state_.decide(*capture, action_, allBindings_->value());
    switch (outcome.kind) {
    case RecorderOutcome::Kind::assign:
        // Written before endRecording frees the slot, so whoever reacts to the free slot finds the
        // new binding in place.
        writeTrigger(outcome.trigger);
        break;
    case RecorderOutcome::Kind::reject:
        rejection_ = outcome.text;
        refresh();
        // Returns instead of breaking, which keeps the slot and the filter: the user reads the
        // refusal and can press something else at once.
        return;
    // Nothing is written, so the old binding shows again once recording ends.
    case RecorderOutcome::Kind::cancel:
        break;
    case RecorderOutcome::Kind::clear:
        writeTrigger(std::nullopt);
        break;
    }
    endRecording();
}

void ShortcutRecorderView::writeTrigger(const std::optional<ShortcutTrigger>& trigger)
{
    if (!allBindings_)
        return;
    // A row writes the whole value, so it copies the current one and changes only its own entry;
    // the other actions keep theirs. Without a trigger the entry is erased, which is how an
    // unbound action is stored.
    ShortcutBindings bindings = allBindings_->value();
    if (trigger)
        bindings.bindings[action_] = *trigger;
    else
        bindings.bindings.erase(action_);
    allBindings_->write(std::move(bindings));
}

void ShortcutRecorderView::endRecording()
{
    rejection_.reset();
    // Removed before the slot is emptied: the slot's signal then finds this row no longer
    // monitoring, and slotChanged only refreshes it.
    stopMonitoring();
    // Only the row that holds the slot may empty it; otherwise it would stop another row's
    // recording.
    if (isRecording())
        recordingSlot_->set(std::nullopt);
    refresh();
}

void ShortcutRecorderView::stopMonitoring()
{
    // Several paths end recording and may follow one another, so a repeated call does nothing.
    if (!monitoring_)
        return;
    qApp->removeEventFilter(this);
    monitoring_ = false;
}

void ShortcutRecorderView::slotChanged()
{
    // Every row on the slot gets this signal, so each first finds out whether the slot is now its
    // own.
    if (isRecording())
        return refresh();
    // Still monitoring without holding the slot means that another row took it or someone emptied
    // it, so this row gives up its filter and its refusal.
    if (monitoring_) {
        stopMonitoring();
        rejection_.reset();
    } else if (recordingSlot_ && recordingSlot_->action()) {
        // Another row starts: a refused restore of this one is old news.
        rejection_.reset();
    }
    refresh();
}

void ShortcutRecorderView::hideEvent(QHideEvent* event)
{
    // Leaving the screen ends recording; a minimised window does not.
    if (!event->spontaneous() && isRecording()) {
        // The same order as in endRecording. Emptying the slot signals slotChanged, which does the
        // refresh.
        rejection_.reset();
        stopMonitoring();
        recordingSlot_->set(std::nullopt);
    }
    QWidget::hideEvent(event);
}

void ShortcutRecorderView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // During recording the filter takes these keys first, so this runs only for a row at rest.
    // Return is the main key and Enter the keypad one.
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        startRecording();
        return;
    default:
        // Other keys go to the base class, which leaves them to the parent widget.
        QWidget::keyPressEvent(event);
    }
}

void ShortcutRecorderView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The ring shows where Tab went; a click or a window coming up shows none.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    refresh();
}

void ShortcutRecorderView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Cleared here, so focus that comes back by a click does not bring the ring with it.
    keyboardFocus_ = false;
    refresh();
}

// Brings every part in line with the slot, the bindings and the last refusal. It can be called at
// any time and as often as needed, since it derives the look from the present values and not from
// the previous look.
void ShortcutRecorderView::refresh()
{
    const bool recording = isRecording();
    std::optional<ShortcutTrigger> trigger;
    if (allBindings_) {
        const auto& bindings = allBindings_->value().bindings;
        if (const auto found = bindings.find(action_); found != bindings.end())
            trigger = found->second;
    }
    const bool hasDefault = ShortcutBindings::defaults().bindings.contains(action_);

    frame_->setLook(recording, keyboardFocus_ && hasFocus());
    caption_->setVisible(!recording);
    pressKeys_->setVisible(recording);
    recordingText_->setVisible(recording);
    // The keycaps are rebuilt only when the trigger differs from the one shown; other refreshes,
    // such as a focus change, keep the widget.
    if (trigger != shownTrigger_) {
        if (keycaps_) {
            // Hidden at once because deleteLater waits for the event loop; until then the old
            // keycaps would stand beside the new ones.
            keycaps_->hide();
            keycaps_->deleteLater();
            keycaps_ = nullptr;
        }
        if (trigger) {
            keycaps_ = KeycapView::forTrigger(*trigger, KeycapView::Size::inline_, frame_);
            // Inserted at the clear button's index, so the keycaps stand directly before it.
            side_->insertWidget(side_->indexOf(clear_), keycaps_);
        }
        shownTrigger_ = trigger;
    }
    if (keycaps_)
        keycaps_->setVisible(!recording);
    // While recording none of these three shows. A bound row at rest has its keycaps and the clear
    // button; an unbound one has the "Record shortcut" text, and the restore button only when the
    // action has a default.
    clear_->setVisible(!recording && trigger);
    recordShortcut_->setVisible(!recording && !trigger);
    restore_->setVisible(!recording && !trigger && hasDefault);

    // The note concerns the bound shortcut, so it is hidden while a new one is being recorded. The
    // refusal below does not depend on that, since it can arise during recording or from a
    // restore.
    const auto warning = trigger && !recording ? ShortcutRecorderLogic::warningText(*trigger) : std::nullopt;
    warning_->setVisible(warning.has_value());
    if (warning)
        warning_->setText(*warning);
    refusal_->setVisible(rejection_.has_value());
    if (rejection_)
        refusal_->setText(*rejection_);

    QString state;
    if (recording)
        state = recordingText_->text();
    else if (trigger)
        state = ShortcutRecorderLogic::triggerName(*trigger);
    else
        state = recordShortcut_->text();
    // The state is spoken with the title: a row titled "Push to Talk" and bound to right Super
    // reads "Push to Talk, Right Super" in English.
    setAccessibleName(title_ + QStringLiteral(", ") + state);
}
} // namespace mivato
