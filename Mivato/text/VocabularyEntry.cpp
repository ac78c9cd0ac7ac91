/*
 * Classifies an entry by the normal form of its replacement, not by the raw text.
 */
#include "text/VocabularyEntry.h"

#include "text/VocabularyRules.h"

namespace mivato {

bool VocabularyEntry::isTerm() const
{
    return VocabularyLogic::normalForm(replacement).isEmpty();
}

} // namespace mivato
