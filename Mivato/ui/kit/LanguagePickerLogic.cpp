/*
 * Builds the picker's rows in one pass: catalogue entries get their display names, are sorted by
 * them, and are then dealt into a prefix group and a substring group that are joined at the end.
 * Sorting comes before matching, so each group inherits the sorted order without a sort of its
 * own. Nothing is cached between calls; names and collation follow the interface language read at
 * the start of `options()`.
 */
#include "ui/kit/LanguagePickerLogic.h"

#include "base/ASRLanguageCatalogue.h"
#include "base/Localized.h"

#include <QList>
#include <algorithm>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace mivato::LanguagePickerLogic {
namespace {
// Keeps the display name beside its entry, so the sort and the search do not look it up again for
// each comparison.
struct Candidate {
    ASRLanguageCatalogue::Entry entry;
    QString title;
};

icu::UnicodeString toIcu(const QString& text)
{
    // QString already holds UTF-16, so the units are copied as they are; the length counts code
    // units, not characters.
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// Primary strength: "Färöisch" sorts with "Far…", "english" with "English".
std::unique_ptr<icu::Collator> collatorFor(AppLanguage interfaceLanguage)
{
    UErrorCode status = U_ZERO_ERROR;
    // A null result from here is not an error for the caller: sorting falls back to a plain
    // comparison that ignores case but not accents.
    const icu::Locale locale = icu::Locale::forLanguageTag(languageCode(interfaceLanguage).toStdString(), status);
    if (U_FAILURE(status))
        return nullptr;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !collator)
        return nullptr;
    collator->setStrength(icu::Collator::PRIMARY);
    return collator;
}

std::vector<Candidate> sortedCandidates(const std::vector<ASRLanguage>& languages, AppLanguage interfaceLanguage)
{
    std::vector<Candidate> candidates;
    for (const auto& entry : ASRLanguageCatalogue::entries(QList<ASRLanguage>(languages.begin(), languages.end())))
        candidates.push_back(
            { entry, ASRLanguageCatalogue::displayName(entry.language.code, entry.englishName, interfaceLanguage) });
    const std::unique_ptr<icu::Collator> collator = collatorFor(interfaceLanguage);
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (!collator)
            return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
        // The status has to be fresh for each comparison, since ICU functions do nothing when
        // handed one that already holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        return collator->compare(toIcu(a.title), toIcu(b.title), status) == UCOL_LESS;
    });
    return candidates;
}

Option optionFor(const Candidate& candidate)
{
    return { candidate.entry.language, candidate.title, candidate.entry.language.code };
}

enum class Match { none, prefix, substring };

Match matchOf(const QStringList& terms, const std::optional<QString>& code, const QString& query)
{
    // Expects `terms` and `query` in lower case and lowers just the code itself. A prefix hit on
    // one name outranks a substring hit on another: for "en", the term "english" gives prefix and
    // "slovenian" gives substring. The code counts by its beginning alone, so "ue" does not find
    // "yue" through its code.
    const bool prefix = std::any_of(terms.begin(), terms.end(), [&](const QString& t) { return t.startsWith(query); })
        || (code && code->toLower().startsWith(query));
    if (prefix)
        return Match::prefix;
    if (std::any_of(terms.begin(), terms.end(), [&](const QString& t) { return t.contains(query); }))
        return Match::substring;
    return Match::none;
}
} // namespace

QString Option::id() const
{
    return language ? language->code : QStringLiteral("auto");
}

Option Option::automatic()
{
    return { std::nullopt, Localized::string("Auto"), std::nullopt };
}

std::vector<Option> options(const std::vector<ASRLanguage>& languages, const QString& query, bool includesAuto)
{
    const AppLanguage interfaceLanguage = Localized::currentLanguage();
    const std::vector<Candidate> sorted = sortedCandidates(languages, interfaceLanguage);
    // Blanks alone count as no search, and " Ger " searches for "ger".
    const QString needle = query.trimmed().toLower();
    std::vector<Option> prefixGroup;
    std::vector<Option> substringGroup;
    auto place = [&](Match match, Option option) {
        if (match == Match::prefix)
            prefixGroup.push_back(std::move(option));
        else if (match == Match::substring)
            substringGroup.push_back(std::move(option));
    };

    if (includesAuto) {
        Option automatic = Option::automatic();
        // Without a search "Auto" leads the list. With one it has to match by its translated
        // title, as no code is passed for it, and it comes first within the group it lands in
        // because it is placed before the languages.
        if (needle.isEmpty())
            prefixGroup.push_back(automatic);
        else
            place(matchOf({ automatic.title.toLower() }, std::nullopt, needle), automatic);
    }
    for (const Candidate& candidate : sorted) {
        if (needle.isEmpty()) {
            prefixGroup.push_back(optionFor(candidate));
            continue;
        }
        QStringList terms { candidate.title.toLower() };
        // Native and English names are searched besides the displayed one, so "deutsch" can find
        // German whatever the interface language is.
        if (const auto native = ASRLanguageCatalogue::nativeName(candidate.entry.language.code))
            terms.push_back(native->toLower());
        terms.push_back(candidate.entry.englishName.toLower());
        place(matchOf(terms, candidate.entry.language.code, needle), optionFor(candidate));
    }
    prefixGroup.insert(prefixGroup.end(), substringGroup.begin(), substringGroup.end());
    return prefixGroup;
}

QString currentTitle(const std::optional<ASRLanguage>& language)
{
    if (!language)
        return Localized::string("Auto");
    if (const auto entry = ASRLanguageCatalogue::entry(language->code))
        return ASRLanguageCatalogue::displayName(entry->language.code, entry->englishName);
    return language->code.toUpper();
}
} // namespace mivato::LanguagePickerLogic
