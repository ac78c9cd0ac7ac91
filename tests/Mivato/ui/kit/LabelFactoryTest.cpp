/*
 * Checks the labels from makeLabel: literal text, the font and tone of a style, and eliding. Style
 * fields that are not named in the braces keep their defaults. A label made without a parent is
 * owned by the test through a unique_ptr, while one made with a parent is deleted by it.
 */
#include "ui/kit/LabelFactory.h"

#include "KitTestSupport.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace mivato;

TEST(LabelFactoryTest, OutsideTextShowsLiterally)
{
    QLabel* label = makeLabel(QStringLiteral("<b>x</b>"));
    std::unique_ptr<QLabel> owner(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>x</b>"));
    // Rich text would lay out a single bold "x"; plain text needs room for every character.
    const QFontMetrics fm(label->font());
    EXPECT_GE(label->sizeHint().width(), fm.horizontalAdvance(QStringLiteral("<b>x</b>")));
}

TEST(LabelFactoryTest, StyleSetsFontAndToneFollowsTheScheme)
{
    QWidget window;
    QLabel* label = makeLabel(QStringLiteral("Not connected"),
        { .size = 11, .weight = QFont::Medium, .tone = MivatoTheme::SemanticTone::warning }, &window);
    label->resize(label->sizeHint());
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_EQ(label->font().weight(), QFont::Medium);

    // Glyph edges are blended, so the pixel with the highest alpha comes closest to the pure tone.
    // A blank render returns the transparent start value, which then fails the comparison.
    auto darkestInk = [&] {
        const QImage image = test::renderTransparent(*label);
        QColor best(Qt::transparent);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > best.alpha())
                    best = QColor::fromRgba(image.pixel(x, y));
        return best;
    };
    EXPECT_TRUE(test::near(darkestInk(), MivatoTheme::warning().light(), 3));
    // The same label is rendered again after the switch, so its tone has to follow the window and
    // not stay as it was made.
    setColorScheme(&window, ColorScheme::dark);
    EXPECT_TRUE(test::near(darkestInk(), MivatoTheme::warning().dark(), 3));
}

TEST(LabelFactoryTest, ElidingLabelMayShrinkBelowItsText)
{
    const QString name = QStringLiteral("Spracherkennungsmodell für lange Diktate");
    std::unique_ptr<QLabel> cut(makeLabel(name));
    std::unique_ptr<QLabel> elided(makeLabel(name, { .elide = Qt::ElideRight }));
    // Both labels use the default font, so this one width serves for both.
    const int full = QFontMetrics(elided->font()).horizontalAdvance(name);
    EXPECT_GE(cut->minimumSizeHint().width(), full);
    EXPECT_LT(elided->minimumSizeHint().width(), full / 4);
    EXPECT_EQ(elided->text(), name); // only the drawing is shortened
}
