/*
 * Builds a card with a heading row, a value and a caption stacked in one column, and fills the
 * last two later through setValue. The getters read the labels back, so the labels are the tile's
 * sole store of its texts.
 */
#include "ui/main/UsageTile.h"

#include "ui/kit/LabelFactory.h"
#include "ui/main/GradientValueLabel.h"
#include "ui/main/SymbolGlyph.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace mivato {
UsageTile::UsageTile(const QString& title, const QString& symbol, QWidget* parent)
    : MivatoBlock(parent)
{
    setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(6);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(5);
    heading->addWidget(new SymbolGlyph(symbol, MivatoTheme::textSecondary(), 11, this));
    title_ = makeLabel(title,
        { .size = 11, .weight = QFont::Medium, .tone = MivatoTheme::SemanticTone::secondary, .elide = Qt::ElideRight },
        this);
    // The stretch gives the title the width left beside the symbol; a longer title is elided at
    // its right end.
    heading->addWidget(title_, 1);
    layout->addLayout(heading);

    value_ = new GradientValueLabel(30, this);
    layout->addWidget(value_);
    caption_ = makeLabel(
        QString(), { .size = 11, .tone = MivatoTheme::SemanticTone::tertiary, .elide = Qt::ElideRight }, this);
    layout->addWidget(caption_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(title);
}

void UsageTile::setValue(const QString& value, const QString& caption)
{
    value_->setText(value);
    caption_->setText(caption);
    // Screen readers get value and caption as one phrase; an empty value clears it, even if a
    // caption is given.
    setAccessibleDescription(value.isEmpty() ? QString() : value + u' ' + caption);
}

QString UsageTile::value() const
{
    return value_->text();
}

QString UsageTile::caption() const
{
    return caption_->text();
}

QString UsageTile::title() const
{
    return title_->text();
}
} // namespace mivato
