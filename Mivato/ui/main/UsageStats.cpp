/*
 * Turns a history into totals, an average speed and a gapless run of chart days. make selects the
 * samples inside the period, sums them and hands the same selection to averageWordsPerMinuteOf and
 * compute. compute asks chartRange for the first and last date, tallies the samples by date and
 * then walks the dates. The overloads for records convert through UsageSample::of first, which is
 * also where wordCount is called.
 */
#include "ui/main/UsageStats.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <map>
#include <unicode/uchar.h>

namespace mivato {
namespace {
bool separates(char32_t scalar)
{
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029
        || u_hasBinaryProperty(UChar32(scalar), UCHAR_WHITE_SPACE);
}

// A surrogate pair is joined into one code point; a lone surrogate comes back as its bare code
// unit. The index must lie inside the text.
char32_t firstScalar(QStringView text, qsizetype at)
{
    const QChar first = text[at];
    if (first.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[at + 1]);
    return first.unicode();
}

struct ChartRange {
    QDate first;
    QDate last;
};

// Both dates are included. No range comes back only when the period has no interval and there are
// no samples.
std::optional<ChartRange> chartRange(
    const std::vector<UsageSample>& samples, StatsPeriod period, const QDateTime& now, const StatsCalendar& calendar)
{
    const QDate today = calendar.dayOf(now);
    if (const std::optional<StatsInterval> span = interval(period, now, calendar)) {
        const QDate first = calendar.dayOf(span->start);
        // The interval's end is excluded, so its last day is the one before the end's date.
        QDate periodLast = calendar.dayOf(span->end).addDays(-1);
        if (!periodLast.isValid())
            periodLast = first;
        // Days after today are cut off, but the range keeps at least its first day even if today
        // lies before it.
        const QDate last = std::max(first, std::min(today, periodLast));
        return ChartRange { first, last };
    }
    if (samples.empty())
        return std::nullopt;
    QDateTime earliestMoment = samples.front().date;
    for (const UsageSample& sample : samples)
        earliestMoment = std::min(earliestMoment, sample.date);
    const QDate earliest = calendar.dayOf(earliestMoment);
    // Today plus the 29 days before it makes 30. If the earliest sample is 10 days old the range
    // starts there and has 11 days.
    const QDate floor = today.addDays(-29);
    return ChartRange { std::max(earliest, floor.isValid() ? floor : earliest), std::max(earliest, today) };
}
} // namespace

qint64 UsageStats::wordCount(QStringView text)
{
    qint64 words = 0;
    bool inWord = false;
    // Plain ASCII text needs no cluster search: every character is a cluster of its own
    // except CR LF, and both halves of that separate.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (QChar c : text) {
            const bool separator = separates(c.unicode());
            // A word is counted at its first character, where text follows a separator or the
            // start, so a double space between two words still gives 2.
            words += !separator && !inWord;
            inWord = !separator;
        }
        return words;
    }
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = clusters.toNextBoundary();
        // toNextBoundary returns -1 when it finds no further boundary; taking the rest of the text
        // as one cluster makes the loop end.
        if (end <= start)
            end = text.size();
        const bool separator = separates(firstScalar(text, start));
        words += !separator && !inWord;
        inWord = !separator;
        start = end;
    }
    return words;
}

bool UsageStats::isInside(const TranscriptRecord& record, const StatsInterval& span)
{
    return span.contains(record.date);
}

std::optional<double> UsageStats::averageWordsPerMinuteOf(const std::vector<UsageSample>& samples)
{
    qint64 words = 0;
    double seconds = 0;
    for (const UsageSample& sample : samples) {
        // A sample without a positive duration adds neither time nor words. With 120 words in 60
        // seconds and 50 words without a duration, the result is 120, not 170.
        if (sample.duration && *sample.duration > 0) {
            words += sample.words;
            seconds += *sample.duration;
        }
    }
    if (!(seconds > 0))
        return std::nullopt;
    return double(words) / (seconds / 60.0);
}

std::optional<double> UsageStats::averageWordsPerMinuteOf(const std::vector<TranscriptRecord>& records)
{
    return averageWordsPerMinuteOf(UsageSample::of(records));
}

std::vector<UsageDay> UsageStats::compute(const std::vector<UsageSample>& periodSamples, StatsPeriod period,
    const QDateTime& now, const StatsCalendar& calendar)
{
    const std::optional<ChartRange> range = chartRange(periodSamples, period, now, calendar);
    if (!range)
        return {};
    // Only samples inside the range can show; the rest need no day of their own.
    const QDateTime rangeStart = calendar.startOfDay(range->first);
    // The start of the day after the last one is an excluded bound. If that moment is invalid, the
    // check below drops the upper limit.
    const QDateTime rangeEnd = calendar.startOfDay(range->last.addDays(1));
    std::map<QDate, UsageDay> tally;
    for (const UsageSample& sample : periodSamples) {
        if (sample.date < rangeStart || (rangeEnd.isValid() && sample.date >= rangeEnd))
            continue;
        // The first sample of a date creates a zeroed entry; its day field stays unset until the
        // walk over the dates fills it.
        UsageDay& day = tally[calendar.dayOf(sample.date)];
        day.words += sample.words;
        day.sessions += 1;
    }
    std::vector<UsageDay> days;
    // Walking the dates rather than the tally gives days without samples a zero entry and puts the
    // result in date order.
    for (QDate day = range->first; day.isValid() && day <= range->last; day = day.addDays(1)) {
        const auto found = tally.find(day);
        UsageDay entry = found == tally.end() ? UsageDay {} : found->second;
        entry.day = calendar.startOfDay(day);
        days.push_back(entry);
    }
    return days;
}

UsageStats UsageStats::make(
    const std::vector<UsageSample>& samples, StatsPeriod period, const QDateTime& now, const StatsCalendar& calendar)
{
    const std::optional<StatsInterval> span = interval(period, now, calendar);
    std::vector<UsageSample> inside;
    if (span) {
        for (const UsageSample& sample : samples)
            if (span->contains(sample.date))
                inside.push_back(sample);
    }
    // Without an interval the whole input is used through a reference, which spares a copy.
    const std::vector<UsageSample>& periodSamples = span ? inside : samples;
    UsageStats stats;
    stats.sessions = qint64(periodSamples.size());
    for (const UsageSample& sample : periodSamples)
        stats.words += sample.words;
    stats.averageWordsPerMinute = averageWordsPerMinuteOf(periodSamples);
    // The totals above cover the whole selection, while the days stop at today and at the 30-day
    // limit, so the words of the days can add up to less than the total.
    stats.days = compute(periodSamples, period, now, calendar);
    return stats;
}

UsageStats UsageStats::make(const std::vector<TranscriptRecord>& records, StatsPeriod period, const QDateTime& now,
    const StatsCalendar& calendar)
{
    return make(UsageSample::of(records), period, now, calendar);
}
} // namespace mivato
