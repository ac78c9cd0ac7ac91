/*
 * Answers tool calls that list and extend the vocabulary and list and install speech models.
 * call() picks the branch by tool name: vocabulary work goes to a worker through static functions
 * that take what they need as arguments, while an installation runs through the network gate and
 * reports progress as it goes. Refusals and caught exceptions become failed outcomes with a
 * readable sentence, and successful answers carry both text and structured data. The change notice
 * is raised only after the vocabulary worker has returned.
 */
#include "mcp/MCPLibraryTools.h"

#include "MCPEchoedText.h"

#include "base/AppLanguage.h"
#include "base/ByteCount.h"
#include "base/Cancellation.h"
#include "base/FileSystemError.h"
#include "base/OffThread.h"
#include "speech/models/ModelNetworkGate.h"
#include "text/vocabulary/VocabularyRules.h"
#include "text/vocabulary/VocabularyStore.h"
#include "text/vocabulary/VocabularyStoreError.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mivato {
namespace {
// Each name needs a matching branch in call(); one listed here without a branch would be accepted
// by handles() and then answered with the "cannot handle" failure.
const std::array<std::string_view, 4> toolNames { "vocabulary_list", "vocabulary_add", "models_list", "model_install" };

std::string inQuotes(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

std::string inQuotes(const std::string& text)
{
    return '"' + text + '"';
}

// A ModelStoreError as its case name with its labelled values.
std::string rendering(const ModelStoreError& error)
{
    using Kind = ModelStoreError::Kind;
    const std::string path = "path: " + inQuotes(error.path);
    // installErrorMessage() words disk space, interruption, blocked network and cancellation
    // itself, so from there only the status, size, checksum and missing-file or manifest kinds
    // arrive here.
    switch (error.kind()) {
    case Kind::insufficientDiskSpace:
        return "insufficientDiskSpace(required: " + std::to_string(error.required)
            + ", available: " + std::to_string(error.available) + ")";
    case Kind::interrupted:
        return "interrupted(reason: " + inQuotes(error.reason) + ")";
    case Kind::networkBlocked:
        return "networkBlocked(reason: " + inQuotes(error.reason) + ")";
    case Kind::unexpectedStatusCode:
        return "unexpectedStatusCode(statusCode: " + std::to_string(error.status) + ", " + path + ")";
    case Kind::sizeMismatch:
        // For path a.bin, expected 10 and actual 7 this reads: sizeMismatch(path: "a.bin",
        // expected: 10, actual: 7).
        return "sizeMismatch(" + path + ", expected: " + std::to_string(error.expected)
            + ", actual: " + std::to_string(error.actual) + ")";
    case Kind::checksumMismatch:
        return "checksumMismatch(" + path + ")";
    case Kind::fileMissing:
        return "fileMissing(" + path + ")";
    case Kind::manifestMissing:
        return "manifestMissing";
    case Kind::cancelled:
        break;
    }
    return "cancelled";
}

// Shared by the early stop check, CancellationError and the store's own cancelled kind, so the
// client reads the same sentence whichever way the stop surfaces.
std::string cancelledMessage(const ModelDescriptor& model)
{
    return "Installing " + inQuotes(model.displayName) + " was cancelled.";
}

MCPToolOutcome failure(std::string message)
{
    return MCPToolOutcome::failed(MCPToolError(std::move(message)));
}

// A missing member and one that is not a string both give null, so callers need a single check. An
// empty string still gives a pointer. The pointer is borrowed from the arguments, which must
// outlive its use.
const std::string* stringMember(const MCPValue& arguments, std::string_view key)
{
    const MCPValue* value = arguments.member(key);
    return value ? value->stringValue() : nullptr;
}

// The comparison is exact, including case, and the first match wins. The result points into
// `models`, so it must not be kept beyond that list; installModel() copies the descriptor for this
// reason.
const ModelDescriptor* findModel(const QList<ModelDescriptor>& models, const std::string& identifier)
{
    const QString wanted = QString::fromStdString(identifier);
    for (const ModelDescriptor& model : models)
        if (model.identifier == wanted)
            return &model;
    return nullptr;
}
} // namespace

MCPLibraryTools::MCPLibraryTools(std::shared_ptr<VocabularyEditing> vocabulary, std::shared_ptr<ModelStore> modelStore,
    QList<ModelDescriptor> knownModels, MCPVocabularyChangeNotifying* notice)
    : vocabulary_(std::move(vocabulary))
    , modelStore_(std::move(modelStore))
    , knownModels_(std::move(knownModels))
    , notice_(notice)
{
}

bool MCPLibraryTools::handles(const std::string& tool) const
{
    return std::find(toolNames.begin(), toolNames.end(), tool) != toolNames.end();
}

// The parameters are taken by value so that they live in the coroutine across its suspensions. The
// group itself must stay alive until a vocabulary_add finishes, because notice_ is read after the
// wait.
QCoro::Task<MCPToolOutcome> MCPLibraryTools::call(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    if (request.tool == "vocabulary_list") {
        // Capturing a copy of the shared pointer instead of `this` keeps the vocabulary alive for
        // as long as the worker uses it.
        auto listing = runOffThread([vocabulary = vocabulary_] { return listVocabulary(*vocabulary); });
        co_return co_await listing;
    }
    if (request.tool == "vocabulary_add") {
        // The arguments move into the worker's closure, so request.arguments must not be read
        // after this point.
        auto adding = runOffThread([vocabulary = vocabulary_, arguments = std::move(request.arguments)] {
            return addRules(*vocabulary, arguments);
        });
        // The applied list is empty for a refused call, but it also holds rules that turned out
        // unchanged; notice() decides from the merge results whether there is anything to tell,
        // and no text means no notification.
        AddedRules added = co_await adding;
        // The notifier is a GUI object: the notice leaves from here.
        if (notice_)
            if (const auto text = MCPVocabularyChangeNoticeLogic::notice(added.applied))
                notice_->notifyVocabularyChange(*text);
        co_return std::move(added.outcome);
    }
    if (request.tool == "models_list")
        co_return listModels();
    if (request.tool == "model_install") {
        auto installing = installModel(std::move(request), std::move(progress), std::move(stop));
        co_return co_await installing;
    }
    co_return failure("MCPLibraryTools cannot handle tool " + inQuotes(MCPEchoedText::shortened(request.tool)) + ".");
}

// Gives the same entries twice, as lines to read and as an "entries" array. A standard exception
// while loading becomes a failed outcome and does not leave this function.
MCPToolOutcome MCPLibraryTools::listVocabulary(const VocabularyEditing& vocabulary)
{
    QList<VocabularyEntry> entries;
    try {
        entries = vocabulary.entries();
    } catch (const std::exception& error) {
        return failure(vocabularyErrorMessage(error));
    }
    MCPValue::Array listed;
    for (const VocabularyEntry& entry : entries)
        listed.push_back(MCPValue::object(
            { { "word", entry.word.toStdString() }, { "replacement", entry.replacement.toStdString() } }));
    return MCPToolOutcome::text(vocabularyListText(entries), MCPValue::object({ { "entries", std::move(listed) } }));
}

// Works in passes: check the shape of every rule, collect those short enough into rows, store the
// rows with one addAll(), then walk the original rules again to answer each in the order it was
// sent.
MCPLibraryTools::AddedRules MCPLibraryTools::addRules(VocabularyEditing& vocabulary, const MCPValue& arguments)
{
    const MCPValue* rulesValue = arguments.member("rules");
    // A missing "rules" member and one that is no array both end up as null and share one refusal.
    const MCPValue::Array* rules = rulesValue ? rulesValue->arrayValue() : nullptr;
    if (!rules)
        return { failure("vocabulary_add requires a \"rules\" array."), {} };
    if (rules->empty())
        return { failure("\"rules\" must contain at least one rule."), {} };
    // Nothing is stored unless every rule is well formed, so a refusal never
    // comes after some rules went in.
    for (const MCPValue& rule : *rules) {
        // Only absence or a wrong type is refused here, so an empty replacement passes. The later
        // passes dereference stringMember() without checking and depend on this loop having
        // covered every rule.
        if (!stringMember(rule, "word") || !stringMember(rule, "replacement"))
            return { failure("Every rule needs \"word\" and \"replacement\" string fields (replacement may be an "
                             "empty string for a term)."),
                {} };
    }

    // The rules within the length limit go to the editor together: one load,
    // one merge and one write for the call, however many rules it holds.
    QList<VocabularyLogic::ParsedRow> rows;
    // Maps a rule's index to its row, with nullopt for a rule that is too long. If the second of
    // three rules is too long, this holds 0, nullopt, 1 while `rows` has two elements.
    std::vector<std::optional<std::size_t>> rowOf;
    rowOf.reserve(rules->size());
    for (const MCPValue& rule : *rules) {
        const QString word = QString::fromStdString(*stringMember(rule, "word"));
        const QString replacement = QString::fromStdString(*stringMember(rule, "replacement"));
        if (VocabularyLogic::exceedsTextLength(word) || VocabularyLogic::exceedsTextLength(replacement)) {
            rowOf.push_back(std::nullopt);
            continue;
        }
        // The index is taken before the append; taken afterwards it would point one row too far.
        rowOf.push_back(std::size_t(rows.size()));
        // The leading number counts accepted rows from 1, not the rules sent: in a call whose
        // second of three rules is too long, the third rule gets 2.
        rows.append({ int(rows.size()) + 1, word, replacement });
    }
    std::vector<VocabularyEditing::RowOutcome> stored;
    // When every rule is too long the vocabulary is not touched. `stored` then stays empty, which
    // is fine because no rowOf entry refers to it.
    if (!rows.isEmpty()) {
        try {
            // `stored` is later indexed by row, so there must be one outcome per row in the same
            // order. An exception thrown here fails the whole call, whereas trouble with a single
            // row arrives in that row's `failure`.
            stored = vocabulary.addAll(rows, VocabularyStoring::Undecodable::keep);
        } catch (const std::exception& error) {
            return { failure(vocabularyErrorMessage(error)), {} };
        }
    }

    // Each rule is answered with what became of it: the rules stored stay
    // stored when another one fails.
    std::vector<std::string> outcomes;
    MCPValue::Array results;
    // The outcome is a placeholder, replaced after the loop once the results are complete.
    AddedRules added { MCPToolOutcome::text(""), {} };
    std::optional<std::string> firstError;
    for (std::size_t index = 0; index < rules->size(); ++index) {
        const std::string& word = *stringMember((*rules)[index], "word");
        const std::string& replacement = *stringMember((*rules)[index], "replacement");
        std::string outcome;
        std::optional<std::string> reason;
        if (!rowOf[index]) {
            outcome = "skipped";
            reason = "The word and the replacement may hold at most " + std::to_string(VocabularyLogic::maxTextLength)
                + " characters each.";
        } else if (const VocabularyEditing::RowOutcome& row = stored[*rowOf[index]]; row.failure) {
            outcome = "failed";
            // Rethrowing is how the stored exception becomes readable again. The catch-all covers
            // exceptions that are not derived from std::exception and so offer no what().
            try {
                std::rethrow_exception(row.failure);
            } catch (const std::exception& error) {
                reason = vocabularyErrorMessage(error);
            } catch (...) {
                reason = "Reading or writing the vocabulary failed.";
            }
            // Kept only for the case where the whole call fails, which has room for one message;
            // each rule's own reason still goes into its result.
            if (!firstError)
                firstError = reason;
        } else if (!row.merged.skipped.isEmpty()) {
            outcome = "skipped";
            reason = "The word has no usable text.";
        } else {
            // Added wins over updated, and updated over unchanged: counts of 0 added and 1 updated
            // give "updated", and two zeros give "unchanged". `row` is declared in the condition
            // above and stays in scope in this branch.
            outcome = row.merged.added >= 1 ? "added" : row.merged.updated >= 1 ? "updated" : "unchanged";
            added.applied.push_back(
                { rows[qsizetype(*rowOf[index])].word, rows[qsizetype(*rowOf[index])].replacement, row.merged });
        }
        MCPValue::Object result { { "word", word }, { "replacement", replacement }, { "outcome", outcome } };
        // Only skipped and failed rules have a reason; for the others the key is left out.
        if (reason)
            result["reason"] = *reason;
        results.push_back(std::move(result));
        outcomes.push_back(std::move(outcome));
    }
    // The call fails as a whole only if every single rule failed. One failed and one skipped rule
    // still return the results array, so the client can see each. The rules are known to be
    // non-empty here, so all_of cannot succeed on an empty list.
    if (firstError && std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o == "failed"; }))
        return { failure(*firstError), {} };
    added.outcome = MCPToolOutcome::text(addSummary(outcomes), MCPValue::object({ { "results", std::move(results) } }));
    return added;
}

// Follows the order of the known models and marks each by whether the store reports its
// identifier. A model that is installed but not among the known ones does not appear.
MCPToolOutcome MCPLibraryTools::listModels() const
{
    if (knownModels_.isEmpty())
        return MCPToolOutcome::text(
            "The model catalogue is empty.", MCPValue::object({ { "models", MCPValue::Array {} } }));
    // The store is asked once, before the loop, so all lines reflect the same answer.
    QStringList installed;
    for (const ModelDescriptor& model : modelStore_->installedModels())
        installed << model.identifier;
    std::vector<std::string> lines;
    MCPValue::Array models;
    for (const ModelDescriptor& model : knownModels_) {
        const bool isInstalled = installed.contains(model.identifier);
        lines.push_back("- " + model.displayName.toStdString() + " (" + model.identifier.toStdString()
            + "): " + (isInstalled ? "installed" : "not installed"));
        models.push_back(MCPValue::object({ { "identifier", model.identifier.toStdString() },
            { "displayName", model.displayName.toStdString() }, { "installed", isInstalled } }));
    }
    std::string text;
    // The line break goes in front of every line but the first, which leaves none at the end.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return MCPToolOutcome::text(std::move(text), MCPValue::object({ { "models", std::move(models) } }));
}

// Checks the argument, the identifier and the stop request before any download starts, then awaits
// the store and turns whatever it throws into a failed outcome.
QCoro::Task<MCPToolOutcome> MCPLibraryTools::installModel(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    const std::string* identifier = stringMember(request.arguments, "identifier");
    if (!identifier)
        co_return failure("model_install requires an \"identifier\" string argument.");
    const ModelDescriptor* found = findModel(knownModels_, *identifier);
    if (!found)
        co_return failure("Unknown model identifier " + inQuotes(MCPEchoedText::shortened(*identifier))
            + ". Call models_list to see available identifiers.");
    // Copied because the descriptor is used across the wait and in the messages after it, where a
    // pointer into the list would depend on the list staying put.
    const ModelDescriptor model = *found;
    if (stop.stop_requested())
        co_return failure(cancelledMessage(model));

    // The store reports from its own threads; the reporter is safe from any.
    DownloadProgress report = [progress, requestID = request.requestID](DownloadPhase phase, double fraction) {
        // A call without a reporter simply drops its progress. The captured request id ties each
        // update to the call it belongs to.
        if (progress)
            progress(MCPWireProgress { requestID, fraction, installProgressMessage(phase) });
    };
    // The closure below holds this copy and not `this`, so the store stays alive while the
    // installation runs.
    const std::shared_ptr<ModelStore> store = modelStore_;
    std::exception_ptr error;
    try {
        // Everything is captured by value, so the work does not depend on outside references. The
        // stop token goes along because a stop after the check above can only be noticed by the
        // store.
        auto installing = ModelNetworkGate::withNetworkAccess(
            [store, model, report, stop]() { return store->install(model, report, stop); });
        co_await installing;
    } catch (...) {
        // The exception is carried out of the block so that success is answered first and the
        // failures are sorted in one place below.
        error = std::current_exception();
    }
    if (!error)
        co_return MCPToolOutcome::text(
            "Installed " + inQuotes(model.displayName) + ".", MCPValue::object({ { "installed", true } }));
    // The specific types stand before std::exception, which would otherwise take any of them that
    // derives from it and lose the tailored message.
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError&) {
        co_return failure(cancelledMessage(model));
    } catch (const ModelStoreError& storeError) {
        co_return failure(installErrorMessage(storeError, model));
    } catch (const std::exception& other) {
        co_return failure("Installing " + inQuotes(model.displayName) + " failed: " + other.what());
    } catch (...) {
        co_return failure("Installing " + inQuotes(model.displayName) + " failed: unknown error");
    }
}

// A word "kube" with replacement "Kubernetes" gives "- kube → Kubernetes"; an empty replacement
// marks a term and gets the note in parentheses.
std::string MCPLibraryTools::vocabularyListText(const QList<VocabularyEntry>& entries)
{
    if (entries.isEmpty())
        return "The vocabulary is empty \u2014 no rules are defined yet.";
    std::string text;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const VocabularyEntry& entry = entries[i];
        if (i)
            text += '\n';
        text += "- " + entry.word.toStdString();
        text += entry.replacement.isEmpty() ? std::string(" (term: spelling/casing only, no substitution)")
                                            : " \u2192 " + entry.replacement.toStdString();
    }
    return text;
}

// Words failures from listing, from the batch write and from single rows alike. It looks at the
// dynamic type, so callers must pass the exception as caught by reference; a copy made as
// std::exception would always get the general sentence.
std::string MCPLibraryTools::vocabularyErrorMessage(const std::exception& error)
{
    if (const auto* storeError = dynamic_cast<const VocabularyStoreError*>(&error)) {
        switch (storeError->kind()) {
        case VocabularyStoreError::Kind::baseDirectoryUnavailable:
            return "Mivato could not access its vocabulary storage on disk.";
        case VocabularyStoreError::Kind::fileCorrupted:
            return "The vocabulary file on disk is corrupted and could not be read.";
        }
    }
    // Other kinds of file error fall through to the general sentence with what(). The limit is
    // shown in whole MiB by integer division, so 8388608 bytes would read as 8.
    if (const auto* fileError = dynamic_cast<const FileSystemError*>(&error);
        fileError && fileError->kind() == FileSystemError::Kind::tooLarge)
        return "The vocabulary file would grow past the "
            + std::to_string(VocabularyStore::maxFileBytes / (1024 * 1024))
            + " MiB Mivato reads back; the rule was not stored.";
    return std::string("Reading or writing the vocabulary failed: ") + error.what();
}

// Counts in a fixed order, whatever order the rules came in, and leaves out zeros: added, skipped,
// added becomes "Vocabulary updated: 2 added, 1 skipped." A failed count appears when only part of
// a batch failed.
std::string MCPLibraryTools::addSummary(const std::vector<std::string>& outcomes)
{
    std::string parts;
    for (const char* word : { "added", "updated", "unchanged", "skipped", "failed" }) {
        const auto count = std::count(outcomes.begin(), outcomes.end(), word);
        if (count == 0)
            continue;
        if (!parts.empty())
            parts += ", ";
        parts += std::to_string(count) + ' ' + word;
    }
    return "Vocabulary updated: " + (parts.empty() ? std::string("no rules processed") : parts) + ".";
}

// With 2 of 5 files complete the text reads "Downloading model files (2/5)…". The compiling phase
// leaves the switch and gets the finalizing text.
std::string MCPLibraryTools::installProgressMessage(const DownloadPhase& phase)
{
    switch (phase.kind) {
    case DownloadPhase::Kind::downloading:
        return "Downloading model files (" + std::to_string(phase.completed) + "/" + std::to_string(phase.total)
            + ")\u2026";
    case DownloadPhase::Kind::listing:
        return "Listing model files\u2026";
    case DownloadPhase::Kind::compiling:
        break;
    }
    return "Finalizing model installation\u2026";
}

std::string MCPLibraryTools::installErrorMessage(const ModelStoreError& error, const ModelDescriptor& model)
{
    using Kind = ModelStoreError::Kind;
    const std::string name = inQuotes(model.displayName);
    switch (error.kind()) {
    case Kind::insufficientDiskSpace: {
        // The AI client reads English, so the sizes are written the English way.
        const AppLanguage english = AppLanguage::english;
        return "Not enough free disk space to install " + name + ": needs "
            + formattedByteCount(error.required, english).toStdString() + ", only "
            + formattedByteCount(error.available, english).toStdString() + " available.";
    }
    case Kind::interrupted:
        return "Installing " + name + " was interrupted: " + error.reason.toStdString()
            + ". Retrying usually resumes it.";
    case Kind::networkBlocked:
        return "Installing " + name + " failed \u2014 the network looks blocked: " + error.reason.toStdString() + ".";
    case Kind::cancelled:
        return cancelledMessage(model);
    // The remaining kinds have no sentence of their own and show their case name and values, for
    // example: failed: checksumMismatch(path: "a.bin").
    default:
        return "Installing " + name + " failed: " + rendering(error) + ".";
    }
}
} // namespace mivato
