/*
 * Builds one column of widgets from a record in the constructor and afterwards changes only what
 * HistoryCardState covers. The record decides which optional rows exist, so these stay fixed for
 * the card's lifetime, while setState() switches visibility and enabling. The card carries out
 * neither copying nor deletion: it emits requests, and the outcome comes back through setState().
 * A change of the original text's visibility is also announced, so that the owner can store it and
 * measure the card anew.
 */
#include "ui/main/HistoryCard.h"

#include "base/Localized.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/DisclosureButton.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/SelectableTextBlock.h"
#include "ui/main/HistoryViewLogic.h"
#include "ui/main/SymbolGlyph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
namespace {
// A record's text may run to megabytes: the block breaks it into lines off
// the GUI thread and shapes only what is in view.
SelectableTextBlock* selectableText(const QString& text, QWidget* parent)
{
    return new SelectableTextBlock(text, kitFont(13), MivatoTheme::SemanticTone::normal, parent);
}
} // namespace

HistoryCard::HistoryCard(const TranscriptRecord& record, const HistoryCardState& state,
    const TimestampFormatter& timestamps, QWidget* parent)
    : MivatoBlock(parent)
    , id_(record.id)
    , notPasted_(HistoryViewLogic::isNotPasted(record))
{
    using Tone = MivatoTheme::SemanticTone;
    // The column's own margins of 16 are then the only inset around the content.
    setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    if (notPasted_)
        status->addWidget(
            new SymbolGlyph(QStringLiteral("exclamationmark.triangle.fill"), MivatoTheme::warning(), 11, this));
    QLabel* statusText = makeLabel(HistoryViewLogic::statusText(record.outcome),
        { .size = 11, .weight = QFont::DemiBold, .tone = notPasted_ ? Tone::warning : Tone::secondary }, this);
    statusText->setObjectName(QStringLiteral("status"));
    status->addWidget(statusText);
    // Either the application label or an empty stretch takes the spare width, which pushes the
    // timestamp to the far end. The label elides when its name is too long for that space.
    if (const std::optional<QString> application = HistoryViewLogic::applicationText(record)) {
        QLabel* target
            = makeLabel(*application, { .size = 11, .tone = Tone::secondary, .elide = Qt::ElideRight }, this);
        target->setObjectName(QStringLiteral("application"));
        status->addWidget(target, 1);
    } else {
        status->addStretch(1);
    }
    QLabel* time = makeLabel(timestamps.format(record.date), { .size = 11, .tone = Tone::tertiary }, this);
    time->setObjectName(QStringLiteral("timestamp"));
    status->addWidget(time);
    column->addLayout(status);

    SelectableTextBlock* text = selectableText(record.text, this);
    text->setObjectName(QStringLiteral("text"));
    column->addWidget(text);

    if (notPasted_) {
        QLabel* reason
            = makeLabel(record.outcome.reason, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, this);
        reason->setObjectName(QStringLiteral("reason"));
        column->addWidget(reason);
    }
    if (const std::optional<QString> translation = HistoryViewLogic::translationLine(record)) {
        QLabel* line = makeLabel(*translation, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, this);
        line->setObjectName(QStringLiteral("translation"));
        column->addWidget(line);
    }
    // Without an original text both pointers stay null, so code that uses them must check
    // `original_` first.
    if (record.originalText) {
        original_ = new DisclosureButton(Localized::string("Original"), this);
        original_->setTone(MivatoTheme::SemanticTone::normal);
        column->addWidget(original_, 0, Qt::AlignLeading);
        originalText_ = selectableText(*record.originalText, this);
        originalText_->setObjectName(QStringLiteral("originalText"));
        originalText_->setContentsMargins(0, 4, 0, 0);
        column->addWidget(originalText_);
        // Visibility changes before the signal goes out, so a receiver that measures the card at
        // once gets the new height.
        connect(original_, &QAbstractButton::toggled, this, [this](bool open) {
            originalText_->setVisible(open);
            emit originalToggled(open);
        });
    }

    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    copy_ = new GhostButton(Localized::string("Copy"), GhostButton::Emphasis::quiet, this);
    delete_ = new GhostButton(Localized::string("Delete"), GhostButton::Emphasis::quiet, this);
    for (GhostButton* button : { copy_, delete_ }) {
        // Strong focus makes both buttons reachable by Tab as well as by click; HistoryList
        // scrolls to whichever control receives the focus.
        button->setFocusPolicy(Qt::StrongFocus);
        actions->addWidget(button);
    }
    actions->addStretch(1);
    column->addLayout(actions);
    connect(copy_, &QAbstractButton::clicked, this, &HistoryCard::copyRequested);
    connect(delete_, &QAbstractButton::clicked, this, &HistoryCard::deleteRequested);

    deleteError_ = makeLabel(Localized::string("Couldn’t delete this dictation. Try again."),
        { .size = 11, .tone = Tone::danger, .wordWrap = true }, this);
    deleteError_->setObjectName(QStringLiteral("deleteError"));
    column->addWidget(deleteError_);
    // Must come last, because setState() uses `delete_`, `deleteError_` and, where present, the
    // original text's widgets.
    setState(state);
}

// May be called repeatedly with the full state; nothing is merged with what was set before.
void HistoryCard::setState(const HistoryCardState& state)
{
    if (original_) {
        // Blocking the button's signals keeps a state set from outside from being reported as a
        // user's toggle, which would send the owner straight back into setState(). The toggled
        // handler is silenced as well, so the text's visibility has to be set here by hand.
        const QSignalBlocker quiet(original_);
        original_->setChecked(state.originalOpen);
        originalText_->setVisible(state.originalOpen);
    }
    delete_->setEnabled(!state.deleting);
    // A new attempt hides the error of the previous one: with deleteFailed and deleting both true
    // the message stays hidden, and it shows again only if the failure is still set once deleting
    // ends.
    deleteError_->setVisible(state.deleteFailed && !state.deleting);
}

void HistoryCard::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the half-transparent warning border lies on top of the
    // block's own surface.
    MivatoBlock::paintEvent(event);
    if (!notPasted_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = MivatoTheme::warning().in(this);
    border.setAlphaF(0.5);
    painter.fillPath(ContinuousShape::innerBorder(QRectF(rect()), MivatoBlock::cornerRadius, 1), border);
}
} // namespace mivato
