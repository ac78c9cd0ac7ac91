/*
 * Gives each retention period its stored text, its translated name and the moment before which
 * entries are too old. Stored texts are language-independent; the cut-off is worked out by
 * calendar steps, not by fixed numbers of hours.
 */
#include "settings/HistoryRetention.h"

#include "base/Localized.h"
#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(HistoryRetention retention)
{
    switch (retention) {
    // Handled by the return after the switch, which also gives any value outside the enumeration a
    // defined result.
    case HistoryRetention::forever:
        break;
    case HistoryRetention::day:
        return QStringLiteral("day");
    case HistoryRetention::week:
        return QStringLiteral("week");
    case HistoryRetention::twoWeeks:
        return QStringLiteral("twoWeeks");
    case HistoryRetention::month:
        return QStringLiteral("month");
    case HistoryRetention::sixMonths:
        return QStringLiteral("sixMonths");
    case HistoryRetention::year:
        return QStringLiteral("year");
    }
    return QStringLiteral("forever");
}

std::optional<HistoryRetention> historyRetentionFromRawValue(const QString& raw)
{
    return caseWithRawValue(allHistoryRetentions, raw);
}

QString title(HistoryRetention retention)
{
    switch (retention) {
    case HistoryRetention::forever:
        break;
    case HistoryRetention::day:
        return Localized::string("1 day");
    case HistoryRetention::week:
        return Localized::string("1 week");
    case HistoryRetention::twoWeeks:
        return Localized::string("2 weeks");
    case HistoryRetention::month:
        return Localized::string("1 month");
    case HistoryRetention::sixMonths:
        return Localized::string("6 months");
    case HistoryRetention::year:
        return Localized::string("1 year");
    }
    return Localized::string("Forever");
}

std::optional<QDateTime> cutOff(HistoryRetention retention, const QDateTime& now)
{
    // The conversion comes before the subtraction because Qt's date steps work in the time zone of
    // the value they are called on. Stepping in UTC would shift the local clock time whenever the
    // offset changed in between.
    const QDateTime local = now.toLocalTime();
    QDateTime result;
    switch (retention) {
    case HistoryRetention::forever:
        return std::nullopt;
    case HistoryRetention::day:
        result = local.addDays(-1);
        break;
    case HistoryRetention::week:
        result = local.addDays(-7);
        break;
    case HistoryRetention::twoWeeks:
        result = local.addDays(-14);
        break;
    case HistoryRetention::month:
        // Months differ in length: 31 March 2025 gives 28 February 2025, and 31 May gives 30
        // April.
        result = local.addMonths(-1);
        break;
    case HistoryRetention::sixMonths:
        result = local.addMonths(-6);
        break;
    case HistoryRetention::year:
        // From 29 February 2024 this lands on 28 February 2023.
        result = local.addYears(-1);
        break;
    }
    // An invalid `now` stays invalid through the steps above. It then yields none, the same answer
    // as forever, so callers never compare against an invalid date.
    if (!result.isValid())
        return std::nullopt;
    return result;
}
} // namespace mivato
