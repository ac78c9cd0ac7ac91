#pragma once
// What the language picker lists: the offered languages named in the
// interface language, sorted by name, optionally led by "Auto", and narrowed
// by a search text. Pure; reads the interface language in force on each call.
//
//     const auto rows = LanguagePickerLogic::options(languages, QStringLiteral("ger"), true);
#include "base/ASRLanguage.h"

#include <QString>
#include <optional>
#include <vector>

namespace mivato::LanguagePickerLogic {
struct Option {
    // None for "Auto", automatic detection.
    std::optional<ASRLanguage> language;
    QString title;
    std::optional<QString> code;

    // The language's code, or "auto".
    QString id() const;

    // "Auto" in the interface language in force now. Made on every call, so
    // the row follows a change of the interface language.
    static Option automatic();

    friend bool operator==(const Option&, const Option&) = default;
};

// The catalogue's entries among `languages` (unknown codes dropped, each
// once), sorted by their names in the interface language ignoring case and
// accents, stable. A non-empty search text (trimmed, lower-cased) keeps the
// rows whose names or code begin with it, then those whose names contain it,
// each group in that order; names are compared exactly, accents included.
std::vector<Option> options(const std::vector<ASRLanguage>& languages, const QString& query, bool includesAuto);

// The text the picker's button shows: "Auto", the language's name, or the
// code in upper case for a language the catalogue lacks.
QString currentTitle(const std::optional<ASRLanguage>& language);
} // namespace mivato::LanguagePickerLogic
