/*
 * Builds the whole card once, in the constructor: a title row with a button, the explanation and,
 * if VocabularyLogic::preview gives a result, a row that sets the heard sample beside the written
 * text. Nothing is refreshed afterwards, so a changed example needs a new card. The one way out is
 * tryRequested, which a button click raises; it carries no data, so the receiver has to know which
 * example the card was made from.
 */
#include "ui/library/VocabularyExampleCard.h"

#include "base/Localized.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/library/VocabularyColumnHeader.h"
#include "ui/library/VocabularySymbol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace mivato {
VocabularyExampleCard::VocabularyExampleCard(const VocabularyViewLogic::Example& example, QWidget* parent)
    : MivatoBlock(parent)
{
    using Tone = MivatoTheme::SemanticTone;
    auto* column = new QVBoxLayout(this);
    setContentsMargins(16, 16, 16, 16);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    // The stretch of 1 gives the title all spare width to wrap in, while the button keeps its own
    // size.
    header->addWidget(makeLabel(example.title, { .size = 13, .weight = QFont::DemiBold, .wordWrap = true }, this), 1);
    header->addSpacing(12);
    try_ = new GlassCapsuleButton(Localized::string("Try it"), GlassCapsuleButton::Emphasis::quiet, this);
    // The visible text is the same on each card, so the accessible name adds the word to tell the
    // buttons apart.
    try_->setAccessibleName(Localized::string("Try the example “%@”", { example.word }));
    try_->setToolTip(Localized::string("Put this example into the field above"));
    connect(try_, &QAbstractButton::clicked, this, &VocabularyExampleCard::tryRequested);
    header->addWidget(try_, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(makeLabel(example.explanation, { .size = 12, .tone = Tone::secondary, .wordWrap = true }, this));

    const auto preview = VocabularyLogic::preview(example.word, example.replacement);
    // Without a preview the card ends after the explanation and the row below is never created.
    if (!preview)
        return;
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* heard = new QVBoxLayout;
    heard->setSpacing(2);
    heard->addWidget(makeLabel(Localized::string("Mivato hears"), { .size = 11, .tone = Tone::tertiary }, this));
    auto* heardLine = new QHBoxLayout;
    heardLine->setSpacing(6);
    heardLine->addWidget(makeLabel(preview->sample, { .size = 13, .tone = Tone::secondary }, this));
    if (example.replacement.isEmpty())
        heardLine->addWidget(makeLabel(Localized::string("any case"), { .size = 11, .tone = Tone::tertiary }, this));
    heardLine->addStretch(1);
    heard->addLayout(heardLine);
    // Both text columns get stretch 1, which keeps the arrow between two equal halves.
    row->addLayout(heard, 1);
    auto* arrow = new VocabularySymbol(QStringLiteral("arrow.right"), 10, MivatoTheme::color(Tone::tertiary), this);
    arrow->setFixedWidth(VocabularyColumnHeader::arrowWidth);
    row->addWidget(arrow);
    auto* written = new QVBoxLayout;
    written->setSpacing(2);
    written->addWidget(makeLabel(Localized::string("You get"), { .size = 11, .tone = Tone::tertiary }, this));
    written->addWidget(makeLabel(preview->result, { .size = 13, .weight = QFont::DemiBold }, this));
    row->addLayout(written, 1);
    column->addLayout(row);
}
} // namespace mivato
