#include "text/vocabulary/VocabularyReload.h"

#include <exception>

namespace mivato {

void reloadVocabulary(const VocabularyStoring* store, VocabularyPostProcessor& postProcessor)
{
    QList<VocabularyEntry> entries;
    if (store) {
        try {
            entries = store->load().entries;
        } catch (const std::exception&) {
            // The store has logged why; dictation goes on without rules.
        }
    }
    // Compiled before the swap, so the lock is held for the swap alone.
    postProcessor.setVocabulary(VocabularyLogic::compile(VocabularyLogic::collapseDuplicates(entries).entries));
}

} // namespace mivato
