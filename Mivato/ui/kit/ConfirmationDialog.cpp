/*
 * Asks a question with a cancelling and a destructive answer and reports the choice once, through
 * answered. Both buttons and the dialog's own ways of closing lead to QDialog's finished signal,
 * which is turned into true for accept and false for the rest. Focus and the Return key both
 * favour Cancel.
 */
#include "ui/kit/ConfirmationDialog.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
ConfirmationDialog::ConfirmationDialog(const Question& question, QWidget* parent)
    : QDialog(parent)
{
    // The dialog deletes itself when closed, so it must be created with new and its pointer not
    // used after the answer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(question.heading);
    // The dialog is a window of its own and does not read its parent's scheme when painting, so
    // the scheme is copied here, once. Without a parent it is light.
    setColorScheme(this, colorSchemeOf(parent));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(0);
    heading_ = makeLabel(question.heading, { .size = 14, .weight = QFont::DemiBold, .wordWrap = true }, this);
    heading_->setObjectName(QStringLiteral("heading"));
    column->addWidget(heading_);
    explanation_ = makeLabel(
        question.explanation, { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    explanation_->setObjectName(QStringLiteral("explanation"));
    explanation_->setContentsMargins(0, 6, 0, 0);
    // The gap above the explanation is the label's own margin, so it goes away with the label when
    // there is no text.
    explanation_->setVisible(!question.explanation.isEmpty());
    column->addWidget(explanation_);
    setAccessibleDescription(question.explanation);

    column->addSpacing(18);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // Made first, so Cancel also comes first in the Tab order.
    cancel_ = new GlassCapsuleButton(question.cancelAction, GlassCapsuleButton::Emphasis::quiet, this);
    destructive_ = new GlassCapsuleButton(question.destructiveAction, GlassCapsuleButton::Emphasis::destructive, this);
    buttons->addWidget(cancel_);
    buttons->addWidget(destructive_);
    column->addLayout(buttons);
    // Space presses the focused button, so it too cancels unless the user has moved on.
    cancel_->setFocus(Qt::OtherFocusReason);
    // A fixed width, so a long explanation wraps instead of widening the dialog.
    setFixedSize(width, column->totalHeightForWidth(width));

    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(destructive_, &QAbstractButton::clicked, this, &QDialog::accept);
    // Escape and the window's close button end in reject, so they count as false.
    connect(this, &QDialog::finished, this, [this](int result) { emit answered(result == QDialog::Accepted); });
}

QString ConfirmationDialog::heading() const
{
    return heading_->text();
}

QString ConfirmationDialog::explanation() const
{
    return explanation_->text();
}

void ConfirmationDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would look for a default push button; the kit's buttons are none,
    // and Return must never reach the destructive one.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button, so Return takes the same path as a click and answers false.
        cancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ConfirmationDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    painter.fillRect(rect(), MivatoTheme::raised().in(scheme));
    painter.setPen(QPen(MivatoTheme::stroke().in(scheme), 1));
    // Inset by half a pixel so the 1 px border lies fully inside the dialog.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
} // namespace mivato
