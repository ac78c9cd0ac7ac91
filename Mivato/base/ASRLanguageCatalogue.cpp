/*
 * Joins two fixed code tables with ICU's locale data to list recognition languages and name them.
 * The raw rows become Qt values on first use and stay in function-local statics, so concurrent
 * first calls still build each table once and the returned references last until the program
 * exits. The Whisper list feeds both the code list and the hash index that single lookups go
 * through. Names are asked of ICU on each call, so they follow the interface language; displayName
 * falls back to the English name, while nativeName gives no value.
 */
#include "base/ASRLanguageCatalogue.h"

#include "base/Localized.h"

#include <QHash>
#include <QSet>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace mivato::ASRLanguageCatalogue {
namespace {
struct Row {
    const char* code;
    const char* englishName;
};

// Nothing sorts these rows at run time, so a new one goes in its alphabetical place by English
// name. Each code must occur once because it is the key of whisperIndex.
constexpr Row whisperRows[] = {
    { "af", "Afrikaans" },
    { "sq", "Albanian" },
    { "am", "Amharic" },
    { "ar", "Arabic" },
    { "hy", "Armenian" },
    { "as", "Assamese" },
    { "az", "Azerbaijani" },
    { "ba", "Bashkir" },
    { "eu", "Basque" },
    { "be", "Belarusian" },
    { "bn", "Bengali" },
    { "bs", "Bosnian" },
    { "br", "Breton" },
    { "bg", "Bulgarian" },
    { "my", "Burmese" },
    { "ca", "Catalan" },
    { "zh", "Chinese" },
    { "hr", "Croatian" },
    { "cs", "Czech" },
    { "da", "Danish" },
    { "nl", "Dutch" },
    { "en", "English" },
    { "et", "Estonian" },
    { "fo", "Faroese" },
    { "fi", "Finnish" },
    { "fr", "French" },
    { "gl", "Galician" },
    { "ka", "Georgian" },
    { "de", "German" },
    { "el", "Greek" },
    { "gu", "Gujarati" },
    { "ht", "Haitian Creole" },
    { "ha", "Hausa" },
    { "haw", "Hawaiian" },
    { "he", "Hebrew" },
    { "hi", "Hindi" },
    { "hu", "Hungarian" },
    { "is", "Icelandic" },
    { "id", "Indonesian" },
    { "it", "Italian" },
    { "ja", "Japanese" },
    { "jw", "Javanese" },
    { "kn", "Kannada" },
    { "kk", "Kazakh" },
    { "km", "Khmer" },
    { "ko", "Korean" },
    { "lo", "Lao" },
    { "la", "Latin" },
    { "lv", "Latvian" },
    { "ln", "Lingala" },
    { "lt", "Lithuanian" },
    { "lb", "Luxembourgish" },
    { "mk", "Macedonian" },
    { "mg", "Malagasy" },
    { "ms", "Malay" },
    { "ml", "Malayalam" },
    { "mt", "Maltese" },
    { "mi", "Maori" },
    { "mr", "Marathi" },
    { "mn", "Mongolian" },
    { "ne", "Nepali" },
    { "no", "Norwegian" },
    { "nn", "Norwegian Nynorsk" },
    { "oc", "Occitan" },
    { "ps", "Pashto" },
    { "fa", "Persian" },
    { "pl", "Polish" },
    { "pt", "Portuguese" },
    { "pa", "Punjabi" },
    { "ro", "Romanian" },
    { "ru", "Russian" },
    { "sa", "Sanskrit" },
    { "sr", "Serbian" },
    { "sn", "Shona" },
    { "sd", "Sindhi" },
    { "si", "Sinhala" },
    { "sk", "Slovak" },
    { "sl", "Slovenian" },
    { "so", "Somali" },
    { "es", "Spanish" },
    { "su", "Sundanese" },
    { "sw", "Swahili" },
    { "sv", "Swedish" },
    { "tl", "Tagalog" },
    { "tg", "Tajik" },
    { "ta", "Tamil" },
    { "tt", "Tatar" },
    { "te", "Telugu" },
    { "th", "Thai" },
    { "bo", "Tibetan" },
    { "tr", "Turkish" },
    { "tk", "Turkmen" },
    { "uk", "Ukrainian" },
    { "ur", "Urdu" },
    { "uz", "Uzbek" },
    { "vi", "Vietnamese" },
    { "cy", "Welsh" },
    { "yi", "Yiddish" },
    { "yo", "Yoruba" },
};

// Each code here also occurs in whisperRows, so entry() can supply its English name.
// parakeetCodes() keeps this order as it stands, which is not alphabetical towards the end:
// Swedish precedes Russian.
constexpr const char* parakeetRows[] = {
    "bg",
    "hr",
    "cs",
    "da",
    "nl",
    "en",
    "et",
    "fi",
    "fr",
    "de",
    "el",
    "hu",
    "it",
    "lv",
    "lt",
    "mt",
    "pl",
    "pt",
    "ro",
    "sk",
    "sl",
    "es",
    "sv",
    "ru",
    "uk",
};

const QHash<QString, Entry>& whisperIndex()
{
    static const QHash<QString, Entry> index = [] {
        QHash<QString, Entry> built;
        for (const Entry& entry : whisperTable()) {
            // Checked only in builds with assertions on; elsewhere insert() would let a later
            // duplicate replace the earlier entry.
            Q_ASSERT(!built.contains(entry.language.code));
            built.insert(entry.language.code, entry);
        }
        return built;
    }();
    return index;
}

QString fromIcu(const icu::UnicodeString& text)
{
    // Both types hold UTF-16 code units, so the cast needs no conversion. The length is passed
    // because getBuffer() does not promise a terminating null, and QString copies the units, so
    // the result does not depend on the ICU string's lifetime.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QString& tag)
{
    // ICU calls return at once when handed a failing status, so it must start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// ICU falls back to the process's default locale for a language it has no
// data for, which would name a language in the wrong tongue; only languages
// with locale data of their own can name themselves.
const QSet<QString>& languagesWithLocaleData()
{
    static const QSet<QString> languages = [] {
        QSet<QString> found;
        int32_t count = 0;
        const icu::Locale* available = icu::Locale::getAvailableLocales(count);
        // Regional locales such as en_US and en_GB both give en, which the set keeps once.
        for (int32_t i = 0; i < count; ++i)
            found.insert(QString::fromLatin1(available[i].getLanguage()));
        return found;
    }();
    return languages;
}

std::optional<QString> icuLanguageName(const QString& code, const QString& inLanguage)
{
    if (code.isEmpty())
        return std::nullopt;
    icu::UnicodeString name;
    icuLocale(code).getDisplayLanguage(icuLocale(inLanguage), name);
    const QString result = fromIcu(name);
    // ICU hands back the code itself when it has no name for a language, so a result equal to the
    // code counts as no name.
    if (result.isEmpty() || result.compare(code, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return result;
}
} // namespace

const QList<Entry>& whisperTable()
{
    static const QList<Entry> table = [] {
        QList<Entry> built;
        for (const Row& row : whisperRows)
            built.append(
                { ASRLanguage { QString::fromLatin1(row.code).toLower() }, QString::fromUtf8(row.englishName) });
        return built;
    }();
    return table;
}

const QStringList& whisperCodes()
{
    static const QStringList codes = [] {
        QStringList built;
        for (const Entry& entry : whisperTable())
            built.append(entry.language.code);
        return built;
    }();
    return codes;
}

const QStringList& parakeetCodes()
{
    static const QStringList codes = [] {
        QStringList built;
        for (const char* code : parakeetRows)
            built.append(QString::fromLatin1(code).toLower());
        return built;
    }();
    return codes;
}

const QString& defaultTranslationTarget()
{
    static const QString code = QStringLiteral("en").toLower();
    return code;
}

std::optional<Entry> entry(const QString& code)
{
    // The hash lookup is case-sensitive, so "en" is found and "EN" is not.
    const auto found = whisperIndex().constFind(code);
    if (found == whisperIndex().constEnd())
        return std::nullopt;
    return *found;
}

QList<Entry> entries(const QList<ASRLanguage>& languages)
{
    // Walking the table rather than the argument fixes the order, collapses duplicates and drops
    // unknown codes: fr, af, fr gives Afrikaans, then French.
    QSet<QString> wanted;
    for (const ASRLanguage& language : languages)
        wanted.insert(language.code);
    QList<Entry> result;
    for (const Entry& entry : whisperTable()) {
        if (wanted.contains(entry.language.code))
            result.append(entry);
    }
    return result;
}

QString displayName(const QString& code, const QString& englishName)
{
    return displayName(code, englishName, Localized::currentLanguage());
}

QString displayName(const QString& code, const QString& englishName, AppLanguage interfaceLanguage)
{
    // For code de with French as interface language, ICU gives allemand; englishName is used only
    // when icuLanguageName returns nothing.
    return icuLanguageName(code, languageCode(interfaceLanguage)).value_or(englishName);
}

std::optional<QString> nativeName(const QString& code)
{
    // The check uses the language part ICU parsed from the tag, so zh-Hans would be looked up as
    // zh.
    if (!languagesWithLocaleData().contains(QString::fromLatin1(icuLocale(code).getLanguage())))
        return std::nullopt;
    return icuLanguageName(code, code);
}
} // namespace mivato::ASRLanguageCatalogue
