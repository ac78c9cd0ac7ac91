/*
 * Checks the widget that shows a trigger as key caps, from the data forTrigger derives to the
 * pixels it paints. The first test reads back the cap texts, side word, accessible name and size;
 * the second renders each size at its own hint and samples single pixels. No parent is passed to
 * forTrigger, so the tests own the returned view through a unique_ptr.
 */
#include "ui/kit/KeycapView.h"

#include "KitTestSupport.h"
#include "ui/kit/MivatoTheme.h"

#include <gtest/gtest.h>
#include <memory>

using namespace mivato;

namespace {
constexpr std::uint64_t shift = ShortcutTrigger::shiftFlag;
constexpr std::uint64_t super = ShortcutTrigger::commandFlag;
} // namespace

TEST(KeycapViewTest, EveryTriggerIsBuiltByTheOneRule)
{
    struct Case {
        ShortcutTrigger trigger;
        QStringList icons;
        std::optional<QString> side;
        QString accessibleName;
    };
    const Case cases[] = {
        // The side label is drawn, not read out.
        { ShortcutTrigger::modifier(54), { "Super" }, QStringLiteral("Right"), "Super" },
        { ShortcutTrigger::modifier(63), { "Fn" }, std::nullopt, "Fn" },
        { ShortcutTrigger::combination(40, super | shift), { "Shift", "Super", "K" }, std::nullopt,
            "Shift + Super + K" },
        { ShortcutTrigger::combination(53, 0), { "Escape" }, std::nullopt, "Escape" },
        { ShortcutTrigger::mouseButton(3), { "Mouse 3" }, std::nullopt, "Mouse 3" },
    };
    for (const Case& c : cases) {
        std::unique_ptr<KeycapView> view(KeycapView::forTrigger(c.trigger, KeycapView::Size::inline_));
        EXPECT_EQ(view->icons(), c.icons);
        EXPECT_EQ(view->side(), c.side);
        // The name is the cap texts joined by " + ", so a single cap gives just its own text.
        EXPECT_EQ(view->accessibleName(), c.accessibleName);
        EXPECT_EQ(view->size(), KeycapView::Size::inline_);
    }
}

TEST(KeycapViewTest, BothSizesDrawWholeRaisedCaps)
{
    const ShortcutTrigger trigger = ShortcutTrigger::combination(40, super | shift);
    std::unique_ptr<KeycapView> small(KeycapView::forTrigger(trigger, KeycapView::Size::inline_));
    std::unique_ptr<KeycapView> large(KeycapView::forTrigger(trigger, KeycapView::Size::large));
    EXPECT_GT(large->sizeHint().width(), small->sizeHint().width());
    EXPECT_GT(large->sizeHint().height(), small->sizeHint().height());
    for (KeycapView* view : { small.get(), large.get() }) {
        // The rendered image takes the widget's size, so the edge checks below hold only when the
        // view has exactly its hinted size.
        view->resize(view->sizeHint());
        const QImage image = test::renderTransparent(*view);
        const int x = 12, mid = image.height() / 2;
        // The face fades from the raised colour at the top to 40 % of it at the bottom.
        EXPECT_GT(qAlpha(image.pixel(x, 2)), 230);
        // The limit leaves room for the fade: 40 % of a full alpha of 255 is 102, and this row
        // lies just above the bottom edge.
        EXPECT_LT(qAlpha(image.pixel(x, image.height() - 3)), 150);
        // The border closes the last cap at the widget's right edge: nothing is cut off.
        EXPECT_TRUE(test::near(image.pixelColor(image.width() - 1, mid), MivatoTheme::stroke().light(), 40));
        // Zero alpha here means that the cap is cut round and that nothing is painted behind it.
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0) << "rounded corner";
    }
}
