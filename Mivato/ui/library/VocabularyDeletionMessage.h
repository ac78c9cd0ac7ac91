#pragma once
#include "text/vocabulary/VocabularyEntry.h"

#include <QString>

namespace mivato {
// What deleting the rule will change, for the delete confirmation.
QString vocabularyDeletionMessage(const VocabularyEntry& entry);
} // namespace mivato
