/*
 * Stacks an introduction block and one card per example from VocabularyViewLogic. A card's
 * tryRequested signal is passed on with the example it belongs to, so the receiver needs no
 * knowledge of the cards. The widget changes nothing in the vocabulary itself.
 */
#include "ui/library/VocabularyEmptyState.h"

#include "base/Localized.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/library/VocabularyExampleCard.h"

#include <QVBoxLayout>

namespace mivato {
VocabularyEmptyState::VocabularyEmptyState(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* intro = new MivatoBlock(this);
    auto* introColumn = new QVBoxLayout(intro);
    intro->setContentsMargins(16, 16, 16, 16);
    introColumn->setContentsMargins(0, 0, 0, 0);
    introColumn->setSpacing(6);
    introColumn->addWidget(
        makeLabel(Localized::string("No words yet"), { .size = 13, .weight = QFont::DemiBold }, intro));
    introColumn->addWidget(makeLabel(
        Localized::string("Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your "
                          "way in every transcript. Import a list at any time."),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, intro));
    column->addWidget(intro);
    for (const VocabularyViewLogic::Example& example : VocabularyViewLogic::examples()) {
        auto* card = new VocabularyExampleCard(example, this);
        // The lambda captures the example by value: it runs on a later click, when the loop's
        // reference is gone.
        connect(card, &VocabularyExampleCard::tryRequested, this, [this, example] { emit tryRequested(example); });
        column->addWidget(card);
    }
}
} // namespace mivato
