#pragma once
// The statistics of one period: how many dictations, how many words, how fast
// on average and the words of each day of the chart. Pure: the caller hands in
// the history, the period, the moment and the calendar.
//
//     const UsageStats stats = UsageStats::make(samples, StatsPeriod::thisWeek, now, StatsCalendar::system());
#include "history/TranscriptRecord.h"
#include "ui/main/StatsCalendar.h"
#include "ui/main/StatsInterval.h"
#include "ui/main/StatsPeriod.h"
#include "ui/main/UsageDay.h"
#include "ui/main/UsageSample.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace mivato {
struct UsageStats {
    qint64 sessions = 0;
    qint64 words = 0;
    std::optional<double> averageWordsPerMinute; // none without a positive duration
    std::vector<UsageDay> days; // oldest first, days without dictation included

    friend bool operator==(const UsageStats&, const UsageStats&) = default;

    // Every part of the statistics for the samples inside the period.
    static UsageStats make(const std::vector<UsageSample>& samples, StatsPeriod period, const QDateTime& now,
        const StatsCalendar& calendar);
    static UsageStats make(const std::vector<TranscriptRecord>& records, StatsPeriod period, const QDateTime& now,
        const StatsCalendar& calendar);

    // Start included, end excluded.
    static bool isInside(const TranscriptRecord& record, const StatsInterval& interval);
    // Words over minutes of the records with a positive duration; none when there are none.
    static std::optional<double> averageWordsPerMinuteOf(const std::vector<UsageSample>& samples);
    static std::optional<double> averageWordsPerMinuteOf(const std::vector<TranscriptRecord>& records);
    // The chart's days for the samples of the period: from the period's first
    // day up to today (or the period's last day); for All time at most the 30
    // days ending today, none without samples.
    static std::vector<UsageDay> compute(const std::vector<UsageSample>& periodSamples, StatsPeriod period,
        const QDateTime& now, const StatsCalendar& calendar);
    // Runs of characters between separators: grapheme clusters whose first
    // scalar is white space (U+00A0 and U+3000 included, U+200B not) or a line break.
    static qint64 wordCount(QStringView text);
};
} // namespace mivato
