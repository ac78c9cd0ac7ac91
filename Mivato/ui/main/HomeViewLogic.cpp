/*
 * Formats the dashboard's figures and picks the captions that match them, with singular wording
 * for exactly one.
 */
#include "ui/main/HomeViewLogic.h"

#include "base/Localized.h"

#include <QLocale>
#include <cmath>

namespace mivato::HomeViewLogic {
QString countText(qint64 count, AppLanguage language)
{
    QLocale locale = appLanguageLocale(language);
    // Clearing the omit flag forces grouping on whatever the locale's default, so 1234 reads
    // "1,234" in US English.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(count);
}

QString speedText(const std::optional<double>& wordsPerMinute, AppLanguage language)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, also gives
    // the dash.
    if (!wordsPerMinute || !(*wordsPerMinute > 0))
        return QStringLiteral("\u2014");
    // Rounded before formatting: 149.5 becomes 150.
    return countText(qint64(std::round(*wordsPerMinute)), language);
}

QString wordsCaption(qint64 words)
{
    return words == 1 ? Localized::string("word dictated") : Localized::string("words dictated");
}

QString sessionsCaption(qint64 sessions)
{
    return sessions == 1 ? Localized::string("time you spoke") : Localized::string("times you spoke");
}

QString speedCaption(const std::optional<double>& wordsPerMinute)
{
    return wordsPerMinute ? Localized::string("words per minute") : Localized::string("not measured yet");
}

QString chartSubtitle(StatsPeriod period)
{
    if (period == StatsPeriod::allTime)
        return Localized::string("Last %lld days", { 30LL });
    return title(period);
}
} // namespace mivato::HomeViewLogic
