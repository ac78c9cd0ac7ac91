#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/MivatoTheme.h"

#include "KitTestSupport.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(GradientProgressBarTest, FractionIsClampedToTheBar)
{
    const struct {
        double value;
        qreal fraction;
    } cases[] = { { -0.5, 0 }, { 0, 0 }, { 0.5, 0.5 }, { 1, 1 }, { 1.7, 1 }, { std::nan(""), 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(GradientProgressBar::clampedFraction(c.value), c.fraction) << c.value;

    GradientProgressBar bar;
    bar.setValue(1.7);
    EXPECT_EQ(bar.value(), 1.7);
    bar.setShownFraction(1.7);
    EXPECT_EQ(bar.shownFraction(), 1.0);
}

TEST(GradientProgressBarTest, ShimmerBandStartsAndEndsWhollyOutsideTheFill)
{
    for (qreal fill : { 0.0, 50.0, 300.0 }) {
        const qreal start = GradientProgressBar::shimmerOffset(fill, 0);
        const qreal end = GradientProgressBar::shimmerOffset(fill, 1);
        EXPECT_LE(start + GradientProgressBar::shimmerWidth, 0) << fill; // wholly before the leading edge
        EXPECT_GE(end, fill) << fill; // wholly past the trailing edge
    }
    EXPECT_EQ(GradientProgressBar::shimmerOffset(100, 0.5), 50); // mid-sweep: centred on the fill
}

TEST(GradientProgressBarTest, ValueChangeEasesTheFillWidth)
{
    GradientProgressBar bar;
    bar.setValue(0.8);
    EXPECT_LT(bar.shownFraction(), 0.8); // still on its way
    bar.setShownFraction(0.8);
    EXPECT_EQ(bar.shownFraction(), 0.8);
}

TEST(GradientProgressBarTest, ShimmerOnlyBrightensTheFill)
{
    GradientProgressBar bar;
    bar.resize(200, GradientProgressBar::height);
    bar.setShownFraction(0.5); // fill is 100 wide
    // The band straddles the fill's trailing edge; without a clip it would
    // brighten the track beyond.
    const qreal phase = (100 - 35 + 70) / 240.0;
    bar.setShimmerPhase(phase);
    const QImage withBand = test::renderTransparent(bar);
    bar.setShimmerPhase(0);
    const QImage without = test::renderTransparent(bar);

    const int y = GradientProgressBar::height / 2;
    for (int x = 102; x < 200; ++x)
        ASSERT_EQ(withBand.pixel(x, y), without.pixel(x, y)) << x;
    // Inside the fill under the band it is brighter.
    EXPECT_GT(qGray(withBand.pixel(90, y)), qGray(without.pixel(90, y)));
    EXPECT_TRUE(test::near(QColor(without.pixel(150, y)), MivatoTheme::stroke().light()));
}

TEST(GradientProgressBarTest, FillStartsAtTheLeadingEdge)
{
    GradientProgressBar bar;
    bar.resize(200, GradientProgressBar::height);
    bar.setShownFraction(0.25);
    const int y = GradientProgressBar::height / 2;
    const QColor track = MivatoTheme::stroke().light();

    QImage ltr = test::renderTransparent(bar);
    EXPECT_FALSE(test::near(QColor(ltr.pixel(20, y)), track));
    EXPECT_TRUE(test::near(QColor(ltr.pixel(180, y)), track));

    bar.setLayoutDirection(Qt::RightToLeft);
    QImage rtl = test::renderTransparent(bar);
    EXPECT_TRUE(test::near(QColor(rtl.pixel(20, y)), track));
    EXPECT_FALSE(test::near(QColor(rtl.pixel(180, y)), track));
    // The gradient also runs from the leading edge: violet at the right in RTL.
    EXPECT_TRUE(test::near(QColor(rtl.pixel(197, y)), QColor(ltr.pixel(2, y)), 6));
}
