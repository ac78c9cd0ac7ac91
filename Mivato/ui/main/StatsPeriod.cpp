/*
 * Names the dashboard's periods and turns each into a span of time. The span is worked out in
 * calendar days first and only then converted to moments, so weeks and months follow the zone's
 * clock changes. A result of none means either no bounds, for all time, or a day whose start could
 * not be determined.
 */
#include "ui/main/StatsPeriod.h"

#include "base/Localized.h"
#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(StatsPeriod period)
{
    switch (period) {
    case StatsPeriod::today:
        return QStringLiteral("today");
    // Leaves the switch for the shared return below, which also answers for a value outside the
    // enumerators.
    case StatsPeriod::thisWeek:
        break;
    case StatsPeriod::lastWeek:
        return QStringLiteral("lastWeek");
    case StatsPeriod::thisMonth:
        return QStringLiteral("thisMonth");
    case StatsPeriod::lastMonth:
        return QStringLiteral("lastMonth");
    case StatsPeriod::allTime:
        return QStringLiteral("allTime");
    }
    return QStringLiteral("thisWeek");
}

std::optional<StatsPeriod> statsPeriodFromRawValue(const QString& raw)
{
    return caseWithRawValue(allStatsPeriods, raw);
}

QString title(StatsPeriod period)
{
    switch (period) {
    case StatsPeriod::today:
        return Localized::string("Today");
    case StatsPeriod::thisWeek:
        break;
    case StatsPeriod::lastWeek:
        return Localized::string("Last week");
    case StatsPeriod::thisMonth:
        return Localized::string("This month");
    case StatsPeriod::lastMonth:
        return Localized::string("Last month");
    case StatsPeriod::allTime:
        return Localized::string("All time");
    }
    return Localized::string("This week");
}

std::optional<StatsInterval> interval(StatsPeriod period, const QDateTime& now, const StatsCalendar& calendar)
{
    const QDate today = calendar.dayOf(now);
    // Takes the day after the last one, because the interval excludes its end.
    const auto days = [&](const QDate& first, const QDate& afterLast) -> std::optional<StatsInterval> {
        const StatsInterval result { calendar.startOfDay(first), calendar.startOfDay(afterLast) };
        if (!result.start.isValid() || !result.end.isValid())
            return std::nullopt;
        return result;
    };
    switch (period) {
    case StatsPeriod::today: {
        const QDateTime start = calendar.startOfDay(today);
        if (!start.isValid())
            return std::nullopt;
        // On a 23-hour day this ends at 01:00 the next day, on a 25-hour day at 23:00 the same
        // day.
        return StatsInterval { start, start.addSecs(86'400) };
    }
    case StatsPeriod::thisWeek: {
        // Seven calendar days, which last an hour more or less than 168 hours when the clocks
        // change by an hour.
        const QDate first = calendar.weekStart(today);
        return days(first, first.addDays(7));
    }
    case StatsPeriod::lastWeek: {
        // The same weekday a week back lies in the week before this one.
        const QDate first = calendar.weekStart(today).addDays(-7);
        return days(first, first.addDays(7));
    }
    case StatsPeriod::thisMonth: {
        const QDate first(today.year(), today.month(), 1);
        return days(first, first.addMonths(1));
    }
    case StatsPeriod::lastMonth: {
        // In January this steps into the previous year: from 10 January 2025 the span is 1
        // December 2024 up to 1 January 2025.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return days(first, first.addMonths(1));
    }
    case StatsPeriod::allTime:
        break;
    }
    return std::nullopt;
}
} // namespace mivato
