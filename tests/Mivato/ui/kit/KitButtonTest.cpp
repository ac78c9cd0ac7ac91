/*
 * Checks the states of the kit's buttons, mostly through look(), which reports label colour, fill
 * opacity and overall opacity without painting. The tests set the enabled and down states, send
 * hover as enter and leave events, and then read the look. Where a finished hover matters they set
 * its progress by hand, so they need not wait for the animation. The last test renders two buttons
 * to show what the overall opacity does to the pixels.
 */
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GlassIconButton.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/PrimaryActionButton.h"

#include "KitTestSupport.h"

#include <gtest/gtest.h>

using namespace mivato;
using test::sendEnter;
using test::sendLeave;

namespace {
// Buttons without a dark window around them are expected to use the light variant.
QColor light(const ThemeColor& c)
{
    return c.light();
}
} // namespace

TEST(KitButtonTest, GhostFillsFullyOnlyWhilePressed)
{
    // The two inputs act apart: a press moves only the fill from 0.5 to 1.0, and the emphasis
    // picks only the label colour.
    const struct {
        ButtonEmphasis emphasis;
        bool pressed;
        qreal fill;
        QColor label;
    } cases[] = {
        { ButtonEmphasis::prominent, false, 0.5, light(MivatoTheme::blue()) },
        { ButtonEmphasis::prominent, true, 1.0, light(MivatoTheme::blue()) },
        { ButtonEmphasis::quiet, false, 0.5, light(MivatoTheme::textSecondary()) },
        { ButtonEmphasis::quiet, true, 1.0, light(MivatoTheme::textSecondary()) },
    };
    for (const auto& c : cases) {
        GhostButton button(QStringLiteral("Show all"), c.emphasis);
        button.setDown(c.pressed);
        const ButtonLook look = button.look();
        EXPECT_EQ(look.fillOpacity, c.fill);
        EXPECT_EQ(look.label, c.label);
        EXPECT_EQ(look.opacity, 1.0);
    }
}

TEST(KitButtonTest, PrimaryFadesOnlyItsGradientAndIgnoresPressWhenDisabled)
{
    const struct {
        bool enabled;
        bool pressed;
        qreal fill;
        QColor label;
    } cases[] = {
        { true, false, 1.0, light(MivatoTheme::onAccent()) },
        { true, true, 0.78, light(MivatoTheme::onAccent()) },
        { false, false, 0.18, light(MivatoTheme::textTertiary()) },
        { false, true, 0.18, light(MivatoTheme::textTertiary()) },
    };
    for (const auto& c : cases) {
        PrimaryActionButton button(QStringLiteral("Download"));
        button.setEnabled(c.enabled);
        // Has to follow setEnabled: QAbstractButton drops its down state on being disabled, so the
        // other order would never test a button that is both. In that row the fill must be 0.18,
        // not the pressed 0.78.
        button.setDown(c.pressed);
        const ButtonLook look = button.look();
        EXPECT_EQ(look.fillOpacity, c.fill) << c.enabled << c.pressed;
        EXPECT_EQ(look.label, c.label) << c.enabled << c.pressed;
        EXPECT_EQ(look.opacity, 1.0); // the label keeps full opacity
    }
}

TEST(KitButtonTest, CapsuleDimsWhenPressedOrDisabledAndHoversOnlyWhenEnabled)
{
    // Opacity comes from press and enabled state, and disabled wins: the last row is also pressed,
    // yet gives 0.4 and not 0.75. Fill and label come from hover, which counts only while enabled,
    // so both disabled rows keep the resting 0.5 and the resting colour despite their enter event.
    const struct {
        ButtonEmphasis emphasis;
        bool enabled;
        bool pressed;
        bool hovered;
        qreal opacity;
        qreal fill;
        QColor label;
    } cases[] = {
        { ButtonEmphasis::prominent, true, false, false, 1.0, 0.5, light(MivatoTheme::blue()) },
        { ButtonEmphasis::prominent, true, false, true, 1.0, 1.0, light(MivatoTheme::periwinkle()) },
        { ButtonEmphasis::prominent, true, true, false, 0.75, 0.5, light(MivatoTheme::blue()) },
        { ButtonEmphasis::quiet, true, false, true, 1.0, 1.0, light(MivatoTheme::textPrimary()) },
        { ButtonEmphasis::quiet, false, false, true, 0.4, 0.5, light(MivatoTheme::textSecondary()) },
        { ButtonEmphasis::prominent, false, true, true, 0.4, 0.5, light(MivatoTheme::blue()) },
    };
    for (const auto& c : cases) {
        GlassCapsuleButton button(QStringLiteral("Open"), c.emphasis);
        button.resize(button.sizeHint());
        button.setEnabled(c.enabled);
        button.setDown(c.pressed);
        if (c.hovered)
            sendEnter(button);
        // The enter event reaches a disabled button as well, so the button itself has to refuse
        // the hover.
        EXPECT_EQ(button.isHovered(), c.hovered && c.enabled);
        button.setHoverProgress(button.isHovered() ? 1.0 : 0.0); // the end of the 0.12 s ease
        const ButtonLook look = button.look();
        EXPECT_EQ(look.opacity, c.opacity) << c.enabled << c.pressed << c.hovered;
        EXPECT_EQ(look.fillOpacity, c.fill) << c.enabled << c.pressed << c.hovered;
        EXPECT_EQ(look.label, c.label) << c.enabled << c.pressed << c.hovered;
    }
}

TEST(KitButtonTest, CapsuleLosesItsHoverWhenDisabledUnderThePointer)
{
    GlassCapsuleButton button(QStringLiteral("Open"), ButtonEmphasis::prominent);
    button.resize(button.sizeHint());
    sendEnter(button);
    // A progress between the ends shows that disabling leaves no half-finished hover behind: label
    // and fill must be back at their resting values at once.
    button.setHoverProgress(0.6); // mid-ease
    button.setEnabled(false);
    EXPECT_FALSE(button.isHovered());
    EXPECT_EQ(button.look().label, MivatoTheme::blue().light());
    EXPECT_EQ(button.look().fillOpacity, 0.5);
    sendEnter(button);
    EXPECT_FALSE(button.isHovered());

    button.setEnabled(true);
    // After enabling, the test sends a new enter event; the one sent while disabled was not kept
    // as a hover.
    sendEnter(button);
    EXPECT_TRUE(button.isHovered());
    sendLeave(button);
    EXPECT_FALSE(button.isHovered());
}

TEST(KitButtonTest, HoverEasesInsteadOfJumping)
{
    GlassCapsuleButton button(QStringLiteral("Open"), ButtonEmphasis::quiet);
    sendEnter(button);
    // No event loop runs between the enter event and this line, so only a jump could already have
    // reached 1.0.
    EXPECT_LT(button.hoverProgress(), 1.0); // started, not finished
    button.setHoverProgress(0.5);
    // The label is mixed by the progress, so halfway it must equal neither the resting nor the
    // hovered colour.
    const QColor half = button.look().label;
    EXPECT_NE(half, MivatoTheme::textSecondary().light());
    EXPECT_NE(half, MivatoTheme::textPrimary().light());
}

TEST(KitButtonTest, IconButtonsTakeTheirColoursFromHoverAndPress)
{
    GlassIconButton icon(QStringLiteral("xmark"), 28);
    EXPECT_EQ(icon.size(), QSize(28, 28));
    EXPECT_EQ(icon.look().opacity, 1.0);
    EXPECT_EQ(icon.look().label, MivatoTheme::textPrimary().light());
    icon.setDown(true);
    EXPECT_EQ(icon.look().opacity, 0.7);

    // Both actions capture the counter by reference, so it is declared before the buttons and
    // outlives them.
    int runs = 0;
    GlassIconActionButton plain(QStringLiteral("doc.on.doc"), std::nullopt, [&] { ++runs; });
    GlassIconActionButton tinted(QStringLiteral("trash"), MivatoTheme::danger(), [&] { ++runs; });
    EXPECT_EQ(plain.size(), QSize(34, 34));
    EXPECT_EQ(plain.look().label, MivatoTheme::textSecondary().light());
    sendEnter(plain);
    sendEnter(tinted);
    plain.setHoverProgress(1);
    tinted.setHoverProgress(1);
    // Without a tint, hover leads to the primary text colour; with one, it leads to the tint.
    EXPECT_EQ(plain.look().label, MivatoTheme::textPrimary().light());
    EXPECT_EQ(tinted.look().label, MivatoTheme::danger().light());

    // click() runs the action before it returns, so the count can be read without an event loop.
    plain.click();
    tinted.click();
    EXPECT_EQ(runs, 2);
}

TEST(KitButtonTest, DarkWindowDarkLabels)
{
    QWidget window;
    auto* button = new GhostButton(QStringLiteral("Show all"), ButtonEmphasis::quiet, &window);
    // The scheme is set on the window after the button was made, so the button has to take it from
    // its parent and not keep a colour from its construction.
    setColorScheme(&window, ColorScheme::dark);
    EXPECT_EQ(button->look().label, MivatoTheme::textSecondary().dark());
}

TEST(KitButtonTest, DisabledCapsuleIsDrawnAtFortyPercent)
{
    GlassCapsuleButton enabled(QStringLiteral("Open"), ButtonEmphasis::quiet);
    GlassCapsuleButton disabled(QStringLiteral("Open"), ButtonEmphasis::quiet);
    disabled.setEnabled(false);
    for (GlassCapsuleButton* b : { &enabled, &disabled })
        b->resize(b->sizeHint());

    // The button fades as one picture: every pixel keeps its colour at 40 % of its coverage.
    const QImage on = test::renderTransparent(enabled);
    const QImage off = test::renderTransparent(disabled);
    int inked = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            const int full = qAlpha(on.pixel(x, y));
            // A full alpha of 255 must come back as 102; the 1.5 absorbs rounding. Fading each
            // layer by itself would fail here: an opaque label over a half-covering fill would
            // give 1 - 0.6 * 0.8 = 0.52, about 133.
            ASSERT_NEAR(qAlpha(off.pixel(x, y)), 0.4 * full, 1.5) << x << "," << y;
            inked += full == 255;
        }
    // Two empty images would pass the loop above, so at least one opaque pixel is required.
    EXPECT_GT(inked, 0); // the label is opaque where it is drawn
}
