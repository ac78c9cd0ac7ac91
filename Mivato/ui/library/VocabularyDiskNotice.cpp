/*
 * Builds a warning card from top to bottom: a symbol beside the title, the message, then the
 * caller's widgets aligned left by a trailing stretch. It connects nothing, so what the actions do
 * stays with the caller.
 */
#include "ui/library/VocabularyDiskNotice.h"

#include "ui/kit/LabelFactory.h"
#include "ui/library/VocabularySymbol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace mivato {
VocabularyDiskNotice::VocabularyDiskNotice(
    const QString& title, const QString& message, const QList<QWidget*>& actions, QWidget* parent)
    : MivatoBlock(parent)
{
    using Tone = MivatoTheme::SemanticTone;
    auto* column = new QVBoxLayout(this);
    // The block carries the padding; the layout adds none of its own.
    setContentsMargins(16, 16, 16, 16);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new VocabularySymbol(
        QStringLiteral("exclamationmark.triangle.fill"), 12, MivatoTheme::color(Tone::warning), this));
    header->addWidget(makeLabel(title, { .size = 13, .weight = QFont::DemiBold, .tone = Tone::warning }, this), 1);
    column->addLayout(header);
    column->addWidget(makeLabel(message, { .size = 12, .tone = Tone::secondary, .wordWrap = true }, this));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (QWidget* action : actions)
        buttons->addWidget(action);
    buttons->addStretch(1);
    // The button row has no parent widget until this call. Adding it to the column makes the card
    // the parent of the action widgets, which are then deleted with it.
    column->addLayout(buttons);
}
} // namespace mivato
