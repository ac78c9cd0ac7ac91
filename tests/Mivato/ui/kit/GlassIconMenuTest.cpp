/*
 * Builds menus from a button's entry list and triggers their actions directly, without showing a
 * menu. Each action carries its entry's position as data, and the button's relay uses that number
 * to find the closure to run. The relay holds the closures of the latest build only, so an action
 * from an older menu runs whatever now sits at its position. The closures write to locals captured
 * by reference, which are declared before the button.
 */
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/kit/GlassMenuRelay.h"
#include "ui/kit/SymbolImage.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Keeps menu order but drops separators, so an index into the result can differ from the action's
// tag. The menu still owns the actions, so the pointers are good only while it lives.
std::vector<QAction*> items(QMenu& menu)
{
    std::vector<QAction*> result;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            result.push_back(a);
    return result;
}
} // namespace

TEST(GlassIconMenuTest, TagsAreEntryPositionsAndChoosingAnItemRunsIt)
{
    std::vector<QString> ran;
    GlassIconMenuButton button(QStringLiteral("ellipsis"),
        { GlassMenuEntry::item(QStringLiteral("A"), QStringLiteral("doc.on.doc"), [&] { ran.push_back("A"); }),
            GlassMenuEntry::separator(),
            GlassMenuEntry::item(QStringLiteral("B"), std::nullopt, [&] { ran.push_back("B"); }) });
    auto menu = button.buildMenu();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    const auto chosen = items(*menu);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->data().toInt(), 0);
    // The separator uses up position 1, so B is tagged 2 although it is the second item.
    EXPECT_EQ(chosen[1]->data().toInt(), 2);
    EXPECT_FALSE(chosen[0]->icon().isNull());
    EXPECT_TRUE(chosen[1]->icon().isNull());

    // Triggered in reverse order to show that each action finds its own closure.
    chosen[1]->trigger();
    EXPECT_EQ(ran, std::vector<QString> { "B" });
    chosen[0]->trigger();
    EXPECT_EQ(ran, (std::vector<QString> { "B", "A" }));
}

TEST(GlassIconMenuTest, EmptyEntriesGiveAnEmptyMenu)
{
    GlassIconMenuButton button(QStringLiteral("ellipsis"), {});
    auto menu = button.buildMenu();
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_TRUE(button.relay().handlers().empty());
}

TEST(GlassIconMenuTest, UnknownSymbolGivesAnItemWithoutIcon)
{
    EXPECT_TRUE(SymbolImage::exists(QStringLiteral("trash")));
    // The last name leads to the existing trash symbol by way of a parent folder; a symbol name
    // must not work as a path.
    for (const char* name : { "no.such.symbol", "", "../symbols/trash" })
        EXPECT_FALSE(SymbolImage::exists(QLatin1String(name))) << name;

    bool ran = false;
    // An unknown symbol costs the item only its icon; the title and the action still work.
    GlassIconMenuButton button(QStringLiteral("ellipsis"),
        { GlassMenuEntry::item(QStringLiteral("Rename"), QStringLiteral("no.such.symbol"), [&] { ran = true; }) });
    auto menu = button.buildMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_TRUE(menu->actions()[0]->icon().isNull());
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Rename"));
    menu->actions()[0]->trigger();
    EXPECT_TRUE(ran);
}

TEST(GlassIconMenuTest, ActionsRunTheClosuresOfTheLaterBuild)
{
    std::vector<QString> ran;
    GlassIconMenuButton button(QStringLiteral("ellipsis"),
        { GlassMenuEntry::item(QStringLiteral("Old"), std::nullopt, [&] { ran.push_back("old"); }) });
    auto first = button.buildMenu();
    button.setEntries({ GlassMenuEntry::separator(),
        GlassMenuEntry::item(QStringLiteral("New"), std::nullopt, [&] { ran.push_back("new"); }) });
    // After this build the relay knows only tag 1, for New, while the first menu's action still
    // carries tag 0.
    auto second = button.buildMenu();

    first->actions()[0]->trigger(); // tag 0 is a separator now: nothing runs
    EXPECT_TRUE(ran.empty());
    items(*second)[0]->trigger();
    EXPECT_EQ(ran, std::vector<QString> { "new" });

    button.setEntries(
        { GlassMenuEntry::item(QStringLiteral("Newest"), std::nullopt, [&] { ran.push_back("newest"); }) });
    // Position 0 is an item again, so the first menu's old action has a closure to run once more.
    auto third = button.buildMenu();
    first->actions()[0]->trigger(); // the first menu's tag 0 runs the last build's item 0
    EXPECT_EQ(ran, (std::vector<QString> { "new", "newest" }));
}

TEST(GlassIconMenuTest, TitlesShowAsWritten)
{
    // Qt reads a single ampersand in an action's text as a mnemonic marker and a doubled one as a
    // literal ampersand. Titles therefore need their ampersands doubled on the way in: "Save &
    // share" passed as it stands would lose its ampersand.
    GlassIconMenuButton button(QStringLiteral("ellipsis"),
        { GlassMenuEntry::item(QStringLiteral("Save & share"), std::nullopt, [] {}),
            GlassMenuEntry::item(QStringLiteral("<b>x</b> && y"), std::nullopt, [] {}) });
    auto menu = button.buildMenu();
    // What the menu shows is the text with mnemonic markers read: nothing may be lost.
    EXPECT_EQ(menu->actions()[0]->iconText(), QStringLiteral("Save & share"));
    EXPECT_EQ(menu->actions()[1]->iconText(), QStringLiteral("<b>x</b> && y"));
}

TEST(GlassIconMenuTest, RelayIgnoresTagsWithoutHandler)
{
    GlassMenuRelay relay;
    int runs = 0;
    relay.setHandler(1, [&] { ++runs; });
    // Without data the action holds an invalid QVariant, which toInt turns into 0. No handler is
    // set for 0 here, so nothing runs.
    QAction untagged;
    QAction other;
    other.setData(5);
    QAction tagged;
    tagged.setData(1);
    relay.fire(&untagged);
    relay.fire(&other);
    // A null action has to be accepted and ignored as well.
    relay.fire(nullptr);
    EXPECT_EQ(runs, 0);
    relay.fire(&tagged);
    EXPECT_EQ(runs, 1);
}
