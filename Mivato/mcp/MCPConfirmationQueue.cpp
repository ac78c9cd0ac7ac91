/*
 * Carries removal requests from submission through the user's decision to the client's answer.
 * submit() purges old entries, then answers from a matching entry that may be reused, or appends a
 * new pending one. confirm() records the decision, runs the removal and keeps its result or error
 * in the entry, where the next matching submission finds it. Status is not stored but worked out
 * from the request and the present time at each look, so a request expires without a signal.
 */
#include "mcp/MCPConfirmationQueue.h"

#include "base/ByteCount.h"
#include "base/Localized.h"

#include <algorithm>

namespace mivato {
using Status = MCPConfirmationLogic::Status;
using Answer = MCPConfirmationQueue::Submission::Answer;

// What to remove, and how a repeated call is recognised. The words keep the spelling that was
// sent, while matchKey holds the normalised form that matches() compares together with the kind.
struct MCPConfirmationQueue::Action {
    enum class Kind { removeVocabularyWords, removeModel };
    Kind kind;
    QStringList words; // removeVocabularyWords
    std::optional<ModelDescriptor> model; // removeModel
    QStringList matchKey; // the distinct word keys, sorted; or the model's identifier

    bool matches(const Action& other) const { return kind == other.kind && matchKey == other.matchKey; }
};

struct MCPConfirmationQueue::Entry {
    MCPUUID id;
    MCPConfirmationLogic::Request request;
    QString summary;
    Action action;
    // Set once the confirmed removal ran: what went, or why it failed.
    std::optional<MCPValue> removed;
    std::optional<std::string> performError;
    // An expiry or a failed removal is told to the client once; afterwards a
    // repeat call makes a new request, since repeating is all the client can do.
    bool finalAnswerGiven = false;
};

namespace {
// Sorting and dropping repeats makes the key independent of how the words were listed: words with
// the keys b, a, b give a, b, the same as a list with the keys a, b.
QStringList wordKeys(const QStringList& words)
{
    QStringList keys;
    for (const QString& word : words)
        keys << VocabularyLogic::storageKey(word);
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString inQuotes(const QString& text)
{
    return u'"' + text + u'"';
}
} // namespace

MCPConfirmationQueue::MCPConfirmationQueue(std::shared_ptr<VocabularyEditing> vocabulary,
    std::shared_ptr<ModelStore> modelStore, double ttl, std::function<Clock::time_point()> now, QObject* parent)
    : QObject(parent)
    , vocabulary_(std::move(vocabulary))
    , modelStore_(std::move(modelStore))
    , ttl_(ttl)
    , now_(std::move(now))
{
}

MCPConfirmationQueue::~MCPConfirmationQueue() = default;

MCPConfirmationQueue::Submission MCPConfirmationQueue::submitVocabularyRemoval(const QStringList& words)
{
    return submit({ Action::Kind::removeVocabularyWords, words, std::nullopt, wordKeys(words) });
}

MCPConfirmationQueue::Submission MCPConfirmationQueue::submitModelRemoval(const ModelDescriptor& model)
{
    // Only the identifier decides a match, so descriptors that differ in other fields still reach
    // the same request.
    return submit({ Action::Kind::removeModel, {}, model, { model.identifier } });
}

MCPConfirmationQueue::Submission MCPConfirmationQueue::submit(Action action)
{
    // Purging comes first, so an entry past the purge age can no longer answer this call.
    purgeOldEntries();
    // Every matching entry counts, newest first: an old confirmed request
    // whose effect was undone must not hide a newer one still pending.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (entry->action.matches(action) && canReuse(*entry))
            return answerFor(*entry);

    // Written before the action is moved into the entry below. The text is fixed here, so later
    // rule changes do not alter what the user is asked.
    const QString summary
        = action.kind == Action::Kind::removeModel ? modelSummary(*action.model) : vocabularySummary(action.words);
    const MCPUUID id = MCPUUID::random();
    entries_.push_back({ id, { id.uuidString(), now_(), ttl_, std::nullopt }, summary, std::move(action), std::nullopt,
        std::nullopt });
    Q_EMIT changed();
    return { id, Answer::pending, summary.toStdString(), std::nullopt };
}

void MCPConfirmationQueue::purgeOldEntries()
{
    // purgeAge is a double in seconds, so it is cast to the clock's own ticks before the
    // subtraction. The comparison below includes the limit: an entry created exactly 600 s ago
    // goes, one created 599 s ago stays.
    const Clock::time_point cutoff
        = now_() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(purgeAge));
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& entry) { return entry.request.createdAt <= cutoff; });
    // Listeners hear of a purge only when something went.
    if (entries_.size() != before)
        Q_EMIT changed();
}

// Decides whether a matching entry may answer a repeated call or a new request is needed. It only
// reads the flag that answerFor() sets, so submit() must call it before answerFor().
bool MCPConfirmationQueue::canReuse(Entry& entry) const
{
    switch (status(entry.id)) {
    case Status::pending:
    // A refusal keeps answering until the entry is purged, so repeating the call does not ask the
    // user again.
    case Status::denied:
        return true;
    case Status::expired:
        return !entry.finalAnswerGiven;
    case Status::unknown:
        return false;
    case Status::confirmed:
        break;
    }
    if (entry.performError)
        return !entry.finalAnswerGiven;
    // A confirmed removal answers only while its effect lasts.
    if (entry.action.kind == Action::Kind::removeModel) {
        const QList<ModelDescriptor> installed = modelStore_->installedModels();
        // Once the model is installed again, the old answer no longer holds and the call becomes a
        // new request.
        return std::none_of(installed.begin(), installed.end(),
            [&](const ModelDescriptor& model) { return model.identifier == entry.action.model->identifier; });
    }
    // One returning word is enough: after a and b were removed, adding b back makes a call for
    // both a new request.
    for (const VocabularyEntry& rule : storedRules())
        if (entry.action.matchKey.contains(VocabularyLogic::storageKey(rule.word)))
            return false;
    return true;
}

// Turns an entry's state into the client's answer. For an expiry or a failed removal it also marks
// the answer as given, so call it only when the answer is really sent.
MCPConfirmationQueue::Submission MCPConfirmationQueue::answerFor(Entry& entry)
{
    const Status current = status(entry.id);
    switch (current) {
    case Status::pending:
        return { entry.id, Answer::pending, entry.summary.toStdString(), std::nullopt };
    case Status::confirmed:
        // The error is tested before the result, because a removal that failed part-way also
        // leaves a value in removed.
        if (entry.performError) {
            entry.finalAnswerGiven = true;
            return { entry.id, Answer::failed,
                "The user confirmed this action, but it could not be completed: " + *entry.performError + ".",
                std::nullopt };
        }
        return { entry.id, Answer::performed, MCPConfirmationLogic::message(current), entry.removed };
    case Status::expired:
        entry.finalAnswerGiven = true;
        break;
    case Status::denied:
    case Status::unknown:
        break;
    }
    return { entry.id, Answer::failed, MCPConfirmationLogic::message(current), std::nullopt };
}

// The pointer leads into entries_, so it holds only until an entry is added or purged.
const MCPConfirmationQueue::Entry* MCPConfirmationQueue::find(const MCPUUID& id) const
{
    const auto found
        = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.id == id; });
    return found == entries_.end() ? nullptr : &*found;
}

MCPConfirmationQueue::Entry* MCPConfirmationQueue::find(const MCPUUID& id)
{
    // Dropping const is allowed here because this overload runs on a queue that is itself not
    // const.
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

MCPConfirmationLogic::Status MCPConfirmationQueue::status(const MCPUUID& id) const
{
    const Entry* entry = find(id);
    // An id without an entry is passed on as an empty request, so purged and never issued ids are
    // treated alike.
    return MCPConfirmationLogic::status(entry ? std::optional(entry->request) : std::nullopt, now_());
}

std::vector<MCPConfirmationQueue::PendingConfirmation> MCPConfirmationQueue::pendingConfirmations() const
{
    std::vector<PendingConfirmation> pending;
    for (const Entry& entry : entries_)
        if (status(entry.id) == Status::pending)
            pending.push_back({ entry.id, entry.summary });
    return pending;
}

void MCPConfirmationQueue::confirm(const MCPUUID& id)
{
    Entry* entry = find(id);
    // The status is worked out anew here, so a request that expired while on screen, or was
    // already decided, is left alone.
    if (!entry || status(id) != Status::pending)
        return;
    // Set before the removal runs, so the request is no longer pending even if perform() throws,
    // and a second confirm() does not run it again.
    entry->request.decision = MCPConfirmationLogic::Decision::confirmed;
    try {
        perform(*entry);
    } catch (const std::exception& error) {
        // The error goes two ways: it is kept for the client's next call and rethrown to the
        // caller of confirm(). The signal comes before the throw, which would otherwise skip it.
        entry->performError = error.what();
        Q_EMIT changed();
        throw;
    }
    Q_EMIT changed();
}

void MCPConfirmationQueue::deny(const MCPUUID& id)
{
    Entry* entry = find(id);
    if (!entry || status(id) != Status::pending)
        return;
    entry->request.decision = MCPConfirmationLogic::Decision::denied;
    Q_EMIT changed();
}

// Runs the confirmed removal and writes its result into the entry as it goes. Errors from the
// stores pass through to confirm().
void MCPConfirmationQueue::perform(Entry& entry)
{
    if (entry.action.kind == Action::Kind::removeModel) {
        const ModelDescriptor& model = *entry.action.model;
        const QList<ModelDescriptor> installed = modelStore_->installedModels();
        const bool present = std::any_of(installed.begin(), installed.end(),
            [&](const ModelDescriptor& candidate) { return candidate.identifier == model.identifier; });
        // A model that is already gone is no error: the request ends as performed with removed
        // false. The value turns true only after remove() has returned.
        entry.removed = MCPValue::object({ { "removed", false } });
        if (!present)
            return;
        modelStore_->remove(model);
        entry.removed = MCPValue::object({ { "removed", true } });
        return;
    }
    // A word counts as removed when a stored rule had its key; a repeat or a
    // second spelling of the same key removes nothing more.
    QStringList storedKeys;
    // The keys are collected before the first removal, since afterwards the rules that prove a
    // word was stored would be gone.
    for (const VocabularyEntry& rule : storedRules())
        storedKeys << VocabularyLogic::storageKey(rule.word);
    MCPValue::Array removed;
    const auto record = [&] { entry.removed = MCPValue::object({ { "removed", removed } }); };
    record();
    for (const QString& word : entry.action.words) {
        vocabulary_->remove(word);
        const QString key = VocabularyLogic::storageKey(word);
        // removeAll() also takes the key off the list. With one stored rule and two sent spellings
        // of its key, the first returns 1 and is reported, the second returns 0 and is not.
        if (storedKeys.removeAll(key) > 0) {
            removed.push_back(word.toStdString());
            // Recorded after each word, so the entry holds the progress made if a later removal
            // throws.
            record();
        }
    }
}

// A missing editor or a failed read gives an empty list instead of an error, so a summary can
// still be written.
QList<VocabularyEntry> MCPConfirmationQueue::storedRules() const
{
    try {
        return vocabulary_ ? vocabulary_->entries() : QList<VocabularyEntry> {};
    } catch (const std::exception&) {
        return {};
    }
}

QString MCPConfirmationQueue::vocabularySummary(const QStringList& words) const
{
    const AppLanguage language = Localized::currentLanguage();
    const QList<VocabularyEntry> rules = storedRules();
    QStringList lines;
    // Each word sent gets its own line, repeats included, so the number in the heading equals the
    // number of bullets.
    for (const QString& word : words)
        lines << ruleLine(word, rules);
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    if (lines.size() < 2)
        return Localized::string("Remove the vocabulary rule: %@.", { lines.value(0) }, language);
    QString summary
        = Localized::string("Remove %lld vocabulary rules:", { static_cast<long long>(words.size()) }, language);
    for (const QString& line : lines)
        summary += QStringLiteral("\n\u2022 ") + line;
    return summary;
}

// Describes one word by the first rule with the same key. A match shows the rule's stored
// spelling, which may differ from the word sent; without a match the sent word is shown.
QString MCPConfirmationQueue::ruleLine(const QString& word, const QList<VocabularyEntry>& entries)
{
    const AppLanguage language = Localized::currentLanguage();
    const QString key = VocabularyLogic::storageKey(word);
    const auto rule = std::find_if(entries.begin(), entries.end(),
        [&](const VocabularyEntry& entry) { return VocabularyLogic::storageKey(entry.word) == key; });
    if (rule == entries.end())
        return Localized::string("\"%@\" \u2014 no rule currently matches this word", { word }, language);
    if (rule->replacement.isEmpty())
        return Localized::string(
            "\"%@\" \u2014 a term: spelling/casing fix only, no substitution", { rule->word }, language);
    return inQuotes(rule->word) + QStringLiteral(" \u2192 ") + inQuotes(rule->replacement);
}

QString MCPConfirmationQueue::modelSummary(const ModelDescriptor& model)
{
    return Localized::string("Remove \"%@\" from disk, freeing %@.",
        { model.displayName, formattedSize(model.approximateTotalSizeBytes) }, Localized::currentLanguage());
}

QString MCPConfirmationQueue::formattedSize(std::int64_t bytes)
{
    return formattedByteCount(bytes, Localized::currentLanguage());
}
} // namespace mivato
