// The application object under a test host, offscreen: no update controller
// and both "Check for Updates…" entries disabled, the launch routing once per
// process, files handed to the application bringing up the main window, and
// the commands of the main window's menus.
#include "app/MivatoApp.h"
#include "AppFakes.h"
#include "app/AppEnvironment.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "support/TempHome.h"
#include "ui/MainWindowShell.h"
#include "ui/UnsupportedSystemView.h"

#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Members are built in declaration order and destroyed in reverse, so the temporary home exists
// before everything else, and the environment goes before the state and preferences it was built
// from. Each test's local MivatoApp ends before them all.
class MivatoAppTest : public ::testing::Test {
protected:
    test::TempHome home;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    std::unique_ptr<AppEnvironment> environment
        = std::make_unique<AppEnvironment>(state, std::make_shared<test::FakeCapture>(), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options());

    // Static, so the initialiser of environment can call it while the fixture is still being
    // built. Only the hotkey source is replaced, with a fake.
    static AppEnvironment::Options options()
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        return options;
    }
};
} // namespace

TEST_F(MivatoAppTest, UnderATestHostThereIsNoUpdateControllerAndBothEntriesAreDisabled)
{
    MivatoApp app(state, *environment);
    EXPECT_EQ(app.updates(), nullptr);
    // Emitting the signal by hand runs what is connected to it without popping the menu up, so the
    // enabled state is read as it would be on showing.
    emit app.tray()->menu().menu()->aboutToShow();
    EXPECT_FALSE(app.tray()->menu().action(MenuBarMenu::Item::checkForUpdates)->isEnabled());
    app.checkForUpdates(); // does nothing

    app.windows().open(AppWindow::main);
    auto* main = qobject_cast<MainWindowShell*>(app.windows().window(AppWindow::main));
    // The cast gives null for a window of another class as well as for a missing one, and the next
    // lines dereference it.
    ASSERT_NE(main, nullptr);
    emit main->applicationMenu()->aboutToShow();
    EXPECT_FALSE(main->checkForUpdatesAction()->isEnabled());
    app.windows().close(AppWindow::main);
    EXPECT_EQ(ApplicationActivation::shared().policy(), ActivationPolicy::accessory);
}

TEST_F(MivatoAppTest, AnUnfinishedOnboardingOpensOnlyTheOnboardingWindowOnce)
{
    MivatoApp app(state, *environment);
    app.routeLaunch();
    EXPECT_EQ(state.openWindows(), QSet<AppWindow> { AppWindow::onboarding });
    app.windows().close(AppWindow::onboarding);
    // Onboarding is still unfinished here, so a routing that looked only at the preferences would
    // open its window again; the empty set shows that it did not.
    app.routeLaunch();
    EXPECT_TRUE(state.openWindows().isEmpty());
}

TEST_F(MivatoAppTest, AFinishedOnboardingOpensTheMainWindow)
{
    preferences.setOnboardingCompleted(true);
    MivatoApp app(state, *environment);
    app.routeLaunch();
    EXPECT_EQ(state.openWindows(), QSet<AppWindow> { AppWindow::main });
    app.windows().close(AppWindow::main);
}

TEST_F(MivatoAppTest, AnUnsupportedSystemShowsOnlyTheExplanation)
{
    // The store is fresh, so onboarding is unfinished too. An explanation from this callback must
    // win over it, and appears inside the onboarding window.
    MivatoApp app(state, *environment,
        { .updateFeedURL = {},
            .unsupportedSystemExplanation = [] { return std::optional<QString>("no X11"); },
            .mainContent = {},
            .onboardingFlow = {} });
    app.routeLaunch();
    auto* view = app.windows().window(AppWindow::onboarding)->findChild<UnsupportedSystemView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->explanation(), QStringLiteral("no X11"));
    app.windows().close(AppWindow::onboarding);
}

TEST_F(MivatoAppTest, OpenedFilesBringUpTheMainWindowAndAnEmptyListDoesNot)
{
    MivatoApp app(state, *environment);
    environment->handleOpenedURLs({});
    // Checked before the file is handed over: once main is open, an empty list that wrongly opened
    // it could not be told apart.
    EXPECT_TRUE(state.openWindows().isEmpty());
    environment->handleOpenedURLs({ QUrl::fromLocalFile(home.path() + QStringLiteral("/a.wav")) });
    EXPECT_EQ(state.openWindows(), QSet<AppWindow> { AppWindow::main });
    app.windows().close(AppWindow::main);
}

TEST_F(MivatoAppTest, TheOpenMainWindowShowsTheLastFailureAsItChanges)
{
    // Set before the app and its window exist, so the label must take up the current value when it
    // is built, not only later changes.
    state.setLastError(QStringLiteral("The microphone is gone."));
    MivatoApp app(state, *environment);
    app.windows().open(AppWindow::main);
    QWidget* main = app.windows().window(AppWindow::main);
    auto* failure = main->findChild<QLabel*>(QStringLiteral("lastError"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text(), QStringLiteral("The microphone is gone.")) << "a failure from before the window";
    // isVisibleTo asks whether the label would show if main did, so the answer does not depend on
    // main itself being on screen.
    EXPECT_TRUE(failure->isVisibleTo(main));

    state.setLastError(QStringLiteral("Mivato can’t listen for your shortcut in this desktop session."));
    EXPECT_EQ(failure->text(), QStringLiteral("Mivato can’t listen for your shortcut in this desktop session."));
    state.setLastError(std::nullopt);
    EXPECT_FALSE(failure->isVisibleTo(main));
    app.windows().close(AppWindow::main);
}

TEST_F(MivatoAppTest, CommandErrorsBecomeTheLastErrorAndTheFileFiltersCoverEveryMediaType)
{
    MivatoApp app(state, *environment);
    app.reportCommandError(QStringLiteral("The file could not be read."));
    EXPECT_EQ(state.lastError(), std::optional<QString>("The file could not be read."));
    app.reportCommandError(std::nullopt);
    EXPECT_EQ(state.lastError(), std::nullopt);

    const QStringList filters = mediaFileFilters();
    // One filter per media type plus a combined one in front, which the loop searches: for an
    // extension wav it looks for "*.wav". Asserting the size also means front() is never called on
    // an empty list.
    ASSERT_EQ(filters.size(), supportedMediaTypes().size() + 1);
    for (const QString& extension : supportedMediaFileExtensions())
        EXPECT_TRUE(filters.front().contains(QStringLiteral("*.") + extension)) << extension.toStdString();
}
