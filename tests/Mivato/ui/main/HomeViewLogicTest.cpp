/*
 * Checks the text and layout rules behind the home screen as tables of inputs and expected
 * results, without opening a window. The first test covers the numbers and captions of three tiles
 * and the chart's subtitle; the others cover how bar width, mark spacing and day labels depend on
 * the number of bars, and which values the axis shows. Number texts take the language as an
 * argument, so English and German are checked side by side.
 */
#include "ui/main/HomeViewLogic.h"
#include "ui/main/UsageChartLayout.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(HomeViewLogic, NumbersAndCaptionsForTheTiles)
{
    const struct {
        qint64 words;
        qint64 sessions;
        std::optional<double> rate;
        const char* wordsText;
        const char* wordsCaption;
        const char* sessionsText;
        const char* sessionsCaption;
        const char* speedText;
        const char* speedCaption;
    } cases[] = {
        { 0, 0, std::nullopt, "0", "words dictated", "0", "times you spoke", "\u2014", "not measured yet" },
        // One word in 30 seconds.
        { 1, 1, 2.0, "1", "word dictated", "1", "time you spoke", "2", "words per minute" },
        // Durations without words: a rate of zero shows a dash but keeps its caption.
        { 0, 3, 0.0, "0", "words dictated", "3", "times you spoke", "\u2014", "words per minute" },
        { 1234567, 2, 74.5, "1,234,567", "words dictated", "2", "times you spoke", "75", "words per minute" },
        { 5, 4, 2.4999, "5", "words dictated", "4", "times you spoke", "2", "words per minute" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wordsText);
        EXPECT_EQ(HomeViewLogic::countText(c.words, AppLanguage::english), QString::fromUtf8(c.wordsText));
        EXPECT_EQ(HomeViewLogic::wordsCaption(c.words), QString::fromUtf8(c.wordsCaption));
        EXPECT_EQ(HomeViewLogic::countText(c.sessions, AppLanguage::english), QString::fromUtf8(c.sessionsText));
        EXPECT_EQ(HomeViewLogic::sessionsCaption(c.sessions), QString::fromUtf8(c.sessionsCaption));
        // Rates are rounded to whole numbers with halves going up: 74.5 gives 75 and 2.4999 gives
        // 2. Only a missing rate changes the caption to "not measured yet".
        EXPECT_EQ(HomeViewLogic::speedText(c.rate, AppLanguage::english), QString::fromUtf8(c.speedText));
        EXPECT_EQ(HomeViewLogic::speedCaption(c.rate), QString::fromUtf8(c.speedCaption));
    }
    EXPECT_EQ(HomeViewLogic::countText(1234567, AppLanguage::german), QStringLiteral("1.234.567"));
    // Rounding comes before grouping: 1234.5 becomes 1235 and then gets the German dot.
    EXPECT_EQ(HomeViewLogic::speedText(1234.5, AppLanguage::german), QStringLiteral("1.235"));
    // For all time the subtitle names a shorter span than the period itself.
    EXPECT_EQ(HomeViewLogic::chartSubtitle(StatsPeriod::allTime), QStringLiteral("Last 30 days"));
    EXPECT_EQ(HomeViewLogic::chartSubtitle(StatsPeriod::lastMonth), QStringLiteral("Last month"));
}

TEST(UsageChartLayout, BarWidthMarksAndLabelsFollowTheNumberOfBars)
{
    using UsageChartLayout::DayLabel;
    // The rows take both ends of each range of bar counts: 1 to 3, 4 to 8, 9 to 16 and 17 to 31,
    // the longest month.
    const struct {
        int bars;
        int width;
        int stride;
        DayLabel label;
    } cases[] = {
        { 1, 46, 1, DayLabel::weekday },
        { 3, 46, 1, DayLabel::weekday },
        { 4, 34, 1, DayLabel::weekday },
        { 8, 34, 1, DayLabel::weekday },
        { 9, 22, 2, DayLabel::dayOfMonth },
        { 16, 22, 2, DayLabel::dayOfMonth },
        { 17, 14, 4, DayLabel::dayOfMonth },
        { 31, 14, 4, DayLabel::dayOfMonth },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        EXPECT_EQ(UsageChartLayout::barWidth(c.bars), c.width);
        EXPECT_EQ(UsageChartLayout::markStride(c.bars), c.stride);
        EXPECT_EQ(UsageChartLayout::dayLabel(c.bars), c.label);
    }
}

TEST(UsageChartLayout, AxisCoversTheMaximumAndLabelsOnlyWholeNumbers)
{
    // The last value is the first multiple of the step that reaches the maximum: 580 with a step
    // of 200 ends at 600, and 1234 with a step of 500 ends at 1500.
    const struct {
        double maximum;
        std::vector<double> values;
    } cases[] = {
        { 1, { 0, 0.5, 1 } },
        { 3, { 0, 1, 2, 3 } },
        { 580, { 0, 200, 400, 600 } },
        { 1234, { 0, 500, 1000, 1500 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsageChartLayout::axisValues(c.maximum), c.values) << c.maximum;
    EXPECT_TRUE(UsageChartLayout::isWholeNumber(2));
    // 0.5 is on the axis when the maximum is 1, but it is no candidate for a label.
    EXPECT_FALSE(UsageChartLayout::isWholeNumber(0.5));
}
