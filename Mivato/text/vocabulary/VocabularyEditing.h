#pragma once
#include "text/vocabulary/VocabularyRules.h"

#include <QList>
#include <QString>

namespace mivato {

// Single rules added and removed with immediate effect on disk and on
// dictation. Every operation may throw VocabularyStoreError.
class VocabularyEditing {
public:
    virtual ~VocabularyEditing() = default;
    // The stored rules, each word once.
    virtual QList<VocabularyEntry> entries() const = 0;
    // An empty replacement makes a term.
    virtual VocabularyLogic::MergeOutcome add(const QString& word, const QString& replacement) = 0;
    // Removes the rules whose word equals `word` apart from case and spacing.
    virtual void remove(const QString& word) = 0;
};

} // namespace mivato
