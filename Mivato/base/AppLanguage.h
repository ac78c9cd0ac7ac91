#pragma once
// The ten languages the interface can run in, independently of the system's.
// Each is identified by its code ("de", "zh-Hans"); the case order is the
// order in which the languages are listed and negotiated.
#include <QLocale>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace mivato {
enum class AppLanguage {
    german,
    english,
    spanish,
    french,
    italian,
    portuguese,
    russian,
    chineseSimplified,
    japanese,
    korean,
};

// All ten, in case order.
const std::array<AppLanguage, 10>& allAppLanguages();

// "de", "en", ..., "zh-Hans", "ja", "ko".
QString languageCode(AppLanguage language);

// The language whose code is exactly `code` (case-sensitive, untrimmed).
std::optional<AppLanguage> appLanguageFromCode(QStringView code);

// The language's own name, as the language picker shows it ("Deutsch").
QString nativeName(AppLanguage language);

// The locale used for numbers and dates formatted in this language.
QLocale appLanguageLocale(AppLanguage language);
} // namespace mivato
