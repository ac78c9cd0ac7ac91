/*
 * Feeds hand-made samples and fixed moments through UsageStats and compares the totals, the
 * average rate and the charted days with worked values. No test reads the system clock: each
 * passes its own "now" together with a calendar, which brings the time zone and the first weekday.
 * The totals and the charted days are checked separately, because a sample can count in the first
 * and have no day in the second. The helpers at the top build the moments and samples, and the
 * tables name their row through a trace so that a failing case can be found.
 */
#include "ui/main/UsageStats.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
// The two calendars differ in zone and in first weekday, so one date gives different weeks: for
// Friday 18 December 2026 the week starts on the 14th here and on the 13th in the New York
// calendar.
const StatsCalendar berlinMonday { QTimeZone("Europe/Berlin"), Qt::Monday };
const StatsCalendar newYorkSunday { QTimeZone("America/New_York"), Qt::Sunday };

// Noon is the default because it lies well away from midnight and from the clock changes at night,
// so moving by whole days or by a few hours lands on the date the test means.
QDateTime at(const StatsCalendar& calendar, QDate day, QTime time = QTime(12, 0))
{
    return QDateTime(day, time, calendar.zone);
}

// Leaving out the duration means that none is known, which is a different input from a duration of
// 0; the averaging test uses both.
UsageSample sample(const QDateTime& date, qint64 words = 1, std::optional<double> duration = std::nullopt)
{
    return { date, words, duration };
}

std::string describe(const StatsCalendar& calendar, StatsPeriod period)
{
    return (QString::fromUtf8(calendar.zone.id()) + u' ' + rawValue(period)).toStdString();
}
} // namespace

TEST(UsageStats, AnEmptyHistoryListsThePeriodsDaysWithZeros)
{
    // Friday 18 December 2026.
    const struct {
        // A reference is enough here, as the calendars live for the whole run and so outlast the
        // table.
        const StatsCalendar& calendar;
        StatsPeriod period;
        // The current periods are charted up to today and not to their end, so this week has 5
        // days on a Friday that starts from Monday. All time has 0, since without samples there is
        // no first day to start from.
        std::size_t days;
        QDate first;
    } cases[] = {
        { berlinMonday, StatsPeriod::today, 1, QDate(2026, 12, 18) },
        { berlinMonday, StatsPeriod::thisWeek, 5, QDate(2026, 12, 14) },
        { berlinMonday, StatsPeriod::lastWeek, 7, QDate(2026, 12, 7) },
        { berlinMonday, StatsPeriod::thisMonth, 18, QDate(2026, 12, 1) },
        { berlinMonday, StatsPeriod::lastMonth, 30, QDate(2026, 11, 1) },
        { berlinMonday, StatsPeriod::allTime, 0, QDate() },
        { newYorkSunday, StatsPeriod::today, 1, QDate(2026, 12, 18) },
        { newYorkSunday, StatsPeriod::thisWeek, 6, QDate(2026, 12, 13) },
        { newYorkSunday, StatsPeriod::lastWeek, 7, QDate(2026, 12, 6) },
        { newYorkSunday, StatsPeriod::lastMonth, 30, QDate(2026, 11, 1) },
        { newYorkSunday, StatsPeriod::allTime, 0, QDate() },
    };
    for (const auto& c : cases) {
        const UsageStats stats
            = UsageStats::make(std::vector<UsageSample> {}, c.period, at(c.calendar, QDate(2026, 12, 18)), c.calendar);
        SCOPED_TRACE(describe(c.calendar, c.period));
        EXPECT_EQ(stats.sessions, 0);
        EXPECT_EQ(stats.words, 0);
        EXPECT_FALSE(stats.averageWordsPerMinute);
        // This has to stop the test on a mismatch, because the lines below index the list and read
        // its front.
        ASSERT_EQ(stats.days.size(), c.days);
        // With no days there is no front element to read, and the row's first date is null.
        if (c.days == 0)
            continue;
        EXPECT_EQ(stats.days.front().day, c.calendar.startOfDay(c.first));
        for (std::size_t i = 0; i < stats.days.size(); ++i) {
            // The expected day is stepped as a calendar date and then turned into its start, so a
            // day of 23 or 25 hours would not shift the ones after it.
            EXPECT_EQ(stats.days[i].day, c.calendar.startOfDay(c.first.addDays(qint64(i))));
            EXPECT_EQ(stats.days[i].words, 0);
            EXPECT_EQ(stats.days[i].sessions, 0);
        }
    }
}

TEST(UsageStats, CalendarEdgesGiveTheirNumberOfDays)
{
    // Today is given per row here, since the edge lies in the date: from 31 March the month before
    // has 28 days in 2026 and 29 in the leap year 2028, and from 15 January it falls in the year
    // before.
    const struct {
        const StatsCalendar& calendar;
        StatsPeriod period;
        QDate today;
        std::size_t days;
    } cases[] = {
        // The days the clocks change: Today stays one day although it is 86,400 s long.
        { berlinMonday, StatsPeriod::today, QDate(2026, 3, 29), 1 },
        { berlinMonday, StatsPeriod::today, QDate(2026, 10, 25), 1 },
        { newYorkSunday, StatsPeriod::today, QDate(2026, 3, 8), 1 },
        { newYorkSunday, StatsPeriod::today, QDate(2026, 11, 1), 1 },
        // The first day of a week.
        { berlinMonday, StatsPeriod::thisWeek, QDate(2026, 12, 14), 1 },
        { newYorkSunday, StatsPeriod::thisWeek, QDate(2026, 12, 13), 1 },
        // The last day of a month, and the months before.
        { berlinMonday, StatsPeriod::thisMonth, QDate(2026, 2, 28), 28 },
        { newYorkSunday, StatsPeriod::thisMonth, QDate(2026, 12, 31), 31 },
        { berlinMonday, StatsPeriod::lastMonth, QDate(2026, 3, 31), 28 },
        { newYorkSunday, StatsPeriod::lastMonth, QDate(2028, 3, 31), 29 },
        { berlinMonday, StatsPeriod::lastMonth, QDate(2026, 1, 15), 31 },
        { newYorkSunday, StatsPeriod::lastMonth, QDate(2026, 5, 31), 30 },
        // A week across the clock change still has seven days.
        { berlinMonday, StatsPeriod::lastWeek, QDate(2026, 4, 1), 7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.calendar, c.period) + ' ' + c.today.toString(Qt::ISODate).toStdString());
        const UsageStats stats
            = UsageStats::make(std::vector<UsageSample> {}, c.period, at(c.calendar, c.today), c.calendar);
        EXPECT_EQ(stats.days.size(), c.days);
    }
    // Berlin skips an hour on this date, so it has 23 hours. Counting 86,400 s from its midnight
    // therefore ends at 01:00 on the 30th, not at 00:00.
    const QDateTime springDay = at(berlinMonday, QDate(2026, 3, 29));
    const auto today = interval(StatsPeriod::today, springDay, berlinMonday);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->start, QDateTime(QDate(2026, 3, 29), QTime(0, 0), berlinMonday.zone));
    EXPECT_EQ(today->start.secsTo(today->end), 86'400);
    EXPECT_EQ(today->end, QDateTime(QDate(2026, 3, 30), QTime(1, 0), berlinMonday.zone));
}

TEST(UsageStats, AnIntervalHoldsItsStartAndNotItsEnd)
{
    for (const StatsCalendar& calendar : { berlinMonday, newYorkSunday }) {
        const QDateTime now = at(calendar, QDate(2026, 12, 18));
        // For last week, now lies after the span, so the samples are placed from the span's own
        // edges and not from now.
        for (StatsPeriod period : { StatsPeriod::today, StatsPeriod::lastWeek, StatsPeriod::thisMonth }) {
            SCOPED_TRACE(describe(calendar, period));
            const auto span = interval(period, now, calendar);
            ASSERT_TRUE(span);
            // The word counts 3, 5 and 7 tell which samples got in: 10 can only be 3 + 7, the
            // start and the last second, while the 5 at the end is left out.
            const UsageStats stats = UsageStats::make(std::vector<UsageSample> { sample(span->start, 3),
                                                          sample(span->end, 5), sample(span->end.addSecs(-1), 7) },
                period, now, calendar);
            EXPECT_EQ(stats.sessions, 2);
            EXPECT_EQ(stats.words, 10);
            // Records have their own check beside the samples, and it must treat the end in the
            // same way.
            TranscriptRecord atEnd;
            atEnd.date = span->end;
            EXPECT_FALSE(UsageStats::isInside(atEnd, *span));
        }
    }
    // The interval runs to the next Monday although only the days up to Friday are charted, so a
    // later moment of the week is still inside.
    const auto week = interval(StatsPeriod::thisWeek, at(berlinMonday, QDate(2026, 12, 18)), berlinMonday);
    ASSERT_TRUE(week);
    EXPECT_EQ(week->start, QDateTime(QDate(2026, 12, 14), QTime(0, 0), berlinMonday.zone));
    EXPECT_EQ(week->end, QDateTime(QDate(2026, 12, 21), QTime(0, 0), berlinMonday.zone));
}

TEST(UsageStats, CountsWordsBetweenWhiteSpaceClusters)
{
    // The escapes pin what separates words: the no-break space, the ideographic space and the line
    // separator do, the zero-width space does not. An emoji with its skin tone stays one word.
    const struct {
        const char16_t* text;
        qint64 words;
    } cases[] = {
        { u"", 0 },
        { u"   ", 0 },
        { u"\r\n\t \n", 0 },
        { u"two  words", 2 },
        { u"two\r\nlines", 2 },
        { u"no\u00A0break", 2 },
        { u"\u65E5\u672C\u3000\u8A9E", 2 },
        { u"zero\u200Bwidth", 1 },
        { u"  leading and trailing  ", 3 },
        { u"caf\u00E9 cr\u00E8me\u2028br\u00FBl\u00E9e", 3 },
        // A combining mark on a space makes a cluster that starts with a separator.
        { u"a \u0301b", 2 },
        { u"\U0001F600 \U0001F44D\U0001F3FD", 2 },
    };
    // No length is passed, so each text is read up to its terminating zero.
    for (const auto& c : cases)
        EXPECT_EQ(UsageStats::wordCount(QString::fromUtf16(c.text)), c.words)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(UsageStats, AveragesOnlyOverPositiveDurations)
{
    const QDateTime now = at(berlinMonday, QDate(2026, 12, 18));
    // Two samples have a usable duration: 150 words in 120 s make 75 a minute. The 30 and 40 words
    // of the others count in the total of 220 but must not raise the rate.
    const UsageStats rated = UsageStats::make(
        std::vector<UsageSample> { sample(now, 100, 60), sample(now, 50, 60), sample(now, 30), sample(now, 40, 0) },
        StatsPeriod::today, now, berlinMonday);
    EXPECT_EQ(rated.sessions, 4);
    EXPECT_EQ(rated.words, 220);
    ASSERT_TRUE(rated.averageWordsPerMinute);
    EXPECT_DOUBLE_EQ(*rated.averageWordsPerMinute, 75.0);

    // Missing, zero and negative durations leave nothing to divide by, so the average is absent
    // and not 0, while all 75 words still count.
    const UsageStats unrated
        = UsageStats::make(std::vector<UsageSample> { sample(now, 30), sample(now, 40, 0), sample(now, 5, -3) },
            StatsPeriod::today, now, berlinMonday);
    EXPECT_EQ(unrated.sessions, 3);
    EXPECT_EQ(unrated.words, 75);
    EXPECT_FALSE(unrated.averageWordsPerMinute);

    // One word in 30 s gives 2 a minute. The words are counted from the record's text, and no
    // period is involved.
    TranscriptRecord record;
    record.text = QStringLiteral("one");
    record.duration = 30;
    EXPECT_EQ(UsageStats::averageWordsPerMinuteOf(std::vector<TranscriptRecord> { record }), 2.0);
}

TEST(UsageStats, AllTimeChartsAtMostTheLastThirtyDays)
{
    const QDateTime now = at(newYorkSunday, QDate(2026, 12, 18));
    const UsageStats recent = UsageStats::make(std::vector<UsageSample> { sample(now.addDays(-3), 4), sample(now, 2) },
        StatsPeriod::allTime, now, newYorkSunday);
    // The samples lie on the 15th and the 18th, and the two days between them get entries as well.
    ASSERT_EQ(recent.days.size(), 4u);
    EXPECT_EQ(recent.days.front().words, 4);
    EXPECT_EQ(recent.days.back().words, 2);
    EXPECT_EQ(recent.days.back().day, newYorkSunday.startOfDay(QDate(2026, 12, 18)));

    // One sample a day, going back from 18 December, so 100 days hold 200 words in total.
    std::vector<UsageSample> hundredDays;
    for (int back = 0; back < 100; ++back)
        hundredDays.push_back(sample(now.addDays(-back), 2));
    const UsageStats all = UsageStats::make(hundredDays, StatsPeriod::allTime, now, newYorkSunday);
    EXPECT_EQ(all.sessions, 100);
    EXPECT_EQ(all.words, 200);
    // The limit cuts the chart and not the totals. Thirty days that end on 18 December begin on 19
    // November, 29 days earlier.
    ASSERT_EQ(all.days.size(), 30u);
    EXPECT_EQ(all.days.front().day, newYorkSunday.startOfDay(QDate(2026, 11, 19)));
    for (const UsageDay& day : all.days)
        EXPECT_EQ(day.words, 2);
}

TEST(UsageStats, LaterMomentsOfThisWeekCountWithoutDaysOfTheirOwn)
{
    const QDateTime now = at(berlinMonday, QDate(2026, 12, 18), QTime(9, 0)); // Friday
    // The first sample falls at noon the same day, the second on Saturday, which is after now but
    // before the week's end on Monday.
    const UsageStats stats
        = UsageStats::make(std::vector<UsageSample> { sample(now.addSecs(3 * 3600), 3), sample(now.addDays(1), 5) },
            StatsPeriod::thisWeek, now, berlinMonday);
    EXPECT_EQ(stats.sessions, 2);
    EXPECT_EQ(stats.words, 8);
    ASSERT_EQ(stats.days.size(), 5u);
    // Friday shows its own 3 words. Saturday's 5 are in the total of 8 but must not be added to
    // the last charted day.
    EXPECT_EQ(stats.days.back().words, 3);
}

TEST(StatsPeriod, RawValuesMatchExactly)
{
    // Going there and back for each period catches one whose text is missing from either
    // direction.
    for (StatsPeriod period : allStatsPeriods)
        EXPECT_EQ(statsPeriodFromRawValue(rawValue(period)), period);
    EXPECT_EQ(rawValue(StatsPeriod::lastMonth), QStringLiteral("lastMonth"));
    // The lookup is case-sensitive, and a text that matches no period gives none instead of a
    // default.
    EXPECT_FALSE(statsPeriodFromRawValue(QStringLiteral("ThisWeek")));
    EXPECT_FALSE(statsPeriodFromRawValue(QStringLiteral("")));
}
