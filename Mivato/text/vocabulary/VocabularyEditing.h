#pragma once
#include "text/vocabulary/VocabularyRules.h"
#include "text/vocabulary/VocabularyStoring.h"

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
    // An empty replacement makes a term. `undecodable` says what becomes of
    // the file's unreadable elements when the list is written back.
    virtual VocabularyLogic::MergeOutcome add(
        const QString& word, const QString& replacement, VocabularyStoring::Undecodable undecodable)
        = 0;
    // Removes the rules whose word equals `word` apart from case and spacing.
    virtual void remove(const QString& word, VocabularyStoring::Undecodable undecodable) = 0;

    // Unreadable elements are written back as they were.
    VocabularyLogic::MergeOutcome add(const QString& word, const QString& replacement)
    {
        return add(word, replacement, VocabularyStoring::Undecodable::keep);
    }
    void remove(const QString& word) { remove(word, VocabularyStoring::Undecodable::keep); }
};

} // namespace mivato
