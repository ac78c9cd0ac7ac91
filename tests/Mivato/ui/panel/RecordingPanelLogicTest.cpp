// The panel's pure rules: size, placement, level mapping, bar heights and the
// connecting grace period, plus the appearance-to-scheme table.
#include "ui/panel/RecordingPanelLogic.h"
#include "ui/panel/AdaptiveColorScheme.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::RecordingPanelLogic;
using S = RecordingWindowStyle;

// Checks the panel's rules as plain functions of their arguments, with expected values worked out
// by hand. Most cases need no window; only the screen choice asks the running QGuiApplication for
// its primary screen. Sizes from panelSize feed panelFrame, and the waveform shapes feed
// barHeights, so a changed constant can fail more than one check.
TEST(RecordingPanelLogic, SizeFollowsTheStyleAndNoneKeepsTheClassicSize)
{
    EXPECT_EQ(panelSize(S::classic), QSize(280, 92));
    EXPECT_EQ(panelSize(S::mini), QSize(96, 44));
    EXPECT_EQ(panelSize(S::promo), QSize(208, 44));
    EXPECT_EQ(panelSize(S::none), QSize(280, 92));
    EXPECT_TRUE(isCompact(S::mini));
    EXPECT_TRUE(isCompact(S::promo));
    EXPECT_FALSE(isCompact(S::classic));
    EXPECT_FALSE(isCompact(S::none));
}

TEST(RecordingPanelLogic, SurfaceIsSolidWithoutACompositorOrWhenTransparencyIsReduced)
{
    // The first argument is reduced transparency, the second the presence of a compositor;
    // material needs the first false and the second true.
    EXPECT_EQ(surface(false, true), PanelSurface::material);
    EXPECT_EQ(surface(true, true), PanelSurface::opaque);
    EXPECT_EQ(surface(false, false), PanelSurface::opaque);
}

TEST(RecordingPanelLogic, PanelStandsCentred120AboveTheAvailableBottom)
{
    const QRect available(0, 0, 1440, 875);
    // Centred across, with the bottom edge 120 above the area's: x = (1440 - 280) / 2 = 580 and y
    // = 875 - 120 - 92 = 663.
    EXPECT_EQ(panelFrame(available, panelSize(S::classic)), QRect(580, 663, 280, 92));
    EXPECT_EQ(panelFrame(available, panelSize(S::promo)), QRect(616, 711, 208, 44));
    // A second screen to the right, its area starting below a top bar.
    EXPECT_EQ(panelFrame(QRect(1440, 25, 1920, 1055), panelSize(S::mini)), QRect(2352, 916, 96, 44));
}

TEST(RecordingPanelLogic, PointerOutsideEveryScreenChoosesThePrimaryScreen)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(screenForPanel(QPoint(-100000, -100000)), QGuiApplication::primaryScreen());
    const QPoint inside = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_EQ(screenForPanel(inside), QGuiApplication::primaryScreen());
}

TEST(RecordingPanelLogic, LevelIsLinearInDecibelsFromMinus50ToZero)
{
    // The level is 1 + dB / 50, clamped to 0..1: amplitude 0.1 is -20 dB and gives 0.6, while
    // 0.00316 lies just under -50 dB and gives 0. Zero, negative and NaN input must also end at 0,
    // since a logarithm alone would give no usable number.
    const struct {
        float amplitude;
        double level;
    } cases[] = {
        { 0.1f, 0.6 },
        { 0.01f, 0.2 },
        { 0.5f, 0.8796 },
        { 1.0f, 1.0 },
        { 2.0f, 1.0 },
        { 0.00316f, 0.0 },
        { 0.0f, 0.0 },
        { -1.0f, 0.0 },
        { std::nanf(""), 0.0 },
        { INFINITY, 1.0 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(levelFromAmplitude(c.amplitude), c.level, 1e-4) << c.amplitude;
}

TEST(RecordingPanelLogic, BarHeightsRippleUnderATaperingEnvelope)
{
    // Bar i is 4 + 18 * (0.65 + 0.35 * sin(0.7 * i)) * envelope, the envelope being a cosine that
    // falls to 0 at both ends. For i = 1 that is 4 + 18 * 0.8755 * 0.342 = 9.39.
    const std::vector<double> expected { 4.0, 9.39, 15.51, 18.84, 17.60, 13.35, 9.38, 7.54, 6.64, 4.0 };
    const std::vector<double> full = barHeights(classicWaveform, 1, 0);
    ASSERT_EQ(full.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(full[i], expected[i], 0.005) << i;

    for (const double phase : { 0.0, 1.3, 4.0 }) {
        const std::vector<double> silent = barHeights(compactWaveform, 0, phase);
        for (const double h : silent)
            EXPECT_DOUBLE_EQ(h, compactWaveform.minBarHeight);
        const std::vector<double> loud = barHeights(compactWaveform, 1, phase);
        EXPECT_NEAR(loud.front(), compactWaveform.minBarHeight, 1e-9);
        EXPECT_NEAR(loud.back(), compactWaveform.minBarHeight, 1e-9);
    }

    WaveformShape one = classicWaveform;
    // With one bar, a position of index / (count - 1) would be 0 / 0, so this case needs its own
    // answer: 4 + 11.7 = 15.7.
    one.barCount = 1;
    const std::vector<double> single = barHeights(one, 1, 0);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NEAR(single[0], 4 + 0.65 * 18, 1e-9); // envelope 1, wobble sin(0)
    one.barCount = 0;
    EXPECT_TRUE(barHeights(one, 1, 0).empty());
}

TEST(RecordingPanelLogic, ConnectingIndicatorWaitsOutTheGracePeriod)
{
    EXPECT_FALSE(connectingIndicatorVisible(100.0, 100.0));
    EXPECT_FALSE(connectingIndicatorVisible(100.0, 100.14));
    // The wait is 0.15 and its end already counts as visible.
    EXPECT_TRUE(connectingIndicatorVisible(100.0, 100.15));
    EXPECT_TRUE(connectingIndicatorVisible(100.0, 101.0));
}

TEST(AdaptiveColorScheme, SchemeFollowsTheSettingAndForSystemTheDesktop)
{
    using A = AppearanceSetting;
    EXPECT_EQ(AdaptiveColorScheme::schemeFor(A::light, true), ColorScheme::light);
    EXPECT_EQ(AdaptiveColorScheme::schemeFor(A::light, false), ColorScheme::light);
    EXPECT_EQ(AdaptiveColorScheme::schemeFor(A::dark, true), ColorScheme::dark);
    EXPECT_EQ(AdaptiveColorScheme::schemeFor(A::dark, false), ColorScheme::dark);
    EXPECT_EQ(AdaptiveColorScheme::schemeFor(A::system, true), ColorScheme::dark);
    EXPECT_EQ(AdaptiveColorScheme::schemeFor(A::system, false), ColorScheme::light);
}
