/*
 * Covers the path from a retention setting to pruned histories. The first tests check the
 * settings' stored names and the cut-off dates computed from them in local time; the later ones
 * run a pruning pass over fake stores and then over a real history file. The calendar test sets
 * the time zone of the whole process and puts it back when it ends. The pass tests wait for each
 * pass through test::run before looking at its effects.
 */
#include "settings/HistoryRetention.h"
#include "history/HistoryPruningPass.h"
#include "history/TranscriptHistory.h"
#include "support/AwaitTask.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <stdexcept>
#include <time.h>

using namespace mivato;

namespace {
// Local time in a fixed zone for the duration of one test.
class FixedTimeZone {
public:
    // The old value is read before TZ is overwritten. A separate flag is kept because qgetenv
    // alone does not clearly tell an unset variable from an empty one.
    explicit FixedTimeZone(const char* zone)
        : saved_(qgetenv("TZ"))
        , had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~FixedTimeZone()
    {
        // Restores the environment exactly, removing TZ if it was not set before; tzset then makes
        // the C library read it again.
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    QByteArray saved_;
    bool had_;
};

// The result depends on the zone in force at the time of the call, so a FixedTimeZone has to exist
// before the first call.
QDateTime local(int y, int m, int d, int h, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

// Stands in for a store: it records each cut-off it is given, then returns a fixed count or
// throws.
class CountingPruner : public HistoryPruning {
public:
    explicit CountingPruner(qsizetype result, bool fails = false)
        : result_(result)
        , fails_(fails)
    {
    }
    qsizetype prune(const QDateTime& cutOff) override
    {
        // Recorded before the throw, so a failing pruner still shows that it was called.
        seen.push_back(cutOff);
        if (fails_)
            throw std::runtime_error("cannot read history.jsonl");
        return result_;
    }
    std::vector<QDateTime> seen;

private:
    qsizetype result_;
    bool fails_;
};
} // namespace

TEST(HistoryRetention, RawValuesAreExact)
{
    QStringList raws;
    // Each name must convert back to its own value, and the collected list also fixes the order of
    // the settings.
    for (HistoryRetention r : allHistoryRetentions) {
        raws << rawValue(r);
        EXPECT_EQ(historyRetentionFromRawValue(rawValue(r)), r);
    }
    EXPECT_EQ(raws, QStringList({ "forever", "day", "week", "twoWeeks", "month", "sixMonths", "year" }));
    // Matching is exact: a different case or a leading space gives no value.
    EXPECT_FALSE(historyRetentionFromRawValue("Week"));
    EXPECT_FALSE(historyRetentionFromRawValue(" day"));
    EXPECT_EQ(title(HistoryRetention::twoWeeks), "2 weeks");
    EXPECT_EQ(title(HistoryRetention::forever), "Forever");
}

TEST(HistoryRetention, CutOffsFollowTheLocalCalendar)
{
    FixedTimeZone zone("Europe/Berlin");
    struct Case {
        HistoryRetention retention;
        QDateTime now;
        QDateTime expected;
    };
    // A month back from a day the target month lacks lands on its last day: 31 March gives 28
    // February in 2023 and 29 February in 2024. The time of day is kept.
    const Case cases[] = {
        { HistoryRetention::week, local(2024, 5, 15, 15), local(2024, 5, 8, 15) },
        { HistoryRetention::twoWeeks, local(2024, 5, 15, 15), local(2024, 5, 1, 15) },
        { HistoryRetention::month, local(2023, 3, 31, 15), local(2023, 2, 28, 15) },
        { HistoryRetention::month, local(2024, 3, 31, 15), local(2024, 2, 29, 15) },
        { HistoryRetention::sixMonths, local(2024, 8, 31, 9), local(2024, 2, 29, 9) },
        { HistoryRetention::year, local(2024, 2, 29, 9), local(2023, 2, 28, 9) },
        // Summer time began at 02:00 on 31 March 2024: a day back is 23 hours.
        { HistoryRetention::day, local(2024, 3, 31, 15), local(2024, 3, 30, 15) },
        // And ended at 03:00 on 27 October 2024: a day back is 25 hours.
        { HistoryRetention::day, local(2024, 10, 27, 15), local(2024, 10, 26, 15) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutOff(c.retention, c.now), c.expected) << rawValue(c.retention).toStdString();

    const QDateTime now = local(2024, 3, 31, 15);
    // 15:00 on 31 March is 13:00 UTC and 15:00 on 30 March is 14:00 UTC, hence 23 hours between
    // them.
    EXPECT_EQ(cutOff(HistoryRetention::day, now)->secsTo(now), 23 * 3600);
    // A time given in UTC is still moved back by the local calendar. Counting the day in UTC would
    // give 14:00 local time on 30 March instead of 15:00.
    EXPECT_EQ(
        cutOff(HistoryRetention::day, now.toUTC())->toMSecsSinceEpoch(), local(2024, 3, 30, 15).toMSecsSinceEpoch());
    EXPECT_FALSE(cutOff(HistoryRetention::forever, now));
}

TEST(HistoryPruningPass, PrunesEveryStoreInOrderAndLogsOnlyWhatHappened)
{
    auto first = std::make_shared<CountingPruner>(3);
    auto failing = std::make_shared<CountingPruner>(0, true);
    auto nothing = std::make_shared<CountingPruner>(0);
    const QDateTime now = QDateTime(QDate(2024, 5, 15), QTime(15, 0), Qt::UTC);

    test::LogCapture log;
    // With no limit there is no cut-off, so the pass calls no store and logs nothing.
    test::run(HistoryPruningPass::start(HistoryRetention::forever, { first, failing, nothing }, now));
    EXPECT_TRUE(first->seen.empty());
    EXPECT_TRUE(log.messages("environment").isEmpty());

    // The failing store sits in the middle, so the last one's recorded cut-off proves that an
    // exception does not end the pass.
    test::run(HistoryPruningPass::start(HistoryRetention::week, { first, failing, nothing }, now));
    const QDateTime expected = now.addDays(-7);
    for (const auto& pruner : { first, failing, nothing })
        EXPECT_EQ(pruner->seen, std::vector<QDateTime> { expected });
    // Three stores give two messages, because a store that removed nothing is not logged.
    EXPECT_EQ(log.messages("environment"),
        QStringList({ "history pruned: 3 records older than the retention limit",
            "history pruning failed: cannot read history.jsonl" }));
}

TEST(HistoryPruningPass, PrunesARealHistoryInTheBackground)
{
    test::TempHome home;
    auto history = std::make_shared<TranscriptHistory>(home.dataFolder() + "/history.jsonl");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TranscriptRecord old;
    // Three days and one hour lie well on either side of a one-day limit, even where a clock
    // change makes that day 23 or 25 hours long.
    old.date = now.addDays(-3);
    TranscriptRecord recent;
    recent.date = now.addSecs(-3600);
    history->append(old);
    history->append(recent);
    // The file is read back right after this, so the pass must have finished by the time run
    // returns.
    test::run(HistoryPruningPass::start(HistoryRetention::day, { history }, now));
    EXPECT_EQ(history->load(), std::vector<TranscriptRecord> { recent });
}
