/*
 * Converts between moments and calendar days in one zone, and finds where a week begins.
 */
#include "ui/main/StatsCalendar.h"

#include <QLocale>

namespace mivato {
StatsCalendar StatsCalendar::system()
{
    return { QTimeZone::systemTimeZone(), QLocale::system().firstDayOfWeek() };
}

QDate StatsCalendar::dayOf(const QDateTime& moment) const
{
    return moment.toTimeZone(zone).date();
}

QDateTime StatsCalendar::startOfDay(const QDate& day) const
{
    return day.startOfDay(zone);
}

QDate StatsCalendar::weekStart(const QDate& day) const
{
    // Monday first, Wednesday: (3 - 1 + 7) % 7 = 2 days back. Sunday first, Monday: (1 - 7 + 7) %
    // 7 = 1; adding 7 avoids a negative remainder.
    return day.addDays(-((day.dayOfWeek() - int(firstWeekday) + 7) % 7));
}
} // namespace mivato
