/*
 * Checks that window bookkeeping and the application's activation policy move together as windows
 * open, close, minimise or are activated. Each test builds a fresh fixture, drives its opener,
 * then reads the result back from the shared state and activation objects. The policy is regular
 * while a window is open and returns to accessory after the last one closes, unless an update
 * session holds it.
 */
#include "app/AppWindowOpener.h"
#include "settings/UpdateChecking.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
struct FakeUpdates : UpdateChecking {
    bool holds = false;
    bool canCheckForUpdates() const override { return true; }
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override { }
    void checkForUpdates() override { }
    bool holdsRegularActivation() const override { return holds; }
};

// The opener is declared last because it is built from the state and activation above it, and its
// factories reach the other members through this. A fixture must therefore stay where it was
// constructed.
struct Fixture {
    AppState state;
    ApplicationActivation activation;
    FakeUpdates updates;
    bool hasUpdates = true;
    int mainBuilt = 0;
    AppWindowOpener windows { state,
        { .main =
                [this] {
                    ++mainBuilt;
                    return new QWidget;
                },
            .onboarding = [] { return new QWidget; },
            .updates = [this]() -> UpdateChecking* { return hasUpdates ? &updates : nullptr; } },
        activation };
};
} // namespace

TEST(AppWindowOpener, ShowingAndClosingWindowsKeepsTheBookkeeping)
{
    Fixture f;
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::accessory);
    f.windows.open(AppWindow::main);
    EXPECT_EQ(f.state.openWindows(), QSet<AppWindow> { AppWindow::main });
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::regular);
    EXPECT_EQ(f.windows.window(AppWindow::main)->objectName(), QStringLiteral("main"));

    // The second window opens before the first closes, so the set never runs empty in between and
    // the policy has no reason to drop.
    f.windows.open(AppWindow::onboarding);
    f.windows.close(AppWindow::main);
    EXPECT_EQ(f.state.openWindows(), QSet<AppWindow> { AppWindow::onboarding });
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::regular);
    f.windows.close(AppWindow::onboarding);
    EXPECT_TRUE(f.state.openWindows().isEmpty());
    EXPECT_EQ(f.activation.policy(), ActivationPolicy::accessory);

    // Opened again, the same window comes back, and shows up once in the set.
    f.windows.open(AppWindow::main);
    f.windows.open(AppWindow::main);
    EXPECT_EQ(f.mainBuilt, 1);
    EXPECT_EQ(f.state.openWindows().size(), 1);
}

TEST(AppWindowOpener, TheLastWindowLeavesAPolicyAnUpdateSessionHoldsAlone)
{
    struct Case {
        const char* name;
        bool hasUpdates;
        bool holds;
        ActivationPolicy after;
    };
    // The last two rows end alike for different reasons: one controller answers that it holds
    // nothing, while in the other the factory returns null and there is nobody to ask.
    const Case cases[] = {
        { "session holds the policy", true, true, ActivationPolicy::regular },
        { "session holds nothing", true, false, ActivationPolicy::accessory },
        { "no update controller", false, false, ActivationPolicy::accessory },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.hasUpdates = c.hasUpdates;
        f.updates.holds = c.holds;
        f.windows.open(AppWindow::main);
        f.windows.close(AppWindow::main);
        EXPECT_TRUE(f.state.openWindows().isEmpty());
        EXPECT_EQ(f.activation.policy(), c.after);
    }
}

TEST(AppWindowOpener, ActivatingRaisesTheOpenWindowElseOpensMain)
{
    Fixture f;
    f.windows.activate();
    EXPECT_EQ(f.state.openWindows(), QSet<AppWindow> { AppWindow::main });

    // With onboarding open, activating must not build the main window as a side effect, hence the
    // build count of 0.
    Fixture g;
    g.windows.open(AppWindow::onboarding);
    g.windows.activate();
    EXPECT_EQ(g.state.openWindows(), QSet<AppWindow> { AppWindow::onboarding });
    EXPECT_EQ(g.mainBuilt, 0);
}

TEST(AppWindowOpener, AMinimisedWindowStaysOpen)
{
    Fixture f;
    f.windows.open(AppWindow::main);
    f.windows.window(AppWindow::main)->showMinimized();
    // Lets the events of the state change reach the window before the set is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.state.openWindows(), QSet<AppWindow> { AppWindow::main });
    f.windows.open(AppWindow::main);
    EXPECT_FALSE(f.windows.window(AppWindow::main)->isMinimized());
}
