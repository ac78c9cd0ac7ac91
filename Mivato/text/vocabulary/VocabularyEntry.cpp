/*
 * Works out term status from the replacement on each call, storing no flag.
 */
#include "text/vocabulary/VocabularyEntry.h"

#include "text/vocabulary/VocabularyRules.h"

namespace mivato {

bool VocabularyEntry::isTerm() const
{
    return VocabularyLogic::normalForm(replacement).isEmpty();
}

} // namespace mivato
