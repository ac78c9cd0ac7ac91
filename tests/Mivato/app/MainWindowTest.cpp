// The main window as the application opens it over a real composition root
// in a temporary home, outside a test host: one screen alive at a time, files
// handed to the application, the interface language and the failure banner.
#include "AppFakes.h"
#include "app/AppEnvironment.h"
#include "app/MenuBarMenu.h"
#include "app/MivatoApp.h"
#include "base/Localized.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/LanguageGuard.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/MainWindowShell.h"
#include "ui/MainWindowView.h"
#include "ui/kit/GhostButton.h"
#include "ui/library/ModelsLibraryView.h"
#include "ui/main/SidebarView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Builds the whole application in its constructor and opens its main window, so each test starts
// with a live window. Tests then change the shared state or the store and read the effect through
// shell and frame. Either pointer is null if the window or its view was not found, which is why
// every test asserts frame before using it.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        setTestHost(false);
        // English is stored before the environment is built from this store, so the first window
        // does not depend on the machine's own language.
        store.setString(QLatin1String(PreferenceKey::interfaceLanguage), QStringLiteral("en"));
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        // The environment and the app get the same state, and the preferences wrap the fixture's
        // store. A test can therefore write to either one later and watch the open window follow.
        environment = std::make_unique<AppEnvironment>(state, std::make_shared<test::FakeCapture>(), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, AppPreferences(store), options);
        // Nothing may reach the network: the feed is a closed local port.
        app = std::make_unique<MivatoApp>(state, *environment,
            MivatoApp::Options { .updateFeedURL = QUrl(QStringLiteral("http://127.0.0.1:9/appcast.xml")),
                .unsupportedSystemExplanation = {},
                .mainContent = {},
                .onboardingFlow = {} });
        // The window has to be opened before it can be looked up on the next line. The cast yields
        // null for a missing window or one of another type, and the view is then not searched for.
        app->windows().open(AppWindow::main);
        shell = qobject_cast<MainWindowShell*>(app->windows().window(AppWindow::main));
        frame = shell ? shell->findChild<MainWindowView*>() : nullptr;
    }
    ~MainWindowTest() override
    {
        // Teardown runs against the order of construction: the window closes while app and
        // environment both exist, then the app goes before the environment it was given by
        // reference.
        if (app)
            app->windows().close(AppWindow::main);
        app.reset();
        environment.reset();
    }

    // Declared first and so destroyed last, after the store, the environment and the app.
    test::LanguageGuard guard;
    test::TempHome home;
    MemoryPreferenceStore store;
    AppState state;
    std::unique_ptr<AppEnvironment> environment;
    std::unique_ptr<MivatoApp> app;
    MainWindowShell* shell = nullptr;
    // Not owned here. A change of language replaces the view, so this pointer has to be fetched
    // again after one.
    MainWindowView* frame = nullptr;
};
} // namespace

TEST_F(MainWindowTest, AKeyboardWalkThroughEverySectionKeepsExactlyOneScreenAlive)
{
    ASSERT_TRUE(frame);
    shell->show();
    ASSERT_EQ(frame->selection(), SidebarSection::home);
    QListWidget* list = frame->sidebar()->list();
    list->setFocus();
    // Starts at 1 because home, the first section, is already selected. Each Down key must then
    // select the next entry of allSidebarSections, so the list's rows have to keep that order.
    for (std::size_t next = 1; next < allSidebarSections.size(); ++next) {
        QPointer<QWidget> previous = frame->shownScreen();
        QTest::keyClick(list, Qt::Key_Down);
        // An object released with deleteLater() dies only when its DeferredDelete event is
        // handled. Delivering those events here lets the QPointer show whether the old screen is
        // really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame->selection(), allSidebarSections[next]);
        EXPECT_TRUE(previous.isNull()) << rawValue(allSidebarSections[next]).toStdString();
        ASSERT_TRUE(frame->shownScreen());
    }
    // Tab leaves the list for the shown screen's controls, then the About button.
    QWidget* screen = frame->shownScreen();
    QWidget* next = list;
    bool passedTheScreen = false;
    // The focus chain is a ring, so the walk ends at About or, failing that, back at the list; the
    // check after the loop tells the two apart.
    do {
        next = next->nextInFocusChain();
        // The chain also holds widgets that Tab skips, such as hidden ones or those without a tab
        // focus policy. Only real Tab stops are tested.
        if (next->focusPolicy() & Qt::TabFocus && next->isVisibleTo(shell) && next != frame->sidebar()->aboutButton()) {
            EXPECT_TRUE(screen->isAncestorOf(next)) << "between the list and About only the screen's controls";
            passedTheScreen = true;
        }
    } while (next != frame->sidebar()->aboutButton() && next != list);
    EXPECT_EQ(next, frame->sidebar()->aboutButton());
    EXPECT_TRUE(passedTheScreen) << "the support screen has buttons";
}

TEST_F(MainWindowTest, FilesHandedOverWhileAboutIsShownSelectTranscribe)
{
    ASSERT_TRUE(frame);
    frame->sidebar()->aboutButton()->click();
    ASSERT_TRUE(frame->isShowingAbout());
    // The path lies in the temporary home, but no file is created there: handing over the URL is
    // enough to switch the section.
    environment->handleOpenedURLs({ QUrl::fromLocalFile(home.path() + QStringLiteral("/talk.wav")) });
    EXPECT_EQ(frame->selection(), SidebarSection::transcribe);
    EXPECT_FALSE(frame->isShowingAbout());
    EXPECT_EQ(frame->sidebar()->list()->currentRow(), 1);

    // The transcribe screen took the files and emptied the list; that moves nothing.
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());
    frame->showAbout();
    EXPECT_TRUE(frame->isShowingAbout());
}

TEST_F(MainWindowTest, AChosenLanguageRebuildsTheWindowInItAndItsStateStartsOver)
{
    // Nothing here installs a language source: the program's own wiring reads the store.
    ASSERT_TRUE(frame);
    // A section other than home is chosen so that the later return to home proves a reset.
    frame->setSelection(SidebarSection::configuration);
    QPointer<MainWindowView> before = frame;
    store.setString(QLatin1String(PreferenceKey::interfaceLanguage), QStringLiteral("de"));
    // Looks the view up afresh on each call, since the old one is replaced while the test waits.
    const auto shown = [&] { return shell->findChild<MainWindowView*>(); };
    // The rebuild is awaited for up to five seconds. The lookup may find no view, or still the old
    // one, so both are ruled out before the sidebar text is read.
    ASSERT_TRUE(test::spinUntil(
        [&] { return shown() && shown() != before && shown()->sidebar()->list()->item(0)->text() == "Start"; }, 5s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull()) << "the window's content is built anew";
    frame = shown();
    EXPECT_EQ(frame->selection(), SidebarSection::home) << "view state returns to its start";
    EXPECT_EQ(frame->sidebar()->list()->item(4)->text(), QStringLiteral("MCP"));
    EXPECT_EQ(frame->sidebar()->aboutButton()->text(), QStringLiteral("Über"));
    EXPECT_EQ(frame->locale().language(), QLocale::German);
    // This action is reached through the same shell as before the change, so the surviving window
    // must take on the new language too.
    EXPECT_EQ(shell->checkForUpdatesAction()->text(), QStringLiteral("Nach Updates suchen …"));
    frame->setSelection(SidebarSection::configuration);
    EXPECT_EQ(frame->shownScreen()->findChild<QLabel*>(QStringLiteral("screenTitle"))->text(),
        QStringLiteral("Einstellungen"));
    EXPECT_EQ(app->tray()->menu().action(MenuBarMenu::Item::quit)->text(), Localized::string("Quit Mivato"));
    // The comparison above would also hold if both sides had stayed English; this one rules that
    // out.
    EXPECT_NE(app->tray()->menu().action(MenuBarMenu::Item::quit)->text(), QStringLiteral("Quit Mivato"));

    frame->showAbout();
    store.setString(QLatin1String(PreferenceKey::interfaceLanguage), QStringLiteral("fr"));
    ASSERT_TRUE(
        test::spinUntil([&] { return shown() && shown()->sidebar()->list()->item(0)->text() == "Accueil"; }, 5s));
    EXPECT_FALSE(shown()->isShowingAbout());

    // "Auto" hands the choice back to the system.
    store.remove(QLatin1String(PreferenceKey::interfaceLanguage));
    // The expected label is computed because it depends on the languages of the machine running
    // the test.
    const QString systemHome
        = Localized::string("Home", Localized::negotiatedLanguage(Localized::systemPreferredLanguages()));
    ASSERT_TRUE(
        test::spinUntil([&] { return shown() && shown()->sidebar()->list()->item(0)->text() == systemHome; }, 5s));
}

TEST_F(MainWindowTest, TheLastErrorShowsAsABannerAndClosingItClearsIt)
{
    ASSERT_TRUE(frame);
    shell->show();
    QWidget* banner = frame->banner();
    EXPECT_FALSE(banner->isVisibleTo(shell));
    // No waiting is needed: the banner must be visible as soon as the setter returns.
    state.setLastError(QStringLiteral("The watched folder is gone."));
    EXPECT_TRUE(banner->isVisibleTo(shell));
    EXPECT_EQ(banner->findChild<QLabel*>(QStringLiteral("lastError"))->text(), "The watched folder is gone.");
    // Plain text keeps any markup inside an error message from being interpreted by the label.
    EXPECT_EQ(banner->findChild<QLabel*>(QStringLiteral("lastError"))->textFormat(), Qt::PlainText);

    banner->findChild<QAbstractButton*>(QStringLiteral("lastErrorClose"))->click();
    // Closing has to clear the error in the state as well as hide the banner.
    EXPECT_EQ(state.lastError(), std::nullopt);
    EXPECT_FALSE(banner->isVisibleTo(shell));
}
