// The sidebar's sections in every interface language, their raw values, and
// the keyboard moving the selection.
#include "base/Localized.h"
#include "support/LanguageGuard.h"
#include "ui/kit/GhostButton.h"
#include "ui/main/SidebarView.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

// Builds real sidebars and checks them against the section list: row text against titles, raw
// strings against sections, and key presses against emitted signals. Row numbers and positions in
// allSidebarSections are the same thing here, so row 4 is MCP and row 9 is History in both. The
// last test sends synthetic input and reads two signal spies whose counts add up from step to
// step, so its steps depend on their order.
TEST(SidebarSection, ElevenRowsInOrderInEveryLanguageWithMCPNeverTranslated)
{
    test::LanguageGuard guard;
    setTestHost(false);
    const char* english[] = { "Home", "Transcribe", "Recordings", "Vocabulary", "MCP", "Integrations", "Translation",
        "Configuration", "Models library", "History", "Support" };
    for (const char* code : { "en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh-Hans" }) {
        const QString language = QString::fromLatin1(code);
        // Set before the sidebar is built, so its rows are filled in the language under test. The
        // lambda copies the language because the source stays installed after this pass ends,
        // until the next one replaces it.
        Localized::setInterfaceLanguageSource([language] { return std::optional<QString>(language); });
        SidebarView sidebar;
        // Stops the test on a wrong count, because item() returns null past the end and the loop
        // below dereferences it.
        ASSERT_EQ(sidebar.list()->count(), 11) << code;
        for (int row = 0; row < 11; ++row) {
            // MCP is compared with a literal, so a translation slipped into any table would fail
            // here.
            const QString expected = row == 4 ? QStringLiteral("MCP") : Localized::string(english[row]);
            EXPECT_EQ(sidebar.list()->item(row)->text(), expected) << code << ' ' << english[row];
            EXPECT_EQ(title(allSidebarSections[std::size_t(row)]), expected) << code;
            EXPECT_FALSE(expected.isEmpty());
        }
    }
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
    // The loop takes its expected text from the same lookup the titles may use, so a lookup that
    // always gave English could still pass. This fixed German word rules that out.
    EXPECT_EQ(title(SidebarSection::home), QStringLiteral("Start")) << "the German table is read";
    EXPECT_EQ(title(SidebarSection::mcp), QStringLiteral("MCP"));
}

TEST(SidebarSection, RawValuesRoundTripAndAnUnknownOneGivesNone)
{
    QStringList raws;
    for (SidebarSection section : allSidebarSections) {
        raws << rawValue(section);
        EXPECT_EQ(sidebarSectionFromRawValue(rawValue(section)), section);
        EXPECT_FALSE(systemImage(section).isEmpty());
    }
    // Pins both spelling and order; note the capital inside modelsLibrary.
    EXPECT_EQ(raws.join(u','),
        "home,transcribe,recordings,vocabulary,mcp,integrations,translation,configuration,modelsLibrary,history,"
        "support");
    // Matching is exact: a displayed title, another spelling or a trailing space is not forgiven.
    for (const char* unknown : { "", "Home", "models_library", "about", "home " })
        EXPECT_EQ(sidebarSectionFromRawValue(QString::fromLatin1(unknown)), std::nullopt) << unknown;
}

TEST(SidebarView, ArrowKeysChooseRowsAndTheChosenRowIsNotReportedAgain)
{
    SidebarView sidebar;
    sidebar.show();
    // The spies attach after the sidebar is shown, so only signals from the input below are
    // counted.
    QSignalSpy chosen(&sidebar, &SidebarView::sectionChosen);
    QSignalSpy about(&sidebar, &SidebarView::aboutRequested);
    sidebar.list()->setFocus();
    // From row 0 the keys go to 1, 2 and back to 1, which is Transcribe, with one signal for each
    // move.
    QTest::keyClick(sidebar.list(), Qt::Key_Down);
    QTest::keyClick(sidebar.list(), Qt::Key_Down);
    QTest::keyClick(sidebar.list(), Qt::Key_Up);
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_EQ(chosen.at(2).at(0).value<SidebarSection>(), SidebarSection::transcribe);
    EXPECT_EQ(sidebar.selection(), SidebarSection::transcribe);

    // Set by the frame: shown, not reported; choosing it again reports nothing.
    sidebar.setSelection(SidebarSection::history);
    EXPECT_EQ(sidebar.list()->currentRow(), 9);
    // The click goes to the viewport because a list view takes mouse events there, and
    // visualItemRect() uses the viewport's coordinates.
    QTest::mouseClick(sidebar.list()->viewport(), Qt::LeftButton, {},
        sidebar.list()->visualItemRect(sidebar.list()->item(9)).center());
    EXPECT_EQ(chosen.size(), 3);

    sidebar.aboutButton()->click();
    EXPECT_EQ(about.size(), 1);
    EXPECT_EQ(sidebar.list()->item(0)->data(Qt::AccessibleTextRole).toString(), title(SidebarSection::home));
}
