/*
 * Turns an English key into text in the interface language and puts values into its placeholders.
 * The overloads of string() end in the one that takes arguments and a language: it looks the key
 * up in the cached tables and calls substitute() only when there are arguments or percent signs to
 * deal with. Without an explicit language, currentLanguage() decides: English under a test host,
 * then the installed source, then the system's preferences. The table cache and the language
 * source are shared between threads, each behind its own mutex.
 */
#include "storage/Localized.h"

#include "platform/Log.h"
#include "platform/TestHost.h"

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

    // English needs no table and returns before the lock. For other languages the lock spans
    // loading as well as lookup, so threads that ask for a new language at once load it a single
    // time.
    QString lookup(AppLanguage language, const char* english)
    {
        const QString key = QString::fromUtf8(english);
        if (language == AppLanguage::english)
            return key;
        std::lock_guard guard(lock_);
        auto found = tables_.find(language);
        // A failed load is stored as a null pointer, so a missing table is searched for and logged
        // once per language, not on each lookup.
        if (found == tables_.end())
            found = tables_.emplace(language, load(language)).first;
        if (!found->second)
            return key;
        const QString translation = found->second->translate(tableContext, english);
        // The translator answers with an empty string for a key it does not hold, so a gap in a
        // table shows as English.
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

// Guards interfaceLanguageSource, which one thread may replace while another reads it.
std::mutex sourceLock;
std::function<std::optional<QString>()> interfaceLanguageSource;

// One piece of a text template: literal text, or a placeholder for the
// argument at `index`.
struct Piece {
    enum class Kind { literal, text, number };
    Kind kind = Kind::literal;
    QString literal; // for literals: the text; for placeholders: as written
    // Counts from zero, while positions in templates count from one: "%2$@" has index 1.
    qsizetype index = 0;
};

// Splits a template into literals and placeholders: "%@", "%lld", their
// positional forms "%2$@", "%1$lld", and "%%" for a percent sign. Any other
// percent sign is ordinary text.
std::vector<Piece> parseTemplate(QStringView text)
{
    std::vector<Piece> pieces;
    QString literal;
    // Index for the next placeholder without a position. Positional ones do not advance it, so
    // "%2$@ %@" gives the indices 1 and 0.
    qsizetype nextSequential = 0;
    // Ordinary text gathers in `literal` and becomes one piece when a placeholder or the end is
    // reached; the exchange leaves it empty for the next run.
    auto flushLiteral = [&] {
        if (!literal.isEmpty())
            pieces.push_back({ Piece::Kind::literal, std::exchange(literal, {}), 0 });
    };
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            literal += text[i++];
            continue;
        }
        const QStringView rest = text.mid(i + 1);
        // Tested before the placeholders, so "%%@" yields the plain text "%@" and takes no
        // argument.
        if (rest.startsWith(u'%')) {
            literal += u'%';
            i += 2;
            continue;
        }
        qsizetype digits = 0;
        qsizetype position = 0;
        // Four digits at most keep the position small: in "%12345$@" the fifth digit stands where
        // "$" is expected, so the percent sign stays text. The test against 128 excludes digits of
        // other scripts, for which subtracting '0' would give a wrong value.
        while (digits < rest.size() && digits < 4 && rest[digits].isDigit() && rest[digits].unicode() < 128) {
            position = position * 10 + (rest[digits].unicode() - u'0');
            ++digits;
        }
        qsizetype prefix = 0;
        std::optional<qsizetype> index;
        // Digits count only as a position before "$". "%5lld" therefore stays text, and so does
        // "%0$@", whose index would be -1.
        if (digits > 0 && digits < rest.size() && rest[digits] == u'$' && position >= 1) {
            prefix = digits + 1;
            index = position - 1;
        }
        const QStringView spec = rest.mid(prefix);
        Piece::Kind kind;
        qsizetype specLength;
        if (spec.startsWith(u'@')) {
            kind = Piece::Kind::text;
            specLength = 1;
        } else if (spec.startsWith(u"lld")) {
            kind = Piece::Kind::number;
            specLength = 3;
        } else {
            // Only the percent sign is consumed here; what follows is read as usual, so "50% off"
            // comes through whole.
            literal += u'%';
            ++i;
            continue;
        }
        flushLiteral();
        const qsizetype length = 1 + prefix + specLength;
        // The written form is kept so that substitute() can put it back when no value fits. For
        // "%2$@" the length is 1 + 2 + 1 = 4.
        pieces.push_back({ kind, text.mid(i, length).toString(), index.value_or(nextSequential) });
        if (!index)
            ++nextSequential;
        i += length;
    }
    flushLiteral();
    return pieces;
}

// Argument index -> kind of its placeholders; nothing when one index is
// used with two kinds.
std::optional<std::map<qsizetype, Piece::Kind>> placeholderKinds(const std::vector<Piece>& pieces)
{
    std::map<qsizetype, Piece::Kind> kinds;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Kind::literal)
            continue;
        // An index may repeat with the same kind, but "%1$@ and %1$lld" asks for a text and a
        // number at once and gives nothing.
        const auto [slot, inserted] = kinds.emplace(piece.index, piece.kind);
        if (!inserted && slot->second != piece.kind)
            return std::nullopt;
    }
    return kinds;
}

bool matches(Piece::Kind kind, const LocalizedArgument& argument)
{
    return kind == Piece::Kind::text ? std::holds_alternative<QString>(argument)
                                     : std::holds_alternative<long long>(argument);
}

QString substitute(const char* english, const QString& translation, std::initializer_list<LocalizedArgument> arguments,
    AppLanguage language)
{
    const std::vector<LocalizedArgument> values(arguments);
    const std::vector<Piece> keyPieces = parseTemplate(QString::fromUtf8(english));
    const auto keyKinds = placeholderKinds(keyPieces);

    // A translation whose placeholders differ from the key's would put values
    // in the wrong places: the English text is the safe choice.
    std::vector<Piece> pieces = parseTemplate(translation);
    // The comparison is by index and kind, not by order, so a translation may rearrange or repeat
    // values: "%@ of %lld" and "%2$lld: %1$@" both map 0 to text and 1 to number.
    if (translation != QString::fromUtf8(english) && placeholderKinds(pieces) != keyKinds) {
        qCWarning(log::storage).noquote() << "translation of" << english << "into" << languageCode(language)
                                          << "has other placeholders than its key; showing English";
        pieces = keyPieces;
    }

    // Placeholders and values that do not fit are a programming error of the
    // caller; the placeholder stays in the text so that it shows.
    bool misfit = !keyKinds || keyKinds->size() != values.size()
        || (!keyKinds->empty() && keyKinds->rbegin()->first != qsizetype(values.size()) - 1);
    // Numbers follow the locale of the requested language, not that of the system.
    const QLocale locale = appLanguageLocale(language);
    // Values are appended after parsing, so a percent sign inside a value is never taken for a
    // placeholder.
    QString out;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Kind::literal) {
            out += piece.literal;
            continue;
        }
        // The index is tested first, since matches() reads the value at that place.
        if (piece.index >= qsizetype(values.size()) || !matches(piece.kind, values[piece.index])) {
            misfit = true;
            out += piece.literal;
            continue;
        }
        const LocalizedArgument& value = values[piece.index];
        if (piece.kind == Piece::Kind::text)
            out += std::get<QString>(value);
        else
            out += locale.toString(std::get<long long>(value));
    }
    // Logged once per text, however many placeholders are off. A surplus value is reported too:
    // one value for a key without placeholders fails the size comparison made before the loop.
    if (misfit) {
        qCCritical(log::storage).noquote()
            << "text" << english << "was given" << values.size() << "values that do not fit its placeholders";
    }
    return out;
}

// "de_DE.UTF-8@euro" -> language "de", script "", region "DE".
struct LanguageTag {
    QString language;
    QString script;
    QString region;
};

LanguageTag parseTag(QString tag)
{
    // Cuts off the character set and the modifier, whichever of them are present.
    for (const QChar stop : { u'.', u'@' }) {
        const qsizetype at = tag.indexOf(stop);
        if (at >= 0)
            tag.truncate(at);
    }
    tag.replace(u'_', u'-');
    const QStringList parts = tag.split(u'-', Qt::SkipEmptyParts);
    LanguageTag parsed;
    if (parts.isEmpty())
        return parsed;
    // Language and script are lowered and the region raised because matchTag() compares them with
    // "zh", "hant" and "TW".
    parsed.language = parts.first().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // A script counts only before the region. "zh_Hant_HK" gives script "hant" and region
        // "HK"; parts that fit neither slot are skipped.
        if (part.size() == 4 && parsed.script.isEmpty() && parsed.region.isEmpty())
            parsed.script = part.toLower();
        else if ((part.size() == 2 || part.size() == 3) && parsed.region.isEmpty())
            parsed.region = part.toUpper();
    }
    return parsed;
}

std::optional<AppLanguage> matchTag(const QString& tag)
{
    if (const auto exact = appLanguageFromCode(tag))
        return exact;
    const LanguageTag parsed = parseTag(tag);
    if (parsed.language.isEmpty())
        return std::nullopt;
    // The region decides only when no script is given: "zh-TW" is refused, while "zh-Hans-TW" and
    // plain "zh" give Simplified Chinese.
    if (parsed.language == u"zh") {
        // Only Simplified Chinese is offered; Traditional Chinese readers are
        // better served by their next preference.
        const bool traditional = parsed.script == u"hant"
            || (parsed.script.isEmpty()
                && (parsed.region == u"TW" || parsed.region == u"HK" || parsed.region == u"MO"));
        if (traditional)
            return std::nullopt;
        return AppLanguage::chineseSimplified;
    }
    // Script and region play no part for the other languages, so "de-AT" and "de-DE" get the same
    // answer.
    for (const AppLanguage language : allAppLanguages()) {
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
    return string(english, {}, language);
}

QString string(const char* english, std::initializer_list<LocalizedArgument> arguments, AppLanguage language)
{
    const QString translation = TranslationTables::shared().lookup(language, english);
    // The key is checked as well as the translation: a translation that lost its placeholder has
    // no percent sign, yet must reach substitute() to be compared with the key. Even without
    // arguments, "%%" has to become "%".
    if (arguments.size() == 0 && !translation.contains(u'%') && !QByteArrayView(english).contains('%'))
        return translation;
    return substitute(english, translation, arguments, language);
}

AppLanguage currentLanguage()
{
    if (isTestHost())
        return AppLanguage::english;
    // The source is copied under the lock and called outside it, so it may take its time or
    // install another source without blocking on this mutex.
    std::function<std::optional<QString>()> source;
    {
        std::lock_guard guard(sourceLock);
        source = interfaceLanguageSource;
    }
    if (source) {
        // With nothing stored, or a code that is not recognized, the system's preferences decide.
        if (const std::optional<QString> stored = source()) {
            if (const auto language = appLanguageFromCode(*stored))
                return *language;
        }
    }
    return negotiatedLanguage(systemPreferredLanguages());
}

AppLanguage negotiatedLanguage(const QStringList& preferredLanguages)
{
    // The order is the user's ranking and the first match wins; a leading "zh-TW" is passed over
    // and the next tag is tried.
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
    // An empty function removes the source, and currentLanguage() then goes straight to the
    // system's list.
    std::lock_guard guard(sourceLock);
    interfaceLanguageSource = std::move(source);
}
} // namespace mivato::Localized
