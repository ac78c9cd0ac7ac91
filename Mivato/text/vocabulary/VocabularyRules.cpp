/*
 * Turns the user's word list into one regular expression plus a lookup table, and rewrites text
 * with them. compile normalises and deduplicates the entries, builds the pattern and maps each
 * match key to its replacement; apply finds words with the pattern, looks each one up by the same
 * key and adapts the replacement's case to what was spoken. Both sides must derive keys through
 * matchKey, or a match finds no replacement. The merge functions work on the uncompiled list under
 * storageKey instead, and preview runs one rule through compile and apply.
 */
#include "text/vocabulary/VocabularyRules.h"

#include "base/CanonicalUuid.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "text/IcuText.h"
#include "text/TextPostProcessor.h"
#include "text/vocabulary/VocabularyPattern.h"

#include <algorithm>
#include <unicode/regex.h>
#include <unicode/uchar.h>

namespace mivato::VocabularyLogic {
namespace {
QString foldedApostrophes(QString text)
{
    // One UTF-16 unit replaces one, so the length is unchanged; apply relies on this to use match
    // positions from the folded text in the unfolded one.
    text.replace(QChar(0x2019), QChar(0x27));
    return text;
}

struct CharacterCase {
    bool cased = false;
    bool upper = false;
};

CharacterCase caseOf(QStringView character)
{
    // A single code point has exact Unicode properties to ask for. A longer character, such as a
    // letter with a combining mark that has no composed form, is judged by whether case mapping
    // changes it; a digit with a mark maps to itself both ways and counts as uncased.
    const QList<uint> scalars = character.toUcs4();
    if (scalars.size() == 1) {
        const auto c = UChar32(scalars.front());
        return { bool(u_hasBinaryProperty(c, UCHAR_CASED)), bool(u_hasBinaryProperty(c, UCHAR_UPPERCASE)) };
    }
    const QString text = character.toString();
    const QString lower = IcuText::lowercased(text);
    const QString upper = IcuText::uppercased(text);
    return { text != lower || text != upper, text == upper && text != lower };
}

bool containsUppercase(const QString& text)
{
    bool found = false;
    IcuText::forEachCharacter(text, [&](qsizetype start, qsizetype length) {
        // The visitor cannot stop the walk, so the short circuit at least spares the case lookup
        // once a capital is found.
        found = found || caseOf(QStringView(text).mid(start, length)).upper;
    });
    return found;
}

// The text to write, in the case the speaker used for the matched words.
QString adaptedCase(const QString& toWrite, const QString& matched)
{
    // A capital in the replacement means its spelling is deliberate: "GitHub" stays "GitHub" even
    // when the match was "GITHUB".
    if (containsUppercase(toWrite))
        return toWrite;
    qsizetype casedCount = 0;
    qsizetype upperCount = 0;
    bool firstIsUpper = false;
    IcuText::forEachCharacter(matched, [&](qsizetype start, qsizetype length) {
        const CharacterCase c = caseOf(QStringView(matched).mid(start, length));
        if (!c.cased)
            return;
        // Tests the first cased character, not the first character, so leading digits or
        // punctuation do not hide a capital.
        if (casedCount == 0)
            firstIsUpper = c.upper;
        ++casedCount;
        upperCount += c.upper ? 1 : 0;
    });
    if (casedCount == 0)
        return toWrite;
    // Must come before the first-capital test, which an all-capitals match would also pass. A lone
    // capital counts as all capitals too: a match "A" with the replacement "alpha" gives "ALPHA",
    // while "Ab" gives "Alpha".
    if (upperCount == casedCount)
        return IcuText::uppercased(toWrite);
    if (firstIsUpper) {
        const QList<qsizetype> bounds = IcuText::characterBoundaries(toWrite);
        // The second boundary ends the first whole character, so a letter is never cut from its
        // combining marks. Empty text has no second boundary, and 0 leaves nothing to capitalise.
        const qsizetype firstEnd = bounds.size() > 1 ? bounds[1] : 0;
        QString written = IcuText::uppercased(toWrite.left(firstEnd));
        written += QStringView(toWrite).mid(firstEnd);
        return written;
    }
    return toWrite;
}

std::unique_ptr<const icu::RegexPattern> compiledPattern(const QString& pattern, UErrorCode& status)
{
    // Reset on each call because ICU functions return at once when handed a failed status; callers
    // can therefore reuse one variable across attempts.
    status = U_ZERO_ERROR;
    UParseError parseError {};
    std::unique_ptr<const icu::RegexPattern> made(
        icu::RegexPattern::compile(IcuText::view(pattern), UREGEX_CASE_INSENSITIVE, parseError, status));
    if (U_FAILURE(status))
        made.reset();
    return made;
}

// Longer patterns first (in UTF-16 units), so that at any position the
// longest rule wins; equal lengths in the order of their scalar values.
QStringList orderedPatterns(const QList<PreparedEntry>& prepared)
{
    struct Sortable {
        QString pattern;
        QList<uint> scalars;
    };
    std::vector<Sortable> sortable;
    sortable.reserve(size_t(prepared.size()));
    for (const PreparedEntry& entry : prepared)
        sortable.push_back({ entry.pattern, entry.pattern.toUcs4() });
    // Alternation takes the first alternative that matches, so "new york" has to be tried before
    // "new" or it would never win. The tie-break makes the pattern independent of the order of the
    // entries.
    std::sort(sortable.begin(), sortable.end(), [](const Sortable& a, const Sortable& b) {
        if (a.pattern.size() != b.pattern.size())
            return a.pattern.size() > b.pattern.size();
        return a.scalars < b.scalars;
    });
    QStringList patterns;
    patterns.reserve(qsizetype(sortable.size()));
    for (Sortable& s : sortable)
        patterns.append(std::move(s.pattern));
    return patterns;
}

// Accepts any subset of the rules, since ordering is redone here; a null result leaves the reason
// in `status`.
std::unique_ptr<const icu::RegexPattern> compiledRules(const QList<PreparedEntry>& prepared, UErrorCode& status)
{
    return compiledPattern(VocabularyPattern::build(orderedPatterns(prepared)), status);
}

struct CompiledRules {
    std::unique_ptr<const icu::RegexPattern> regex;
    QList<PreparedEntry> used;
};

// One rule whose pattern cannot be built must not take all the others down:
// the rules that compile on their own are kept, and if together they are
// still too much for the engine, the first ones in list order that fit.
CompiledRules compileKeepingWhatWorks(const QList<PreparedEntry>& prepared)
{
    UErrorCode status = U_ZERO_ERROR;
    if (auto regex = compiledRules(prepared, status))
        return { std::move(regex), prepared };
    // The error name is read here, before the attempts below overwrite `status`.
    qCCritical(log::vocabulary).noquote()
        << QStringLiteral("vocabulary rules do not compile as one pattern (%1); checking them one by one")
               .arg(QString::fromUtf8(u_errorName(status)));

    // Compiling each rule alone costs one compilation per rule, and is reached only after the
    // joint pattern has failed.
    QList<PreparedEntry> usable;
    for (const PreparedEntry& entry : prepared) {
        if (compiledRules({ entry }, status))
            usable.append(entry);
    }
    if (usable.size() < prepared.size())
        qCCritical(log::vocabulary).noquote()
            << QStringLiteral("vocabulary rules left out because their pattern does not compile: %1")
                   .arg(prepared.size() - usable.size());
    if (auto regex = compiledRules(usable, status))
        return { std::move(regex), usable };

    // The largest leading part of the list that compiles (0 always does, as nothing).
    qsizetype fits = 0;
    // Binary search: the first `fits` rules compile (or `fits` is 0), the first `tooMany` do not,
    // which the attempt just above established for the full list. With 10 rules of which 6 fit, it
    // tries 5 (fits), 7 (fails) and 6 (fits), then stops as the bounds are adjacent.
    qsizetype tooMany = usable.size();
    std::unique_ptr<const icu::RegexPattern> best;
    while (tooMany - fits > 1) {
        const qsizetype middle = fits + (tooMany - fits) / 2;
        if (auto regex = compiledRules(usable.first(middle), status)) {
            fits = middle;
            // Kept in step with `fits`, so the returned regex and rule list describe the same
            // rules.
            best = std::move(regex);
        } else {
            tooMany = middle;
        }
    }
    qCCritical(log::vocabulary).noquote()
        << QStringLiteral("vocabulary rules left out because the pattern grows too large: %1")
               .arg(usable.size() - fits);
    if (!best)
        return {};
    return { std::move(best), usable.first(fits) };
}
} // namespace

QString normalForm(const QString& text)
{
    return TextPostProcessor::collapseWhitespace(IcuText::nfc(text));
}

QString storageKey(const QString& text)
{
    // Lower-casing can leave a sequence that now composes: "J" with a combining caron has no
    // composed form, but its lower-case form does (U+01F0). Without the second NFC the two
    // spellings would get different keys.
    return IcuText::nfc(IcuText::lowercased(normalForm(text)));
}

QString matchKey(const QString& text)
{
    // Two words that differ only in the apostrophe have separate storage keys but one match key,
    // so both can be stored while compile lets the later one win.
    return storageKey(foldedApostrophes(text));
}

CollapsedEntries collapseDuplicates(const QList<VocabularyEntry>& entries)
{
    QList<VocabularyEntry> output;
    output.reserve(entries.size());
    QHash<QString, qsizetype> positions;
    long long collapsed = 0;
    for (const VocabularyEntry& entry : entries) {
        const QString key = storageKey(entry.word);
        const auto found = positions.constFind(key);
        if (found == positions.cend()) {
            // The index is taken before the append, when the size equals the position the entry is
            // about to get.
            positions.insert(key, output.size());
            output.append(entry);
            continue;
        }
        // For "api", "cat", "Api" the result is "Api", "cat" with a count of 1: the later text
        // lands in the earlier slot.
        VocabularyEntry& kept = output[*found];
        kept.word = entry.word;
        kept.replacement = entry.replacement;
        ++collapsed;
    }
    if (collapsed == 0)
        return { entries, 0 };
    qCInfo(log::vocabulary).noquote() << QStringLiteral(
        "Схлопнуты повторы по ключу в словаре: %1; осталась последняя запись каждого ключа — та, "
        "которую применяет диктовка")
                                             .arg(collapsed);
    return { output, collapsed };
}

CompiledVocabulary::CompiledVocabulary(
    std::unique_ptr<const icu::RegexPattern> regex, QHash<QString, QString> replacements)
    : regex_(std::move(regex))
    , replacements_(std::move(replacements))
{
}

// Defined here because the header only forward-declares RegexPattern, and deleting it through the
// unique_ptr needs the complete type.
CompiledVocabulary::~CompiledVocabulary() = default;

std::shared_ptr<const CompiledVocabulary> compile(const QList<VocabularyEntry>& entries)
{
    QList<PreparedEntry> prepared;
    QHash<QString, qsizetype> positions;
    for (const VocabularyEntry& entry : entries) {
        const QString word = normalForm(entry.word);
        if (word.isEmpty())
            continue;
        const QString replacement = normalForm(entry.replacement);
        // The pattern gets the folded apostrophe to suit the folded search text, while the text to
        // write keeps the user's own. An empty replacement means the word corrects its own
        // spelling: "GitHub" alone turns "github" into "GitHub".
        PreparedEntry made { matchKey(word), foldedApostrophes(word), replacement.isEmpty() ? word : replacement };
        const auto found = positions.constFind(made.key);
        if (found != positions.cend()) {
            // The later entry wins but takes the earlier slot, so a duplicate uses up none of the
            // limit below and still applies if it stands past that limit in the list.
            prepared[*found] = std::move(made);
        } else {
            // Has to precede the append, which moves the key out of `made`.
            positions.insert(made.key, prepared.size());
            prepared.append(std::move(made));
        }
    }
    if (prepared.isEmpty())
        return {};
    if (prepared.size() > softLimit) {
        qCInfo(log::vocabulary).noquote()
            << QStringLiteral("Словарь превысил мягкий предел: валидных записей %1, скомпилированы первые %2, "
                              "остальные не применяются")
                   .arg(prepared.size())
                   .arg(softLimit);
        prepared.resize(softLimit);
    }
    CompiledRules compiled = compileKeepingWhatWorks(prepared);
    if (!compiled.regex)
        return {};
    QHash<QString, QString> replacements;
    replacements.reserve(compiled.used.size());
    // Built from the rules that made it into the regex, not from all prepared ones.
    for (const PreparedEntry& entry : compiled.used)
        replacements.insert(entry.key, entry.replacement);
    return std::make_shared<const CompiledVocabulary>(std::move(compiled.regex), std::move(replacements));
}

QString apply(const CompiledVocabulary& vocabulary, const QString& text)
{
    // The result is in normal form even if no rule matches.
    const QString normal = normalForm(text);
    if (normal.isEmpty())
        return normal;
    // Same length as `normal`, so match positions carry over.
    const QString search = foldedApostrophes(normal);
    // The matcher refers to its input instead of copying it, so this string must outlive the
    // matcher.
    const icu::UnicodeString searchText = IcuText::view(search);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(vocabulary.regex().matcher(searchText, status));
    if (U_FAILURE(status))
        return normal;
    QString output;
    output.reserve(normal.size());
    qsizetype cursor = 0;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const qsizetype start = matcher->start(status);
        const qsizetype end = matcher->end(status);
        if (U_FAILURE(status))
            break;
        // Cut from the unfolded text so that the case is read from what was given; matchKey folds
        // the apostrophe for the lookup.
        const QString matched = normal.mid(start, end - start);
        const auto found = vocabulary.replacements().constFind(matchKey(matched));
        // The engine's case-insensitive match and the key's lower-casing can
        // disagree on rare characters; such a match stays as it was.
        if (found == vocabulary.replacements().cend())
            continue;
        // Copies the gap since the last replacement. In "use github now" the match spans 4 to 10:
        // "use " is copied, "GitHub" written, and the tail " now" follows after the loop. A
        // skipped match leaves `cursor` alone, so it is copied with the next gap.
        output += QStringView(normal).mid(cursor, start - cursor);
        output += adaptedCase(*found, matched);
        cursor = end;
    }
    output += QStringView(normal).mid(cursor);
    return output;
}

MergeInProgress::MergeInProgress(QList<VocabularyEntry> entries, VocabularyEntry::Source source)
    : source(source)
{
    outcome.entries = std::move(entries);
    for (qsizetype i = 0; i < outcome.entries.size(); ++i)
        positions.insert(storageKey(outcome.entries[i].word), i);
}

bool exceedsTextLength(const QString& text)
{
    // The limit is inclusive: 1000 units pass, 1001 do not.
    return normalForm(text).size() > maxTextLength;
}

void prepare(MergeInProgress& merge, const ParsedRow& row)
{
    const QString word = normalForm(row.word);
    if (word.isEmpty()) {
        merge.outcome.skipped.append({ row.line, Localized::string("The word column has no usable text.") });
        return;
    }
    const QString replacement = normalForm(row.replacement);
    if (exceedsTextLength(word) || exceedsTextLength(replacement)) {
        merge.outcome.skipped.append({ row.line,
            Localized::string(
                "The word or replacement is longer than %@ characters.", { QString::number(maxTextLength) }) });
        return;
    }
    const QString key = storageKey(word);
    const auto found = merge.positions.constFind(key);
    if (found != merge.positions.cend()) {
        VocabularyEntry& entry = merge.outcome.entries[*found];
        // The comparison is exact although the key ignores case, so a row that only changes "api"
        // to "Api" counts as updated. The id, creation time and source of the entry stay.
        if (entry.word == word && entry.replacement == replacement) {
            ++merge.outcome.unchanged;
        } else {
            entry.word = word;
            entry.replacement = replacement;
            ++merge.outcome.updated;
        }
        return;
    }
    // Registering the new key lets later rows of the same import find it: "api" then "API" into an
    // empty list gives one entry, one added and one updated.
    merge.positions.insert(key, merge.outcome.entries.size());
    merge.outcome.entries.append({ randomUuid(), word, replacement, VocabularyEntry::now(), merge.source });
    ++merge.outcome.added;
}

MergeOutcome merge(const QList<ParsedRow>& rows, const QList<VocabularyEntry>& existing, VocabularyEntry::Source source)
{
    MergeInProgress progress(existing, source);
    for (const ParsedRow& row : rows)
        prepare(progress, row);
    // Stable, so rows reported for the same line keep their order.
    std::stable_sort(progress.outcome.skipped.begin(), progress.outcome.skipped.end(),
        [](const SkippedRow& a, const SkippedRow& b) { return a.line < b.line; });
    return std::move(progress.outcome);
}

std::optional<Preview> preview(const QString& word, const QString& replacement)
{
    const VocabularyEntry entry { QUuid(), normalForm(word), normalForm(replacement), VocabularyEntry::now(),
        std::nullopt };
    if (entry.word.isEmpty())
        return std::nullopt;
    const auto compiled = compile({ entry });
    if (!compiled)
        return std::nullopt;
    // A term sample is lower-cased so the correction is visible; "GitHub" fed in as written would
    // come back identical.
    const QString sample = entry.isTerm() ? IcuText::lowercased(entry.word) : entry.word;
    return Preview { sample, apply(*compiled, sample) };
}

} // namespace mivato::VocabularyLogic
