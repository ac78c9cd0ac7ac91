#pragma once
// The pure logic of the user's vocabulary: normal forms and keys of words,
// duplicate collapse, compiling the rules into one case-insensitive pattern,
// applying it with case adaptation, merging incoming rows, and the one-rule
// preview of the vocabulary screen.
#include "text/vocabulary/VocabularyEntry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace mivato::VocabularyLogic {

// Rules beyond this many distinct words stay stored but are not applied: the
// bound keeps the single pattern small enough to match in one fast pass.
inline constexpr qsizetype softLimit = 2000;
// The longest word or replacement a rule takes (in UTF-16 code units, after
// the normal form): far beyond anything typed as a rule, and it keeps a full
// vocabulary well inside the file the store reads back.
inline constexpr qsizetype maxTextLength = 1000;
// Whether the text's normal form is longer than `maxTextLength`.
bool exceedsTextLength(const QString& text);

// NFC, then whitespace collapsed (as the whitespace step of the chain does).
QString normalForm(const QString& text);
// Normal form, lower-cased (locale-independent), NFC again.
QString storageKey(const QString& text);
// Storage key with U+2019 folded to U+0027, so both apostrophes hit one rule.
QString matchKey(const QString& text);

struct CollapsedEntries {
    QList<VocabularyEntry> entries;
    long long collapsedCount = 0;
};
// Each storage key keeps the position, id, creation time and source of its
// first entry and the word and replacement of its last one.
CollapsedEntries collapseDuplicates(const QList<VocabularyEntry>& entries);

struct PreparedEntry {
    QString key;
    QString pattern;
    QString replacement;
};

// The compiled rules; immutable once built and safe to share between threads.
class CompiledVocabulary {
public:
    CompiledVocabulary(std::unique_ptr<const icu::RegexPattern> regex, QHash<QString, QString> replacements);
    ~CompiledVocabulary();
    CompiledVocabulary(const CompiledVocabulary&) = delete;
    CompiledVocabulary& operator=(const CompiledVocabulary&) = delete;

    const icu::RegexPattern& regex() const { return *regex_; }
    // Match key -> text to write.
    const QHash<QString, QString>& replacements() const { return replacements_; }

private:
    std::unique_ptr<const icu::RegexPattern> regex_;
    QHash<QString, QString> replacements_;
};

// Absent when no entry has a usable word or no pattern could be built.
std::shared_ptr<const CompiledVocabulary> compile(const QList<VocabularyEntry>& entries);
QString apply(const CompiledVocabulary& vocabulary, const QString& text);

struct ParsedRow {
    int line = 1; // 1-based line where the row starts in its source
    QString word;
    QString replacement;
    bool operator==(const ParsedRow&) const = default;
};

struct SkippedRow {
    int line = 0;
    QString reason; // already localised
    bool operator==(const SkippedRow&) const = default;
};

struct MergeOutcome {
    QList<VocabularyEntry> entries;
    long long added = 0;
    long long updated = 0;
    long long unchanged = 0;
    QList<SkippedRow> skipped; // sorted by line
    bool operator==(const MergeOutcome&) const = default;
};

// A merge between rows: the list so far and where each storage key sits.
struct MergeInProgress {
    MergeInProgress(QList<VocabularyEntry> entries, VocabularyEntry::Source source);

    MergeOutcome outcome;
    QHash<QString, qsizetype> positions;
    VocabularyEntry::Source source;
};

// Merges one row into `merge`; a row with no usable word, or with a word or
// replacement longer than `maxTextLength`, is skipped with its reason.
void prepare(MergeInProgress& merge, const ParsedRow& row);
// Existing entries keep their order; new ones follow in row order.
MergeOutcome merge(
    const QList<ParsedRow>& rows, const QList<VocabularyEntry>& existing, VocabularyEntry::Source source);

struct Preview {
    QString sample;
    QString result;
    bool operator==(const Preview&) const = default;
};
// The sample a one-rule vocabulary would correct and its corrected form.
std::optional<Preview> preview(const QString& word, const QString& replacement);

} // namespace mivato::VocabularyLogic
