#pragma once
// The span the home dashboard sums up, stored under "statsPeriod" as its raw
// value. A missing or unknown stored value reads as This week.
#include "ui/main/StatsCalendar.h"
#include "ui/main/StatsInterval.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class StatsPeriod { today, thisWeek, lastWeek, thisMonth, lastMonth, allTime };

// In the order of the period menu.
inline constexpr std::array<StatsPeriod, 6> allStatsPeriods {
    StatsPeriod::today,
    StatsPeriod::thisWeek,
    StatsPeriod::lastWeek,
    StatsPeriod::thisMonth,
    StatsPeriod::lastMonth,
    StatsPeriod::allTime,
};

QString rawValue(StatsPeriod period);
// Exact, case-sensitive match of one of the six raw values.
std::optional<StatsPeriod> statsPeriodFromRawValue(const QString& raw);
// The menu title in the current interface language.
QString title(StatsPeriod period);

// The moments the period covers around `now`: Today is the 86,400 seconds
// from the start of today (a fixed length, also on the days the clocks
// change); the weeks and months are the calendar's, the last ones those that
// hold the moment a week or a month before now. None for All time.
std::optional<StatsInterval> interval(StatsPeriod period, const QDateTime& now, const StatsCalendar& calendar);
} // namespace mivato
