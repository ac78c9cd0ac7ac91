/*
 * Puts two captions in one row above the rules. Both have stretch 1, so they share equally the
 * width left after the fixed insets and gaps, which come from the constants that
 * VocabularyEntryRow also uses.
 */
#include "ui/library/VocabularyColumnHeader.h"

#include "base/Localized.h"
#include "ui/kit/LabelFactory.h"

#include <QHBoxLayout>

namespace mivato {
VocabularyColumnHeader::VocabularyColumnHeader(QWidget* parent)
    : QWidget(parent)
{
    const LabelStyle style { .size = 11, .tone = MivatoTheme::SemanticTone::tertiary };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sideInset, 0, sideInset, 0);
    row->setSpacing(spacing);
    row->addWidget(makeLabel(Localized::string("Mivato hears"), style, this), 1);
    row->addSpacing(arrowWidth);
    row->addWidget(makeLabel(Localized::string("You get"), style, this), 1);
    row->addSpacing(buttonsWidth);
}
} // namespace mivato
