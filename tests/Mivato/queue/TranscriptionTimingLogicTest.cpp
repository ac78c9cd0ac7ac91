/*
 * Checks the timing lines meant for the log and the timer that measures phases. summaryLine is
 * compared with exact text, first over a table of cases run under two C locales, then against
 * snprintf for durations near rounding borders. The other tests follow a one-phase line into the
 * captured log and bracket PhaseTimer's start between separate readings of the boot clock. The
 * locale belongs to the whole process, so it is changed through a scope object.
 */
#include "queue/TranscriptionTimingLogic.h"
#include "queue/PhaseTimer.h"
#include "queue/TimingLog.h"
#include "support/LogCapture.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>
#include <time.h>

using namespace mivato;
using namespace std::chrono_literals;
using TranscriptionTimingLogic::Phase;
using TranscriptionTimingLogic::summaryLine;

namespace {
// The C library's locale for one scope; Qt sets it from the environment at
// start, so a German user's process formats "%.1f" as "0,5".
class CLocale {
public:
    // setlocale returns null and leaves the locale alone when the system lacks the named one; ok_
    // keeps that answer for the test to check.
    explicit CLocale(const char* name)
        : ok_(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests do not inherit a
    // decimal comma.
    ~CLocale() { std::setlocale(LC_ALL, "C"); }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// A reading apart from PhaseTimer's own, on the Linux clock that also counts time spent suspended.
std::chrono::nanoseconds bootClockNow()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
} // namespace

TEST(TranscriptionTimingLogicTest, SummaryLinesAreExactUnderEveryLocale)
{
    struct Case {
        QString label;
        QList<Phase> phases;
        std::chrono::nanoseconds total;
        std::optional<double> media;
        std::optional<QString> rate;
        QString line;
    };
    const QString transcribe = QStringLiteral("transcribe");
    // The factor is media over the base phase: 120 / 9.96 = 12.048, shown as 12.0. In the last row
    // the double for 0.05 lies slightly above it and gives 0.1, that for 0.35 slightly below and
    // gives 0.3, while 0.25 and 1.25 are exact ties and go to the even digit.
    const Case cases[] = {
        { "file", { { "prepare", 230ms }, { "transcribe", 9960ms } }, 10240ms, 120.0, transcribe,
            QStringLiteral("file: prepare 0.2 | transcribe 10.0 | total 10.2 | media 120.0 | 12.0\u00D7 realtime") },
        { "youtube.extract", {}, 1500ms, std::nullopt, std::nullopt, "youtube.extract: total 1.5" },
        { "call-recording", { { "prepare", 1s }, { "transcribe", 2s } }, 3s, std::nullopt, transcribe,
            "call-recording: prepare 1.0 | transcribe 2.0 | total 3.0" },
        { "file", { { "transcribe", 2s } }, 2s, 0.0, transcribe, "file: transcribe 2.0 | total 2.0 | media 0.0" },
        // No phase of that name: measured against the total.
        { "youtube.fetch", { { "fetch+probe", 4s } }, 30s, 60.0, QStringLiteral("decode"),
            QStringLiteral("youtube.fetch: fetch+probe 4.0 | total 30.0 | media 60.0 | 2.0\u00D7 realtime") },
        { "file", { { "prepare", 1s } }, 20s, 50.0, std::nullopt,
            QStringLiteral("file: prepare 1.0 | total 20.0 | media 50.0 | 2.5\u00D7 realtime") },
        // A rate phase of zero gives no factor; the total does not stand in.
        { "file", { { "prepare", 1s }, { "transcribe", 0s } }, 5s, 100.0, transcribe,
            "file: prepare 1.0 | transcribe 0.0 | total 5.0 | media 100.0" },
        // The first phase of that name is the base.
        { "file", { { "transcribe", 4s }, { "transcribe", 1s } }, 5s, 10.0, transcribe,
            QStringLiteral("file: transcribe 4.0 | transcribe 1.0 | total 5.0 | media 10.0 | 2.5\u00D7 realtime") },
        // Rounded for display as "%.1f" rounds the exact binary value.
        { "x", { { "a", 50ms }, { "b", 250ms }, { "c", 350ms }, { "d", 1'999'999'999ns } }, 0ns, 1.25, std::nullopt,
            "x: a 0.1 | b 0.2 | c 0.3 | d 2.0 | total 0.0 | media 1.2" },
    };
    for (const char* locale : { "C", "de_DE.UTF-8" }) {
        const CLocale scope(locale);
        ASSERT_TRUE(scope.ok()) << locale << " is missing; scripts/setup.sh generates it";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        // Shows that the decimal sign really changed; otherwise the German pass would only repeat
        // the first one.
        EXPECT_STREQ(probe, std::string(locale) == "C" ? "0.5" : "0,5");
        for (const Case& c : cases)
            EXPECT_EQ(summaryLine(c.label, c.phases, c.total, c.media, c.rate), c.line) << locale;
    }
}

TEST(TranscriptionTimingLogicTest, DurationsBecomeSecondsAsCFormattingRoundsThem)
{
    EXPECT_EQ(TranscriptionTimingLogic::seconds(2500ms), 2.5);
    EXPECT_EQ(TranscriptionTimingLogic::seconds(-1500ms), -1.5);
    // 49,999,999 ns prints 0.0 and 50,000,000 ns prints 0.1. 950,000,000 ns prints 0.9, since the
    // double nearest to 0.95 lies just below it.
    for (const long long nanoseconds : { 0LL, 49'999'999LL, 50'000'000LL, 149'999'999LL, 150'000'000LL, 950'000'000LL,
             12'345'678'901LL, 3'600'000'000'000LL }) {
        const std::chrono::nanoseconds duration(nanoseconds);
        char expected[64];
        std::snprintf(expected, sizeof expected, "y: total %.1f", TranscriptionTimingLogic::seconds(duration));
        EXPECT_EQ(summaryLine("y", {}, duration, std::nullopt, std::nullopt), QString::fromLatin1(expected));
    }
}

TEST(TranscriptionTimingLogicTest, SinglePhaseLinesGoToTheTimingCategoryAtInfoLevel)
{
    test::LogCapture log;
    logSinglePhaseTiming("youtube.extract", "extract", 1234ms);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines().front().category, "app.mivato.Mivato.timing");
    EXPECT_EQ(log.lines().front().type, QtDebugMsg); // info level, see base/Log.h
    EXPECT_EQ(log.lines().front().message, "youtube.extract: extract 1.2 | total 1.2");
}

TEST(TranscriptionTimingLogicTest, PhaseTimerCountsOnTheBootClock)
{
    // The timer is built between two readings, so its start must lie between them if it uses the
    // same clock.
    const auto before = bootClockNow();
    const PhaseTimer timer;
    const auto after = bootClockNow();
    EXPECT_LE(before, timer.start.time_since_epoch());
    EXPECT_LE(timer.start.time_since_epoch(), after);

    std::this_thread::sleep_for(20ms);
    const auto first = timer.elapsed();
    const auto second = timer.elapsed();
    EXPECT_GE(first, 20ms);
    // before is older than the timer's start, so the time since before is an upper limit for
    // first.
    EXPECT_LE(first, bootClockNow() - before);
    EXPECT_LE(first, second); // reading does not reset it
}
