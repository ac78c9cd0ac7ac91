/*
 * Answers language queries with fixed results: the tables are empty, lookups find nothing, and a
 * display name is the English name the caller passed in.
 */
#include "speech/ASRLanguageCatalogue.h"

namespace mivato::ASRLanguageCatalogue {
const QList<Entry>& whisperTable()
{
    // A function-local static, so the returned reference stays valid after the call; the other
    // tables here do the same.
    static const QList<Entry> table;
    return table;
}

const QStringList& whisperCodes()
{
    static const QStringList codes;
    return codes;
}

const QStringList& parakeetCodes()
{
    static const QStringList codes;
    return codes;
}

const QString& defaultTranslationTarget()
{
    static const QString code = QStringLiteral("en");
    return code;
}

std::optional<Entry> entry(const QString&)
{
    return std::nullopt;
}

QList<Entry> entries(const QList<ASRLanguage>&)
{
    return {};
}

QString displayName(const QString&, const QString& englishName)
{
    return englishName;
}

QString displayName(const QString&, const QString& englishName, AppLanguage)
{
    return englishName;
}

std::optional<QString> nativeName(const QString&)
{
    return std::nullopt;
}
} // namespace mivato::ASRLanguageCatalogue
