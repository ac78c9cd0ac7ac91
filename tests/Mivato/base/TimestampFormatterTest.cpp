/*
 * Checks when a timestamp is shown as a time alone and when the day goes before it. Zone and clock
 * are handed in, so the result does not depend on the machine, and several moments lie where the
 * day in UTC differs from the local one.
 */
#include "base/TimestampFormatter.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
// The month is December, when Berlin is one hour ahead of UTC: 08:05 here reads 09:05 there.
QDateTime utc(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone::utc());
}

TimestampFormatter berlinAt(const QDateTime& now)
{
    return TimestampFormatter(QTimeZone("Europe/Berlin"), [now] { return now; });
}
} // namespace

TEST(TimestampFormatter, ShowsOnlyTheTimeForTodayAndTheDayBeforeItOtherwise)
{
    const TimestampFormatter formatter = berlinAt(utc(18, 10, 0));
    // The clock stands at 11:00 on the 18th in Berlin. The English times have a narrow no-break
    // space before PM, not a plain one.
    const struct {
        QDateTime date;
        AppLanguage language;
        const char* expected;
    } cases[] = {
        { utc(18, 8, 5), AppLanguage::german, "09:05" },
        { utc(17, 8, 5), AppLanguage::german, "17. Dez., 09:05" },
        { utc(18, 13, 7), AppLanguage::english, "2:07\u202fPM" },
        { utc(17, 13, 7), AppLanguage::english, "Dec 17, 2:07\u202fPM" },
        // Half past midnight in Berlin is already today there, though still yesterday in UTC.
        { utc(17, 23, 30), AppLanguage::german, "00:30" },
        { utc(17, 22, 59), AppLanguage::german, "17. Dez., 23:59" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatter.format(c.date, c.language), QString::fromUtf8(c.expected))
            << c.date.toString(Qt::ISODate).toStdString();
}

TEST(TimestampFormatter, TodayFollowsTheInjectedZoneAndClock)
{
    // In New York the clock says 22:00 on the 17th, so both moments share that day. In Berlin they
    // are 04:00 and 05:30 on the 18th. The tested moment lies after the clock's: the day decides,
    // not the order.
    const QDateTime lateEvening = utc(18, 4, 30); // 23:30 on the 17th in New York
    const TimestampFormatter newYork(QTimeZone("America/New_York"), [] { return utc(18, 3, 0); });
    EXPECT_TRUE(newYork.isToday(lateEvening));
    EXPECT_EQ(newYork.format(lateEvening, AppLanguage::english), QString::fromUtf8("11:30\u202fPM"));
    const TimestampFormatter berlin = berlinAt(utc(18, 3, 0));
    EXPECT_TRUE(berlin.isToday(lateEvening));
    EXPECT_FALSE(berlin.isToday(utc(17, 22, 59)));
}
