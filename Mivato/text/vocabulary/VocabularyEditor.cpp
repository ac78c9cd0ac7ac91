/*
 * Edits the stored vocabulary as a read-modify-write: under one lock it loads the list, collapses
 * duplicates, merges or filters in memory, saves the whole list and then calls the change
 * callback. The callback comes after the save, so a failed save throws, or marks the rows of a
 * batch, and reports nothing. It runs while the lock is still held, so it must not wait for
 * another thread that needs this editor.
 */
#include "text/vocabulary/VocabularyEditor.h"

#include "base/FileSystemError.h"
#include "text/vocabulary/VocabularyStoreError.h"

namespace mivato {
namespace {
// Nothing was written: every row that was to be stored failed with the save.
void failAll(std::vector<VocabularyEditing::RowOutcome>& outcomes, const std::exception_ptr& failure)
{
    for (VocabularyEditing::RowOutcome& outcome : outcomes) {
        // A skipped row keeps its skip reason and gets no failure, since the save never concerned
        // it.
        if (outcome.merged.skipped.isEmpty())
            outcome.failure = failure;
    }
}
} // namespace

VocabularyEditor::VocabularyEditor(std::shared_ptr<VocabularyStoring> store, std::function<void()> onVocabularyChanged)
    : store_(std::move(store))
    , onVocabularyChanged_(std::move(onVocabularyChanged))
{
}

VocabularyStoring& VocabularyEditor::store() const
{
    if (!store_)
        throw VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable);
    return *store_;
}

// Duplicates are collapsed in memory only; the file loses them at the next save.
QList<VocabularyEntry> VocabularyEditor::collapsedEntries() const
{
    return VocabularyLogic::collapseDuplicates(store().load().entries).entries;
}

QList<VocabularyEntry> VocabularyEditor::entries() const
{
    const std::lock_guard guard(writing_);
    return collapsedEntries();
}

VocabularyLogic::MergeOutcome VocabularyEditor::add(
    const QString& word, const QString& replacement, VocabularyStoring::Undecodable undecodable)
{
    const std::lock_guard guard(writing_);
    VocabularyLogic::MergeOutcome outcome = VocabularyLogic::merge(
        { VocabularyLogic::ParsedRow { 1, word, replacement } }, collapsedEntries(), VocabularyEntry::Source::manual);
    if (!outcome.skipped.isEmpty())
        return outcome;
    // Rules the store could not decode are not in this list; unless the
    // caller's user agreed to lose them, the store writes them back as they were.
    store().save(outcome.entries, undecodable);
    if (onVocabularyChanged_)
        onVocabularyChanged_();
    return outcome;
}

std::vector<VocabularyEditing::RowOutcome> VocabularyEditor::addAll(
    const QList<VocabularyLogic::ParsedRow>& rows, VocabularyStoring::Undecodable undecodable)
{
    const std::lock_guard guard(writing_);
    // Each row's counts are what merging it changed, as if added alone.
    VocabularyLogic::MergeInProgress merge(collapsedEntries(), VocabularyEntry::Source::manual);
    std::vector<RowOutcome> outcomes;
    outcomes.reserve(std::size_t(rows.size()));
    bool changed = false;
    for (const VocabularyLogic::ParsedRow& row : rows) {
        const VocabularyLogic::MergeOutcome& total = merge.outcome;
        // `total` is a reference and moves on when `prepare` runs, so the counts are copied first:
        // with 3 added before and 4 after, this row's `added` is 1.
        const VocabularyLogic::MergeOutcome before { {}, total.added, total.updated, total.unchanged, {} };
        const qsizetype skippedBefore = total.skipped.size();
        VocabularyLogic::prepare(merge, row);
        RowOutcome outcome;
        outcome.merged.added = total.added - before.added;
        outcome.merged.updated = total.updated - before.updated;
        outcome.merged.unchanged = total.unchanged - before.unchanged;
        // Takes the skips past the old size, which relies on `prepare` only appending to the list.
        outcome.merged.skipped = total.skipped.mid(skippedBefore);
        // An unchanged row counts too, so a batch of rules already stored is still saved and
        // reported, as in `add`.
        changed = changed || outcome.merged.skipped.isEmpty();
        outcomes.push_back(std::move(outcome));
    }
    if (!changed)
        return outcomes;
    // The callback stays outside this block, so an exception from it is not recorded as a failed
    // save. The row-by-row retry goes through `add`, which takes the lock again and reports once
    // for each row it stores.
    try {
        store().save(merge.outcome.entries, undecodable);
    } catch (const FileSystemError& error) {
        // The rows together do not fit; one by one, the rows that fit go in.
        if (error.kind() == FileSystemError::Kind::tooLarge && rows.size() > 1)
            return VocabularyEditing::addAll(rows, undecodable);
        failAll(outcomes, std::current_exception());
        return outcomes;
    } catch (...) {
        failAll(outcomes, std::current_exception());
        return outcomes;
    }
    if (onVocabularyChanged_)
        onVocabularyChanged_();
    return outcomes;
}

void VocabularyEditor::remove(const QString& word, VocabularyStoring::Undecodable undecodable)
{
    const std::lock_guard guard(writing_);
    const QList<VocabularyEntry> entries = collapsedEntries();
    const QString key = VocabularyLogic::storageKey(word);
    QList<VocabularyEntry> remaining;
    remaining.reserve(entries.size());
    for (const VocabularyEntry& entry : entries) {
        if (VocabularyLogic::storageKey(entry.word) != key)
            remaining.append(entry);
    }
    // Equal sizes mean no rule had this key, so the file stays untouched even if loading collapsed
    // duplicates.
    if (remaining.size() == entries.size())
        return;
    store().save(remaining, undecodable);
    if (onVocabularyChanged_)
        onVocabularyChanged_();
}

} // namespace mivato
