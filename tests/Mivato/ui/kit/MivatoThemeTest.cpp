#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ThemeCatalogue.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace mivato;
using Tone = MivatoTheme::SemanticTone;

TEST(MivatoThemeTest, ToneTableNamesItsColour)
{
    const struct {
        Tone tone;
        const ThemeColor& color;
    } cases[] = {
        { Tone::normal, MivatoTheme::textPrimary() },
        { Tone::secondary, MivatoTheme::textSecondary() },
        { Tone::tertiary, MivatoTheme::textTertiary() },
        { Tone::warning, MivatoTheme::warning() },
        { Tone::danger, MivatoTheme::danger() },
        { Tone::success, MivatoTheme::success() },
        { Tone::accent, MivatoTheme::blue() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(&MivatoTheme::color(c.tone), &c.color) << c.color.name().toStdString();
}

TEST(MivatoThemeTest, GradientBuildsItsStopsOnceAndMembersAreKept)
{
    // Read before any colour of its own: the gradient creates its stop colours.
    const ThemeGradient& accent = MivatoTheme::accentGradient();
    for (const char* name : { "MivatoViolet", "MivatoPeriwinkle", "MivatoBlue" })
        EXPECT_EQ(ThemeCatalogue::lookupCount(QLatin1String(name)), 1) << name;

    ASSERT_EQ(accent.stops().size(), 3u);
    EXPECT_EQ(accent.stops()[0], MivatoTheme::violet());
    EXPECT_EQ(accent.stops()[2], MivatoTheme::blue());
    EXPECT_EQ(&MivatoTheme::accentGradient(), &accent);
    EXPECT_EQ(&MivatoTheme::blue(), &MivatoTheme::blue());
    // Later reads never go back to the table.
    EXPECT_EQ(ThemeCatalogue::lookupCount(QStringLiteral("MivatoBlue")), 1);
}

TEST(MivatoThemeTest, AngularGradientBeginsAndEndsWithVioletAroundTheCentre)
{
    const ThemeGradient& ring = MivatoTheme::accentAngularGradient();
    ASSERT_EQ(ring.stops().size(), 5u);
    EXPECT_EQ(ring.stops().front(), MivatoTheme::violet());
    EXPECT_EQ(ring.stops().back(), MivatoTheme::violet());

    const QBrush brush = ring.brush(QRectF(0, 0, 40, 40), ColorScheme::dark);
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

    window.setProperty(colorSchemeProperty, QStringLiteral("light"));
    EXPECT_EQ(colorSchemeOf(grandchild), ColorScheme::light);
    EXPECT_EQ(colorSchemeOf(nullptr), ColorScheme::light);
}

TEST(MivatoThemeTest, LinearGradientsRunFromTheLeadingEdge)
{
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
