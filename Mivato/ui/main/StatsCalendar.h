#pragma once
// The calendar the usage statistics count days and weeks in: Qt's Gregorian
// calendar in one time zone, with the week starting on a given weekday. The
// app passes the system's zone and locale; tests pass fixed ones.
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace mivato {
struct StatsCalendar {
    QTimeZone zone;
    Qt::DayOfWeek firstWeekday = Qt::Monday;

    // The system's zone and the system locale's first weekday.
    static StatsCalendar system();

    // The calendar day `moment` falls on in the zone.
    QDate dayOf(const QDateTime& moment) const;
    // The first moment of `day` in the zone (after a gap when the clocks jump at midnight).
    QDateTime startOfDay(const QDate& day) const;
    // The first day of the week that holds `day`.
    QDate weekStart(const QDate& day) const;
};
} // namespace mivato
