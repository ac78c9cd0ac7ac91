/*
 * Keeps the vocabulary rules on screen in step with the stored file. A write first passes canSave,
 * then takes one of three routes: persist for edits, editor_ for a single addition or deletion,
 * and a pool thread task for imports. Successful writes meet in apply, which replaces the shown
 * list, clears the old failure and signals; exceptions end in failWrite, which leaves the shown
 * list alone. The typed text, the pending word and the row in edit survive a refused or failed
 * write, so the user can try again.
 */
#include "ui/library/VocabularyScreenModel.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "base/OffThread.h"
#include "text/vocabulary/VocabularyStoreError.h"
#include "ui/library/VocabularyUnreadableNotice.h"

#include <QPointer>
#include <algorithm>

namespace mivato {
namespace {
QString describe(const std::exception& error)
{
    // Only the project's own errors carry a localized text; for others the plain what() text has
    // to do.
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return ours->localizedDescription();
    return QString::fromUtf8(error.what());
}

QString quoted(const QString& word)
{
    return QStringLiteral("\u201C%1\u201D").arg(word);
}

// Returns -1 when no entry has the id, so callers must test the result before using it as an
// index.
qsizetype indexOf(const QList<VocabularyEntry>& entries, const QUuid& id)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id == id; });
    return found == entries.end() ? -1 : found - entries.begin();
}
} // namespace

// editor_ is built from the members, since both parameters have been moved from by then. That
// relies on store_ and onVocabularyChanged_ being declared before editor_ in the class.
VocabularyScreenModel::VocabularyScreenModel(
    std::shared_ptr<VocabularyStoring> store, std::function<void()> onVocabularyChanged, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
    , onVocabularyChanged_(std::move(onVocabularyChanged))
    , editor_(store_, onVocabularyChanged_)
{
    // The signals sent here reach nobody, as no one can connect before the constructor ends; the
    // owner has to read the first state itself.
    reload();
}

// Throws when there is no store, so reload and persist handle a missing folder in the same catch
// as a failed read. The entries returned have their duplicates merged, while both counts travel
// along for the notices.
VocabularyLoad VocabularyScreenModel::load() const
{
    if (!store_)
        throw VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable);
    VocabularyLoad stored = store_->load();
    VocabularyLogic::CollapsedEntries collapsed = VocabularyLogic::collapseDuplicates(stored.entries);
    return { collapsed.entries, stored.skippedCount, collapsed.collapsedCount };
}

void VocabularyScreenModel::save(const QList<VocabularyEntry>& entries)
{
    if (!store_)
        throw VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable);
    store_->save(entries, undecodable());
}

// A write that gets past canSave with `keep` means the last reload skipped nothing. Elements that
// became unreadable in the file since then are therefore not dropped without the user's consent.
VocabularyStoring::Undecodable VocabularyScreenModel::undecodable() const
{
    return dropsUndecodable_ ? VocabularyStoring::Undecodable::drop : VocabularyStoring::Undecodable::keep;
}

void VocabularyScreenModel::reload()
{
    try {
        VocabularyLoad loaded = load();
        skippedCount_ = loaded.skippedCount;
        collapsedCount_ = loaded.collapsedCount;
        loadFailure_.reset();
        setEntries(std::move(loaded.entries));
    } catch (const std::exception& error) {
        // With no rules loaded, counts from an earlier load would describe a list that is no
        // longer shown.
        skippedCount_ = 0;
        collapsedCount_ = 0;
        // Set before setEntries, whose entriesChanged makes the view refresh at once and ask for
        // loadFailure.
        loadFailure_ = VocabularyUnreadableNotice::message(error);
        setEntries({});
    }
    isLossAcknowledged_ = false;
    dropsUndecodable_ = false;
    emit stateChanged();
}

void VocabularyScreenModel::acknowledgeLoss()
{
    isLossAcknowledged_ = true;
    dropsUndecodable_ = true;
    emit stateChanged();
}

bool VocabularyScreenModel::canSave()
{
    if (loadFailure_) {
        writeFailure_ = Localized::string("Nothing was saved: Mivato still can’t read your vocabulary file.");
        emit stateChanged();
        return false;
    }
    // With two skipped entries, for example, this refuses until acknowledgeLoss is called or a
    // reload finds none skipped.
    if (skippedCount_ == 0 || isLossAcknowledged_)
        return true;
    writeFailure_ = Localized::string(
        "Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor "
        "and choose Reload File, or choose Save Anyway to continue without them.");
    emit stateChanged();
    return false;
}

void VocabularyScreenModel::failWrite(const QString& description)
{
    writeFailure_
        = Localized::string("Couldn’t save your vocabulary: %@ Your words on disk are unchanged.", { description });
    emit stateChanged();
}

void VocabularyScreenModel::setEntries(QList<VocabularyEntry> entries)
{
    // An equal list sends no entriesChanged, so the rows are not rebuilt for nothing. Callers that
    // changed other state must send stateChanged themselves.
    if (entries == entries_)
        return;
    entries_ = std::move(entries);
    emit entriesChanged();
}

// Called after a successful write. The fields are set before setEntries because its signal makes
// the view read them straight away. dropsUndecodable_ is left as it is: the user's consent holds
// for later writes until a reload.
void VocabularyScreenModel::apply(const QList<VocabularyEntry>& entries, std::optional<QString> message)
{
    skippedCount_ = 0;
    collapsedCount_ = 0;
    isLossAcknowledged_ = false;
    writeFailure_.reset();
    message_ = std::move(message);
    setEntries(entries);
    emit stateChanged();
}

bool VocabularyScreenModel::persist(const std::function<std::optional<Write>(QList<VocabularyEntry>)>& change)
{
    if (!canSave())
        return false;
    std::optional<Write> write;
    try {
        // `change` gets a fresh copy of the stored rules, not entries_, which may be older than
        // the file.
        write = change(load().entries);
        if (!write)
            return false;
        // Load, change and save share one try block, so an exception from any of them leaves the
        // shown list and the row in edit as they were.
        save(write->entries);
    } catch (const std::exception& error) {
        failWrite(describe(error));
        return false;
    }
    apply(write->entries, write->message);
    if (onVocabularyChanged_)
        onVocabularyChanged_();
    return true;
}

void VocabularyScreenModel::setInput(const QString& text)
{
    // Text that is already held raises no signal, so a field that reports back what it was given
    // cannot start a loop.
    if (text == input_)
        return;
    input_ = text;
    emit stateChanged();
}

void VocabularyScreenModel::submit(bool wantsReplacement)
{
    // In the second step the flag is ignored and the input is the replacement. For example, "teh"
    // with the flag set makes "teh" the pending word and empties the input; submitting "the" then
    // calls add("teh", "the").
    if (pendingWord_) {
        add(*pendingWord_, input_);
        return;
    }
    const auto submission = VocabularyViewLogic::submission(input_, wantsReplacement);
    if (!submission)
        return;
    if (!submission->wantsReplacement) {
        add(submission->word, QString());
        return;
    }
    pendingWord_ = submission->word;
    input_.clear();
    message_.reset();
    emit stateChanged();
    emit inputFocusRequested();
}

void VocabularyScreenModel::add(const QString& word, const QString& replacement)
{
    if (!canSave())
        return;
    VocabularyLogic::MergeOutcome outcome;
    try {
        // editor_ does the load, merge and save and runs the change callback. For that reason this
        // path does not go through persist, which would report the change a second time.
        outcome = editor_.add(word, replacement, undecodable());
    } catch (const std::exception& error) {
        failWrite(describe(error));
        return;
    }
    const VocabularyViewLogic::AdditionResult result = VocabularyViewLogic::additionResult(outcome, word);
    // The word and the input stay in place so the user can correct them. The earlier write failure
    // is cleared, as it no longer describes the last attempt.
    if (result.kind == VocabularyViewLogic::AdditionKind::rejected) {
        message_ = result.message;
        writeFailure_.reset();
        emit stateChanged();
        return;
    }
    // The editor has reported the change already.
    input_.clear();
    // `word` and `replacement` may refer to pendingWord_ and input_ themselves, as submit passes
    // them, so both are emptied only after their last use.
    pendingWord_.reset();
    apply(result.entries, result.message);
    emit inputFocusRequested();
}

void VocabularyScreenModel::cancelReplacement()
{
    // The word returns to the field for further editing, and a half-typed replacement is
    // discarded.
    if (pendingWord_)
        input_ = *pendingWord_;
    pendingWord_.reset();
    emit stateChanged();
    emit inputFocusRequested();
}

void VocabularyScreenModel::tryExample(const VocabularyViewLogic::Example& example)
{
    // An example without a replacement fills the first step; one with a replacement opens the
    // second step with both parts in place. Nothing is stored until the user submits.
    if (example.replacement.isEmpty()) {
        pendingWord_.reset();
        input_ = example.word;
    } else {
        pendingWord_ = example.word;
        input_ = example.replacement;
    }
    message_.reset();
    emit stateChanged();
    emit inputFocusRequested();
}

void VocabularyScreenModel::setEditing(std::optional<Editing> editing)
{
    if (editing == editing_)
        return;
    editing_ = std::move(editing);
    emit editingChanged();
}

void VocabularyScreenModel::startEditing(const VocabularyEntry& entry)
{
    message_.reset();
    writeFailure_.reset();
    setEditing(Editing { entry.id, entry.word, entry.replacement });
    emit stateChanged();
}

void VocabularyScreenModel::setDraftWord(const QString& word)
{
    // No signal here: editingChanged would make the view hand the row back to the list at each
    // keystroke. Edits that arrive when no row is open are ignored.
    if (editing_)
        editing_->word = word;
}

void VocabularyScreenModel::setDraftReplacement(const QString& replacement)
{
    if (editing_)
        editing_->replacement = replacement;
}

void VocabularyScreenModel::cancelEditing()
{
    setEditing(std::nullopt);
}

void VocabularyScreenModel::saveEdit()
{
    if (!editing_)
        return;
    const qsizetype shown = indexOf(entries_, editing_->id);
    if (shown < 0)
        return;
    // Both are copies, because a successful persist replaces entries_ before this method is done
    // with them.
    const Editing draft = *editing_;
    const VocabularyEntry original = entries_[shown];
    bool saved = false;
    // An equal storage key means it is still the same rule, for instance when only the replacement
    // changed, so it is updated in place. A different key goes through merge, as the new word may
    // already have a rule.
    if (VocabularyLogic::storageKey(draft.word) == VocabularyLogic::storageKey(original.word)) {
        VocabularyEntry updated = original;
        updated.word = VocabularyLogic::normalForm(draft.word);
        updated.replacement = VocabularyLogic::normalForm(draft.replacement);
        const QString message = quoted(updated.word) + QStringLiteral(" updated.");
        saved = persist([&](QList<VocabularyEntry> stored) -> std::optional<Write> {
            // The rule in the file now: by id, else by its word; gone meanwhile, it comes back.
            qsizetype at = indexOf(stored, updated.id);
            if (at < 0) {
                // Another writer may have stored the same word under a new id, so the original
                // word's key is tried next.
                const QString key = VocabularyLogic::storageKey(original.word);
                const auto found = std::find_if(stored.begin(), stored.end(),
                    [&](const auto& entry) { return VocabularyLogic::storageKey(entry.word) == key; });
                at = found == stored.end() ? -1 : found - stored.begin();
            }
            if (at < 0) {
                stored.append(updated);
            } else {
                // Only the two edited texts are overwritten; the stored rule keeps its id and its
                // other fields.
                stored[at].word = updated.word;
                stored[at].replacement = updated.replacement;
            }
            return Write { stored, message };
        });
    } else {
        saved = persist([&](QList<VocabularyEntry> stored) -> std::optional<Write> {
            // The old form goes first, so that merge cannot match the new word against the rule
            // being edited. This works on a copy; if merge rejects the word, nothing is written
            // and the rule stays in the file.
            stored.removeIf([&](const VocabularyEntry& entry) { return entry.id == draft.id; });
            const VocabularyLogic::MergeOutcome outcome
                = VocabularyLogic::merge({ VocabularyLogic::ParsedRow { 1, draft.word, draft.replacement } }, stored,
                    VocabularyEntry::Source::manual);
            const auto result = VocabularyViewLogic::additionResult(outcome, draft.word);
            if (result.kind == VocabularyViewLogic::AdditionKind::rejected) {
                message_ = result.message;
                writeFailure_.reset();
                emit stateChanged();
                return std::nullopt;
            }
            return Write { result.entries, result.message };
        });
    }
    // After a refusal or failure the row stays open with its drafts.
    if (saved)
        setEditing(std::nullopt);
}

void VocabularyScreenModel::requestDeletion(const VocabularyEntry& entry)
{
    pendingDeletion_ = entry;
    emit pendingDeletionChanged();
}

void VocabularyScreenModel::clearPendingDeletion()
{
    if (!pendingDeletion_)
        return;
    pendingDeletion_.reset();
    emit pendingDeletionChanged();
}

// Pass a copy, never the entry inside pendingDeletion(): the first step resets that optional, and
// a reference into it would be left dangling.
void VocabularyScreenModel::deleteEntry(const VocabularyEntry& entry)
{
    clearPendingDeletion();
    if (!canSave())
        return;
    try {
        // The file is searched by word, while the shown list below is filtered by id.
        editor_.remove(entry.word, undecodable());
    } catch (const std::exception& error) {
        failWrite(describe(error));
        return;
    }
    QList<VocabularyEntry> remaining = entries_;
    remaining.removeIf([&](const VocabularyEntry& shown) { return shown.id == entry.id; });
    // Otherwise the editor would stay open for a row that is no longer in the list.
    if (editing_ && editing_->id == entry.id)
        setEditing(std::nullopt);
    apply(remaining, quoted(entry.word) + QStringLiteral(" deleted."));
}

QCoro::Task<std::optional<QString>> VocabularyScreenModel::importParsedFile(VocabularyParsedFile file)
{
    if (!canSave())
        co_return std::nullopt;
    if (!store_) {
        failWrite(describe(VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable)));
        co_return std::nullopt;
    }
    // The model may be gone when the coroutine resumes, so after the co_await its members are
    // reached only behind a check of this pointer.
    const QPointer<VocabularyScreenModel> self(this);
    // Copied so that a finished write is still reported when the model has been destroyed
    // meanwhile.
    const std::function<void()> onVocabularyChanged = onVocabularyChanged_;
    // Read, merged and written as one on a pool thread; the file as it is now,
    // so rules another writer stored meanwhile survive.
    auto merging = runOffThread([store = store_, rows = std::move(file.rows), undecodable = undecodable()] {
        // The task holds its own store pointer, rows and choice for unreadable elements, and so
        // touches nothing of the model from the pool thread.
        const VocabularyLoad stored = store->load();
        VocabularyLogic::MergeOutcome outcome = VocabularyLogic::merge(
            rows, VocabularyLogic::collapseDuplicates(stored.entries).entries, VocabularyEntry::Source::imported);
        store->save(outcome.entries, undecodable);
        return outcome;
    });
    VocabularyLogic::MergeOutcome outcome;
    try {
        outcome = co_await merging;
    } catch (const std::exception& error) {
        if (self)
            failWrite(describe(error));
        co_return std::nullopt;
    }
    if (onVocabularyChanged)
        onVocabularyChanged();
    QList<VocabularyLogic::SkippedRow> skipped = file.skipped + outcome.skipped;
    std::stable_sort(skipped.begin(), skipped.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
    // No message here, since the report goes to the caller as the result.
    if (self)
        self->apply(outcome.entries, std::nullopt);
    QStringList lines { VocabularyLogic::importSummary(outcome.added, outcome.updated, outcome.unchanged, skipped) };
    lines << VocabularyLogic::skippedRowsReport(skipped);
    co_return lines.join(u'\n');
}
} // namespace mivato
