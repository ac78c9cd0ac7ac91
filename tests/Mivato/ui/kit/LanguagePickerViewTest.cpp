// The language picker as a user meets it: a real window, the real pop-up,
// keys typed into its search field and clicks through Qt Test.
#include "ui/kit/LanguagePickerView.h"

#include "ui/kit/LanguagePickerButton.h"
#include "ui/kit/LanguagePickerPopover.h"
#include "ui/kit/LanguagePickerRow.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace mivato;

namespace {
QStringList listedIds(const LanguagePickerPopover& popover)
{
    QStringList ids;
    for (const auto& option : popover.listedOptions())
        ids.push_back(option.id());
    return ids;
}

// Plays the owner of the picker: it records each reported choice but does not pass it back, so a
// test calls setLanguage itself when the choice should take effect. The window owns the picker.
// `chosen` is declared before the window and so is destroyed after it, which keeps it valid for
// the callback as long as the picker exists.
struct PickerWindow {
    std::vector<std::optional<ASRLanguage>> chosen;
    QWidget window;
    LanguagePickerView* picker;

    explicit PickerWindow(std::optional<ASRLanguage> language = std::nullopt)
    {
        auto* column = new QVBoxLayout(&window);
        picker = new LanguagePickerView(
            std::move(language), { ASRLanguage { "fr" }, ASRLanguage { "de" }, ASRLanguage { "en" } }, true,
            [this](std::optional<ASRLanguage> language) { chosen.push_back(std::move(language)); }, &window);
        column->addWidget(picker, 0, Qt::AlignLeft | Qt::AlignTop);
        window.resize(320, 120);
        window.move(40, 40);
        window.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The pop-up exists before the first open() and is the same one on each opening, so tests may
    // hold this reference across closing and reopening.
    LanguagePickerPopover& popover() const { return *picker->popover(); }

    void open()
    {
        QTest::mouseClick(picker->button(), Qt::LeftButton);
        // A failure here leaves only open(), not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover()));
    }
};

// The offered fr, de, en as listed in English: Auto first, then English, French, German.
const QStringList fullList { "auto", "en", "fr", "de" };
} // namespace

TEST(LanguagePickerViewTest, ButtonShowsTheCurrentChoice)
{
    PickerWindow w;
    EXPECT_EQ(w.picker->button()->text(), "Auto");
    EXPECT_EQ(w.picker->button()->accessibleName(), "Recognition language");
    EXPECT_EQ(w.picker->button()->accessibleDescription(), "Auto");
    w.picker->setLanguage(ASRLanguage { "de" });
    EXPECT_EQ(w.picker->button()->text(), "German");
    EXPECT_EQ(w.picker->button()->accessibleDescription(), "German");
    w.picker->setLanguage(ASRLanguage { "xq" });
    EXPECT_EQ(w.picker->button()->text(), "XQ");
    // Setting the language from code is not reported as a choice.
    EXPECT_TRUE(w.chosen.empty());
}

TEST(LanguagePickerViewTest, TypingFiltersAndEnterChoosesOnceAndCloses)
{
    PickerWindow w;
    w.open();
    LanguagePickerPopover& popover = w.popover();
    EXPECT_EQ(popover.size(), QSize(240, 280));
    EXPECT_GT(popover.geometry().top(), w.picker->button()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_TRUE(popover.searchField()->hasFocus());
    EXPECT_EQ(listedIds(popover), fullList);
    EXPECT_EQ(popover.highlightedRow(), 0); // Auto, the current choice

    QTest::keyClicks(popover.searchField(), "e");
    // English begins with "e" and leads; French and German only contain it. Auto has none and
    // drops out.
    EXPECT_EQ(listedIds(popover), (QStringList { "en", "fr", "de" }));
    // The highlight starts on the first filtered row, en, so one step down makes Return choose fr.
    QTest::keyClick(popover.searchField(), Qt::Key_Down);
    QTest::keyClick(popover.searchField(), Qt::Key_Return);
    EXPECT_EQ(w.chosen, (std::vector<std::optional<ASRLanguage>> { ASRLanguage { "fr" } }));
    EXPECT_FALSE(popover.isVisible());
    EXPECT_FALSE(w.picker->isPresented());
    // The owner passes the choice back; the picker never changed it itself.
    EXPECT_EQ(w.picker->language(), std::nullopt);

    w.picker->setLanguage(ASRLanguage { "fr" });
    w.open();
    EXPECT_TRUE(popover.searchField()->text().isEmpty());
    EXPECT_EQ(listedIds(popover), fullList);
    // Row 2 of the full list is fr, so reopening highlights the current choice and not the first
    // row.
    EXPECT_EQ(popover.highlightedRow(), 2);
    // Counts over every row widget in the pop-up, shown or hidden, so a tick left on the earlier
    // choice would make it two.
    const auto rows = popover.findChildren<LanguagePickerRow*>();
    const auto ticked = std::count_if(rows.begin(), rows.end(), [](auto* row) { return row->isTicked(); });
    EXPECT_EQ(ticked, 1);
    // Still the one choice from before: neither setLanguage nor reopening adds another.
    EXPECT_EQ(w.chosen.size(), 1u);
}

TEST(LanguagePickerViewTest, ClickingARowChoosesIt)
{
    PickerWindow w(ASRLanguage { "de" });
    w.open();
    LanguagePickerRow* english = nullptr;
    // The search through the children also finds hidden rows, which a click could not choose, so
    // only a visible one is taken.
    for (auto* row : w.popover().findChildren<LanguagePickerRow*>())
        if (row->isVisible() && row->option().id() == "en")
            english = row;
    ASSERT_NE(english, nullptr);
    QTest::mouseClick(english, Qt::LeftButton);
    EXPECT_EQ(w.chosen, (std::vector<std::optional<ASRLanguage>> { ASRLanguage { "en" } }));
    EXPECT_FALSE(w.picker->isPresented());
}

TEST(LanguagePickerViewTest, EscapeAndAClickOutsideCloseWithoutChoosingAndEmptyTheSearch)
{
    PickerWindow w;
    LanguagePickerPopover& popover = w.popover();

    w.open();
    QTest::keyClicks(popover.searchField(), "zz");
    EXPECT_TRUE(popover.listedOptions().empty());
    QTest::keyClick(popover.searchField(), Qt::Key_Return); // nothing to choose
    EXPECT_TRUE(popover.isVisible());
    QTest::keyClick(popover.searchField(), Qt::Key_Escape);
    EXPECT_FALSE(popover.isVisible());
    // Read while the pop-up is closed, so the search is emptied on closing and not just on the
    // next opening.
    EXPECT_TRUE(popover.searchField()->text().isEmpty());

    w.open();
    QTest::keyClicks(popover.searchField(), "ger");
    EXPECT_EQ(listedIds(popover), QStringList { "de" });
    // The point is relative to the pop-up: 30 to the left of its edge and, at 150, within its
    // height of 280. The press therefore lands beside it.
    QTest::mouseClick(popover.windowHandle(), Qt::LeftButton, {}, QPoint(-30, 150));
    EXPECT_FALSE(popover.isVisible());
    EXPECT_TRUE(popover.searchField()->text().isEmpty());
    EXPECT_EQ(listedIds(popover), fullList);
    EXPECT_TRUE(w.chosen.empty());
}

TEST(LanguagePickerViewTest, PopUpSitsUnderTheButtonOrAboveItWhenThereIsNoRoom)
{
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        const char* why;
        QRect button;
        QPoint expected;
    };
    // The pop-up is 240 by 280 with a gap of 4. Under the first button, x is 540 - 120 = 420 and y
    // is 100 + 22 + 4 = 126. In the second row the bottom would be at 1006, past 800, so y becomes
    // 700 - 4 - 280 = 416. Centring in the last two rows gives x = -80 and 1140, which are held to
    // 0 and to 1280 - 240 = 1040.
    const Case cases[] = {
        { "centred under the button", QRect(500, 100, 80, 22), QPoint(420, 126) },
        { "above when the screen ends below", QRect(500, 700, 80, 22), QPoint(420, 416) },
        { "kept on the screen at its left edge", QRect(10, 100, 60, 22), QPoint(0, 126) },
        { "kept on the screen at its right edge", QRect(1240, 100, 40, 22), QPoint(1040, 126) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguagePickerPopover::placement(c.button, screen), c.expected) << c.why;
}
