#pragma once
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyStoring.h"

namespace mivato {

// Rebuilds the compiled rules from the store (none when there is no store or
// it cannot be read) and swaps them into the shared vocabulary step. Never fails.
void reloadVocabulary(const VocabularyStoring* store, VocabularyPostProcessor& postProcessor);

} // namespace mivato
