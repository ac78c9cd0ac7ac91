/*
 * Checks the palette at three levels: the table of named colours, the colours and gradients built
 * from it, and the way a widget arrives at its light or dark value through its top-level window.
 * Legibility is computed from the live colours, so a palette can be retuned without editing the
 * tests as long as it stays within the limits. The gradient tests ask for a brush over a known
 * rectangle and read its geometry and stops back through Qt's gradient classes. Lookup counts kept
 * by the catalogue show whether a colour was read once and then kept.
 */
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ThemeCatalogue.h"
#include "ui/kit/ThemedLabel.h"

#include "KitTestSupport.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using Tone = MivatoTheme::SemanticTone;

namespace {
// Relative luminance as WCAG defines it: the gamma curve of sRGB is undone per channel, then the
// channels are weighted by how bright the eye finds them. The weights add up to 1, so black gives
// 0 and white gives 1.
double luminance(const QColor& color)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // Sorting the two by brightness makes the argument order irrelevant and keeps the result at 1
    // or above. White against black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

TEST(MivatoThemeTest, TextTonesStepDownInEmphasisAndStatusTonesStayReadableInBothSchemes)
{
    for (const ColorScheme scheme : { ColorScheme::light, ColorScheme::dark }) {
        SCOPED_TRACE(scheme == ColorScheme::light ? "light" : "dark");
        const QColor surface = MivatoTheme::surface().in(scheme);
        // Contrast with the surface of the same scheme; the light and dark values are never mixed.
        const auto on = [&](Tone tone) { return contrast(MivatoTheme::color(tone).in(scheme), surface); };
        EXPECT_GT(on(Tone::normal), on(Tone::secondary));
        EXPECT_GT(on(Tone::secondary), on(Tone::tertiary));
        for (const Tone status : { Tone::warning, Tone::danger, Tone::success, Tone::accent }) {
            // Large-text legibility, and plainly another colour than the text around it.
            EXPECT_GE(on(status), 3.0) << int(status);
            const QColor shown = MivatoTheme::color(status).in(scheme);
            const QColor text = MivatoTheme::color(Tone::normal).in(scheme);
            // Straight-line distance in RGB, where black to white is about 442. Contrast alone
            // would not do here: a grey can pass it and still look like ordinary text.
            EXPECT_GT(
                std::hypot(shown.red() - text.red(), shown.green() - text.green(), shown.blue() - text.blue()), 100)
                << int(status);
        }
    }

    // A label whose tone changes is painted in the new one at once.
    QWidget window;
    // The scheme sits on the window, so the label has to be its child to be painted in the dark
    // colours.
    setColorScheme(&window, ColorScheme::dark);
    ThemedLabel label(QStringLiteral("Not connected"), Tone::normal, &window);
    // No layout and no show() gives the label a size here, so it takes its own hint before it is
    // rendered.
    label.resize(label.sizeHint());
    label.setTone(Tone::danger);
    const QImage image = test::renderTransparent(label);
    // Starts with alpha 0, so the first pixel with some coverage replaces it. The most opaque
    // pixel is kept because the edges of glyphs are antialiased and carry less of the ink.
    QColor ink(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > ink.alpha())
                ink = QColor::fromRgba(image.pixel(x, y));
    EXPECT_TRUE(test::near(ink, MivatoTheme::danger().dark(), 3)) << ink.name().toStdString();
}

TEST(MivatoThemeTest, GradientBuildsItsStopsOnceAndMembersAreKept)
{
    // Read before any colour of its own: the gradient creates its stop colours.
    const ThemeGradient& accent = MivatoTheme::accentGradient();
    for (const char* name : { "MivatoViolet", "MivatoPeriwinkle", "MivatoBlue" })
        EXPECT_EQ(ThemeCatalogue::lookupCount(QLatin1String(name)), 1) << name;

    // Fatal on a mismatch, since the lines below index into the stops.
    ASSERT_EQ(accent.stops().size(), 3u);
    EXPECT_EQ(accent.stops()[0], MivatoTheme::violet());
    EXPECT_EQ(accent.stops()[2], MivatoTheme::blue());
    // Addresses are compared, not values: callers may hold on to the reference, so a second call
    // has to return the same object.
    EXPECT_EQ(&MivatoTheme::accentGradient(), &accent);
    EXPECT_EQ(&MivatoTheme::blue(), &MivatoTheme::blue());
    // Later reads never go back to the table.
    EXPECT_EQ(ThemeCatalogue::lookupCount(QStringLiteral("MivatoBlue")), 1);
}

TEST(MivatoThemeTest, AngularGradientBeginsAndEndsWithVioletAroundTheCentre)
{
    const ThemeGradient& ring = MivatoTheme::accentAngularGradient();
    // The first and last stop share one colour so that the ring closes without a visible seam.
    ASSERT_EQ(ring.stops().size(), 5u);
    EXPECT_EQ(ring.stops().front(), MivatoTheme::violet());
    EXPECT_EQ(ring.stops().back(), MivatoTheme::violet());

    const QBrush brush = ring.brush(QRectF(0, 0, 40, 40), ColorScheme::dark);
    // The cast below is valid for a conical gradient alone, so the style is settled first. The
    // pointer belongs to the brush and lives no longer than it.
    ASSERT_EQ(brush.style(), Qt::ConicalGradientPattern);
    const auto* conical = static_cast<const QConicalGradient*>(brush.gradient());
    EXPECT_EQ(conical->center(), QPointF(20, 20));
    EXPECT_EQ(conical->angle(), 0);
    EXPECT_EQ(conical->stops().front().second, MivatoTheme::violet().dark());
    EXPECT_EQ(conical->stops().back().second, MivatoTheme::violet().dark());
}

TEST(MivatoThemeTest, EveryNamedColourHasALightAndADarkValue)
{
    const QStringList expected { "MivatoViolet", "MivatoBlue", "MivatoPeriwinkle", "MivatoInk", "MivatoSurface",
        "MivatoRaised", "MivatoStroke", "MivatoTextPrimary", "MivatoTextSecondary", "MivatoTextTertiary",
        "MivatoOnAccent", "MivatoControlFill", "MivatoWarning", "MivatoSuccess", "MivatoDanger", "MivatoBadge",
        "MivatoRecordDot", "MivatoRecordPulse", "MivatoChartGrid", "MivatoGlow", "MivatoInkDeep" };
    EXPECT_EQ(ThemeCatalogue::assetNames(), expected);
    // Adds 1 for each name whose two values differ. Of the 21 names one may be equal in both
    // schemes, hence the limit of 20.
    int differing = 0;
    for (const QString& name : expected) {
        const auto color = ThemeCatalogue::lookup(name);
        ASSERT_TRUE(color.has_value()) << name.toStdString();
        EXPECT_TRUE(color->light().isValid() && color->dark().isValid()) << name.toStdString();
        differing += color->light() != color->dark();
    }
    // Text on the accent may stay white in both; the rest must change with the scheme.
    EXPECT_GE(differing, 20);
    EXPECT_FALSE(ThemeCatalogue::lookup(QStringLiteral("MivatoPurple")).has_value());
}

TEST(MivatoThemeTest, ColourFollowsTheTopLevelWindowsScheme)
{
    QWidget window;
    auto* child = new QWidget(&window);
    auto* grandchild = new QWidget(child);
    EXPECT_EQ(MivatoTheme::textPrimary().in(grandchild), MivatoTheme::textPrimary().light()); // unset is light

    setColorScheme(child, ColorScheme::dark); // stored on the window, whoever asks
    EXPECT_EQ(window.property(colorSchemeProperty).toString(), QStringLiteral("dark"));
    EXPECT_EQ(MivatoTheme::textPrimary().in(grandchild), MivatoTheme::textPrimary().dark());

    // Writing the property directly has the same effect as setColorScheme(), and the grandchild
    // sees it on the next read.
    window.setProperty(colorSchemeProperty, QStringLiteral("light"));
    EXPECT_EQ(colorSchemeOf(grandchild), ColorScheme::light);
    EXPECT_EQ(colorSchemeOf(nullptr), ColorScheme::light);
}

TEST(MivatoThemeTest, LinearGradientsRunFromTheLeadingEdge)
{
    // Starts at x = 10 rather than 0, so a brush that ignored the shape's offset would show: the
    // right edge is 10 + 100 = 110. Right to left swaps the two ends while violet stays the first
    // stop.
    const QRectF shape(10, 0, 100, 20);
    const struct {
        Qt::LayoutDirection direction;
        qreal startX;
        qreal endX;
    } cases[] = { { Qt::LeftToRight, 10, 110 }, { Qt::RightToLeft, 110, 10 } };
    for (const auto& c : cases) {
        const QBrush brush = MivatoTheme::accentGradient().brush(shape, ColorScheme::light, c.direction);
        const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
        EXPECT_EQ(linear->start().x(), c.startX);
        EXPECT_EQ(linear->finalStop().x(), c.endX);
        EXPECT_EQ(linear->stops().front().second, MivatoTheme::violet().light());
    }
}
