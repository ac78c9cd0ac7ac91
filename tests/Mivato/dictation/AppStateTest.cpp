/*
 * Checks the dictation state object on its own: its values right after construction, the mapping
 * between windows and their raw names, and the set of open windows with its change signal. Each
 * test builds what it needs, so none depends on the order they run in.
 */
#include "dictation/AppState.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace mivato;

TEST(AppStateTest, StartsIdleWithoutErrorOrWindows)
{
    AppState state;
    EXPECT_EQ(state.recordingState(), RecordingState::idle);
    EXPECT_EQ(state.signalLevel(), 0.0);
    EXPECT_EQ(state.lastError(), std::nullopt);
    EXPECT_TRUE(state.openWindows().isEmpty());
}

TEST(AppStateTest, WindowsAreKnownByTheirExactRawValues)
{
    const std::vector<std::pair<QString, std::optional<AppWindow>>> cases = {
        { "main", AppWindow::main },
        { "onboarding", AppWindow::onboarding },
        { "Main", std::nullopt },
        { "", std::nullopt },
        { "settings", std::nullopt },
    };
    for (const auto& [raw, window] : cases)
        EXPECT_EQ(appWindowFromRawValue(raw), window) << raw.toStdString();
    // The list itself is pinned as well, since the loop below would pass over a window that is
    // missing from it.
    EXPECT_EQ(allAppWindows, (std::array { AppWindow::main, AppWindow::onboarding }));
    for (AppWindow window : allAppWindows)
        EXPECT_EQ(appWindowFromRawValue(rawValue(window)), window);
}

TEST(AppStateTest, AWindowShownTwiceAndClosedOnceIsGone)
{
    AppState state;
    QSignalSpy changes(&state, &AppState::openWindowsChanged);
    state.insertOpenWindow(AppWindow::main);
    state.insertOpenWindow(AppWindow::main);
    EXPECT_EQ(state.openWindows(), QSet<AppWindow> { AppWindow::main });
    state.removeOpenWindow(AppWindow::main);
    EXPECT_TRUE(state.openWindows().isEmpty());
    // One signal comes from the first insert and one from the removal.
    EXPECT_EQ(changes.size(), 2) << "showing an open window again changes nothing";
}
