#include "text/vocabulary/VocabularyEditor.h"

#include "text/vocabulary/VocabularyStoreError.h"

namespace mivato {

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

QList<VocabularyEntry> VocabularyEditor::collapsedEntries() const
{
    return VocabularyLogic::collapseDuplicates(store().load().entries).entries;
}

QList<VocabularyEntry> VocabularyEditor::entries() const
{
    return collapsedEntries();
}

VocabularyLogic::MergeOutcome VocabularyEditor::add(
    const QString& word, const QString& replacement, VocabularyStoring::Undecodable undecodable)
{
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

void VocabularyEditor::remove(const QString& word, VocabularyStoring::Undecodable undecodable)
{
    const QList<VocabularyEntry> entries = collapsedEntries();
    const QString key = VocabularyLogic::storageKey(word);
    QList<VocabularyEntry> remaining;
    remaining.reserve(entries.size());
    for (const VocabularyEntry& entry : entries) {
        if (VocabularyLogic::storageKey(entry.word) != key)
            remaining.append(entry);
    }
    if (remaining.size() == entries.size())
        return;
    store().save(remaining, undecodable);
    if (onVocabularyChanged_)
        onVocabularyChanged_();
}

} // namespace mivato
