/*
 * Answers each question about an interface language from one constant table of codes and native
 * names. Lookup by language indexes the table directly, lookup by code scans it, and the locale is
 * built from the code.
 */
#include "base/AppLanguage.h"

namespace mivato {
namespace {
struct LanguageRow {
    AppLanguage language;
    const char16_t* code;
    const char* nativeName;
};

// Row order must match the enum's case order, because rowOf uses the enum value as index: german
// is 0, korean is 9. A language added to the enum needs its row here and larger array sizes, here
// and in allAppLanguages().
constexpr std::array<LanguageRow, 10> rows { {
    { AppLanguage::german, u"de", "Deutsch" },
    { AppLanguage::english, u"en", "English" },
    { AppLanguage::spanish, u"es", "Español" },
    { AppLanguage::french, u"fr", "Français" },
    { AppLanguage::italian, u"it", "Italiano" },
    { AppLanguage::portuguese, u"pt", "Português" },
    { AppLanguage::russian, u"ru", "Русский" },
    { AppLanguage::chineseSimplified, u"zh-Hans", "简体中文" },
    { AppLanguage::japanese, u"ja", "日本語" },
    { AppLanguage::korean, u"ko", "한국어" },
} };

const LanguageRow& rowOf(AppLanguage language)
{
    return rows[static_cast<std::size_t>(language)];
}
} // namespace

const std::array<AppLanguage, 10>& allAppLanguages()
{
    static const std::array<AppLanguage, 10> all = [] {
        std::array<AppLanguage, 10> result {};
        for (std::size_t i = 0; i < rows.size(); ++i)
            result[i] = rows[i].language;
        return result;
    }();
    return all;
}

QString languageCode(AppLanguage language)
{
    return QString::fromUtf16(rowOf(language).code);
}

std::optional<AppLanguage> appLanguageFromCode(QStringView code)
{
    for (const LanguageRow& row : rows) {
        if (code == QStringView(row.code))
            return row.language;
    }
    return std::nullopt;
}

QString nativeName(AppLanguage language)
{
    return QString::fromUtf8(rowOf(language).nativeName);
}

QLocale appLanguageLocale(AppLanguage language)
{
    return QLocale(languageCode(language));
}
} // namespace mivato
