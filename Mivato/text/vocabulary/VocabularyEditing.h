#pragma once
#include "text/vocabulary/VocabularyRules.h"
#include "text/vocabulary/VocabularyStoring.h"

#include <QList>
#include <QString>
#include <exception>
#include <vector>

namespace mivato {

// Single rules added and removed with immediate effect on disk and on
// dictation. Every operation may throw VocabularyStoreError.
class VocabularyEditing {
public:
    // What became of one row of `addAll`: its own counts and skip (the
    // outcome's `entries` stay empty), or why it was not stored.
    struct RowOutcome {
        VocabularyLogic::MergeOutcome merged;
        std::exception_ptr failure;
    };

    virtual ~VocabularyEditing() = default;
    // The stored rules, each word once.
    virtual QList<VocabularyEntry> entries() const = 0;
    // An empty replacement makes a term. `undecodable` says what becomes of
    // the file's unreadable elements when the list is written back.
    virtual VocabularyLogic::MergeOutcome add(
        const QString& word, const QString& replacement, VocabularyStoring::Undecodable undecodable)
        = 0;
    // Adds the rows in order as `add` would one by one, each row's outcome in
    // row order. A failure is reported per row; loading the file at all
    // failing throws. This default adds one row at a time.
    virtual std::vector<RowOutcome> addAll(
        const QList<VocabularyLogic::ParsedRow>& rows, VocabularyStoring::Undecodable undecodable)
    {
        std::vector<RowOutcome> outcomes;
        for (const VocabularyLogic::ParsedRow& row : rows) {
            RowOutcome outcome;
            try {
                outcome.merged = add(row.word, row.replacement, undecodable);
                outcome.merged.entries.clear();
            } catch (...) {
                outcome.failure = std::current_exception();
            }
            outcomes.push_back(std::move(outcome));
        }
        return outcomes;
    }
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
