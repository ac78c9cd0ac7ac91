/*
 * Checks how block and badge widgets choose colours, opacity and borders, first through the pure
 * lookFor functions and then on real widgets. The painting tests render a widget into an image and
 * sample single pixels, so their coordinates depend on the size set just before. Reduced
 * transparency is a process-wide switch shared by all tests in the binary; a test that turns it on
 * has to turn it off again.
 */
#include "ui/kit/BadgeLook.h"
#include "ui/kit/MivatoActiveBadge.h"
#include "ui/kit/MivatoBadge.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/ReduceTransparency.h"

#include "KitTestSupport.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace mivato;
using BadgeTone = MivatoTheme::BadgeTone;

TEST(BlockAndBadgeTest, BlockIsOpaqueWhenHighlightedOrTransparencyIsReduced)
{
    // Highlighting decides everything when set: the last two rows are equal whatever the reduced
    // flag says. Without it, reducing transparency changes only the fill, from 0.3 to 1.0, and
    // leaves the border alone.
    const struct {
        bool highlighted;
        bool reduced;
        qreal fill;
        qreal border;
        bool gradient;
    } cases[] = {
        { false, false, 0.3, 1.0, false },
        { false, true, 1.0, 1.0, false },
        { true, false, 1.0, 1.5, true },
        { true, true, 1.0, 1.5, true },
    };
    for (const auto& c : cases) {
        const BlockLook look = MivatoBlock::lookFor(c.highlighted, c.reduced);
        EXPECT_EQ(look.fillOpacity, c.fill) << c.highlighted << c.reduced;
        EXPECT_EQ(look.borderWidth, c.border) << c.highlighted << c.reduced;
        EXPECT_EQ(look.borderIsGradient, c.gradient) << c.highlighted << c.reduced;
    }
}

TEST(BlockAndBadgeTest, BadgeColoursFollowToneAndReducedTransparency)
{
    // The text colour depends on the tone alone. Reduced transparency gives both tones the same
    // opaque raised fill, so an active badge loses its 12 % tint and is told apart by its text.
    const struct {
        BadgeTone tone;
        bool reduced;
        const ThemeColor& text;
        const ThemeColor& fill;
        qreal opacity;
    } cases[] = {
        { BadgeTone::neutral, false, MivatoTheme::textPrimary(), MivatoTheme::badge(), 1.0 },
        { BadgeTone::active, false, MivatoTheme::success(), MivatoTheme::success(), 0.12 },
        { BadgeTone::neutral, true, MivatoTheme::textPrimary(), MivatoTheme::raised(), 1.0 },
        { BadgeTone::active, true, MivatoTheme::success(), MivatoTheme::raised(), 1.0 },
    };
    for (const auto& c : cases) {
        const BadgeLook look = BadgeLook::lookFor(c.tone, c.reduced);
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.fill, c.fill);
        EXPECT_EQ(look.fillOpacity, c.opacity);
    }
}

TEST(BlockAndBadgeTest, ProcessWideReduceTransparencyReachesTheBlock)
{
    ASSERT_FALSE(reduceTransparency()); // off until someone sets it
    // The block exists before the switch changes, so look() has to follow the current setting
    // rather than one remembered from construction.
    MivatoBlock block;
    EXPECT_EQ(block.look().fillOpacity, 0.3);
    setReduceTransparency(true);
    EXPECT_EQ(block.look().fillOpacity, 1.0);
    // The expectations above don't return early, so this reset still runs when one of them fails.
    setReduceTransparency(false);
}

TEST(BlockAndBadgeTest, HighlightedBlockBorderCarriesTheGradient)
{
    MivatoBlock block;
    block.resize(200, 60);
    block.setHighlighted(true);
    // Halfway down the 60-pixel height, away from the corners, columns 0 and 199 fall on the left
    // and right borders and column 100 on the fill.
    const int y = 30;
    // QColor built from a QRgb ignores its alpha, so these checks compare colour only; the opacity
    // is read separately with qAlpha.
    auto border = [&](const QImage& image, int x) { return QColor(image.pixel(x, y)); };

    const QImage ltr = test::renderTransparent(block);
    EXPECT_TRUE(test::near(border(ltr, 0), MivatoTheme::violet().light(), 12));
    EXPECT_TRUE(test::near(border(ltr, 199), MivatoTheme::blue().light(), 12));
    EXPECT_TRUE(test::near(border(ltr, 100), MivatoTheme::raised().light())); // opaque fill inside

    // The gradient follows the reading direction, so its violet end moves to the right edge.
    block.setLayoutDirection(Qt::RightToLeft);
    const QImage rtl = test::renderTransparent(block);
    EXPECT_TRUE(test::near(border(rtl, 199), MivatoTheme::violet().light(), 12));

    block.setHighlighted(false);
    const QImage plain = test::renderTransparent(block);
    EXPECT_TRUE(test::near(border(plain, 0), MivatoTheme::stroke().light()));
    // 0.3 of 255 is 76.5, hence 77 with a margin for rounding.
    EXPECT_NEAR(qAlpha(plain.pixel(100, y)), 77, 2); // 30 % fill
}

TEST(BlockAndBadgeTest, ActiveBadgeDotSitsHalfAnXHeightAboveTheBaseline)
{
    MivatoActiveBadge badge("Active");
    // The vertical positions below depend on the badge's height, so it first needs its natural
    // size.
    badge.resize(badge.sizeHint());
    EXPECT_EQ(badge.title(), QStringLiteral("Active")); // English under a test host
    const QFont font = BadgeLook::font();
    EXPECT_EQ(font.pixelSize(), 9);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    const QFontMetricsF fm(font);
    EXPECT_DOUBLE_EQ(badge.dotCenterY(), badge.baselineY() - fm.xHeight() / 2);
    // The text line is centred in the badge and its ascent leads down to the baseline. For
    // example, a height of 15 with a font height of 11 and an ascent of 9 gives 2 + 9 = 11; an
    // x-height of 5 then puts the dot at 8.5.
    EXPECT_DOUBLE_EQ(badge.baselineY(), (badge.height() - fm.height()) / 2 + fm.ascent());
    EXPECT_GT(badge.dotCenterY(), 0);
    EXPECT_LT(badge.dotCenterY(), badge.baselineY());

    // The dot is painted there: its centre pixel is success-coloured.
    const QImage image = test::renderTransparent(badge);
    const QColor centre(image.pixel(BadgeLook::insets.left() + 2, int(badge.dotCenterY())));
    EXPECT_TRUE(test::near(centre, MivatoTheme::success().light(), 40));
}

TEST(BlockAndBadgeTest, BadgeTextIsPlain)
{
    MivatoBadge badge(QStringLiteral("<b>x</b>"), BadgeTone::neutral);
    const QFontMetricsF fm(BadgeLook::font());
    // Read as markup, the title would need room only for the x. The hint must fit all eight
    // characters and at least 10 pixels more.
    EXPECT_GE(badge.sizeHint().width(), int(fm.horizontalAdvance(QStringLiteral("<b>x</b>"))) + 10);
}
