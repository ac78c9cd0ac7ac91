/*
 * Chooses the interface language and turns an English text into its translation. The English text
 * is itself the lookup key, so whatever has no translation still shows readable words. The
 * `string` overloads without a language ask `currentLanguage`, which tries the installed source,
 * then the system's preferences, then English. Translation tables and the language source are
 * shared by the whole process, each behind its own mutex.
 */
#include "base/Localized.h"

#include "base/LocalizedTemplate.h"
#include "base/Log.h"
#include "base/TestHost.h"

#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace mivato::Localized {
namespace {
// The context every translation table files its texts under.
constexpr const char* tableContext = "Localized";

// The compiled tables, one per language other than English, loaded on first
// use and kept for the life of the process. A language without a table shows
// the English texts.
class TranslationTables {
public:
    static TranslationTables& shared()
    {
        // Never destroyed: texts may be asked for while the process exits.
        static TranslationTables* tables = new TranslationTables;
        return *tables;
    }

    QString lookup(AppLanguage language, const char* english)
    {
        const QString key = QString::fromUtf8(english);
        // English needs no table, so it returns before taking the lock.
        if (language == AppLanguage::english)
            return key;
        // Held through loading and translating, so two threads cannot load the same table twice.
        std::lock_guard guard(lock_);
        auto found = tables_.find(language);
        if (found == tables_.end())
            found = tables_.emplace(language, load(language)).first;
        if (!found->second)
            return key;
        const QString translation = found->second->translate(tableContext, english);
        // The translator answers an unknown text with an empty string, which must not reach the
        // screen.
        return translation.isEmpty() ? key : translation;
    }

private:
    static std::unique_ptr<QTranslator> load(AppLanguage language)
    {
        auto translator = std::make_unique<QTranslator>();
        const QString name = QStringLiteral("mivato_") + languageCode(language);
        if (!translator->load(name, QStringLiteral(":/i18n"))) {
            qCInfo(log::storage).noquote()
                << "no translation table for" << languageCode(language) << "- showing English texts";
            return nullptr;
        }
        return translator;
    }

    std::mutex lock_;
    std::map<AppLanguage, std::unique_ptr<QTranslator>> tables_;
};

// Guards `interfaceLanguageSource`, which may be replaced while another thread reads it.
std::mutex sourceLock;
std::function<std::optional<QString>()> interfaceLanguageSource;

// "de_DE.UTF-8@euro" -> language "de", script "", region "DE".
struct LanguageTag {
    QString language;
    QString script;
    QString region;
};

// Takes both the locale form and the hyphenated form: "zh_Hant_TW.UTF-8" loses its suffix and
// gives language "zh", script "hant", region "TW". `matchTag` compares against these letter cases.
LanguageTag parseTag(QString tag)
{
    for (const QChar stop : { u'.', u'@' }) {
        const qsizetype at = tag.indexOf(stop);
        if (at >= 0)
            tag.truncate(at);
    }
    tag.replace(u'_', u'-');
    const QStringList parts = tag.split(u'-', Qt::SkipEmptyParts);
    LanguageTag parsed;
    // An empty tag leaves the language empty, which `matchTag` takes as no match.
    if (parts.isEmpty())
        return parsed;
    parsed.language = parts.first().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Length alone tells the parts apart. A script counts only before the region, so the last
        // part of "de-DE-1901" is ignored.
        if (part.size() == 4 && parsed.script.isEmpty() && parsed.region.isEmpty())
            parsed.script = part.toLower();
        else if ((part.size() == 2 || part.size() == 3) && parsed.region.isEmpty())
            parsed.region = part.toUpper();
    }
    return parsed;
}

std::optional<AppLanguage> matchTag(const QString& tag)
{
    // An exact language code wins before the tag is taken apart.
    if (const auto exact = appLanguageFromCode(tag))
        return exact;
    const LanguageTag parsed = parseTag(tag);
    if (parsed.language.isEmpty())
        return std::nullopt;
    if (parsed.language == u"zh") {
        // Only Simplified Chinese is offered; Traditional Chinese readers are
        // better served by their next preference.
        const bool traditional = parsed.script == u"hant"
            || (parsed.script.isEmpty()
                && (parsed.region == u"TW" || parsed.region == u"HK" || parsed.region == u"MO"));
        if (traditional)
            return std::nullopt;
        // Reached by "zh" and "zh-CN", and by "zh-Hans-HK", since a stated script outweighs the
        // region.
        return AppLanguage::chineseSimplified;
    }
    for (const AppLanguage language : allAppLanguages()) {
        // Only the language part is compared, so a regional tag matches its base language. Chinese
        // was settled above.
        if (language != AppLanguage::chineseSimplified && languageCode(language) == parsed.language)
            return language;
    }
    return std::nullopt;
}
} // namespace

QString string(const char* english)
{
    return string(english, currentLanguage());
}

QString string(const char* english, std::initializer_list<LocalizedArgument> arguments)
{
    return string(english, arguments, currentLanguage());
}

QString string(const char* english, AppLanguage language)
{
    // The empty braces select the overload that takes an argument list.
    return string(english, {}, language);
}

QString string(const char* english, std::initializer_list<LocalizedArgument> arguments, AppLanguage language)
{
    const QString translation = TranslationTables::shared().lookup(language, english);
    // A percent sign in either text sends it through `fill` even without arguments; other plain
    // texts skip that work.
    if (arguments.size() == 0 && !translation.contains(u'%') && !QByteArrayView(english).contains('%'))
        return translation;
    const QString key = QString::fromUtf8(english);
    // Uses the locale of the text's language and not the system's, so both agree within one
    // sentence.
    return LocalizedTemplate::fill(
        key, translation, std::vector<LocalizedArgument>(arguments), appLanguageLocale(language));
}

AppLanguage currentLanguage()
{
    // Tests get English whatever the machine's settings or the installed source say.
    if (isTestHost())
        return AppLanguage::english;
    std::function<std::optional<QString>()> source;
    {
        std::lock_guard guard(sourceLock);
        // Copied under the lock and called after its release: a source that itself called
        // `setInterfaceLanguageSource` would otherwise deadlock.
        source = interfaceLanguageSource;
    }
    if (source) {
        if (const std::optional<QString> stored = source()) {
            // An unknown stored code is no error; the choice falls through to the system's
            // preferences.
            if (const auto language = appLanguageFromCode(*stored))
                return *language;
        }
    }
    return negotiatedLanguage(systemPreferredLanguages());
}

AppLanguage negotiatedLanguage(const QStringList& preferredLanguages)
{
    // The order is the reader's preference, and the first match wins. For "zh-TW" followed by
    // "zh-CN", the first is passed over and the second gives Simplified Chinese.
    for (const QString& tag : preferredLanguages) {
        if (const auto language = matchTag(tag))
            return *language;
    }
    return AppLanguage::english;
}

QStringList systemPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}

void setInterfaceLanguageSource(std::function<std::optional<QString>()> source)
{
    std::lock_guard guard(sourceLock);
    // An empty function removes the source. A call that has already copied the old one may still
    // run it.
    interfaceLanguageSource = std::move(source);
}
} // namespace mivato::Localized
