#pragma once
#include "text/vocabulary/VocabularyEditing.h"
#include "text/vocabulary/VocabularyStoring.h"

#include <functional>
#include <memory>
#include <mutex>

namespace mivato {

// Reads the file afresh for every call, writes it back when something
// changed and then reports the change. Holds no rules between calls.
//
// Thread rule: any thread. Operations run one at a time, so two writers of
// one editor never lose each other's rules; the change is reported on the
// caller's thread.
class VocabularyEditor final : public VocabularyEditing {
public:
    // `store` is absent when the data folder cannot be made; then every
    // operation fails with `baseDirectoryUnavailable`.
    VocabularyEditor(std::shared_ptr<VocabularyStoring> store, std::function<void()> onVocabularyChanged);

    QList<VocabularyEntry> entries() const override;
    // Saves and reports even when the rule was already stored as given, but
    // not when the word has no usable text.
    VocabularyLogic::MergeOutcome add(
        const QString& word, const QString& replacement, VocabularyStoring::Undecodable undecodable) override;
    // One load, one merge and one atomic write for all rows, reported once.
    // Only when that write would pass the store's size limit are the rows
    // stored one by one, so that the row that does not fit fails alone.
    std::vector<RowOutcome> addAll(
        const QList<VocabularyLogic::ParsedRow>& rows, VocabularyStoring::Undecodable undecodable) override;
    // Saves and reports only when a rule was removed.
    void remove(const QString& word, VocabularyStoring::Undecodable undecodable) override;
    using VocabularyEditing::add;
    using VocabularyEditing::remove;

private:
    VocabularyStoring& store() const;
    QList<VocabularyEntry> collapsedEntries() const;

    std::shared_ptr<VocabularyStoring> store_;
    std::function<void()> onVocabularyChanged_;
    // Held for a whole read-modify-write; recursive for the row-by-row retry of `addAll`.
    mutable std::recursive_mutex writing_;
};

} // namespace mivato
