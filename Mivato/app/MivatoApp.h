#pragma once
// The application object: what the program's entry builds once the app state
// and the composition root exist. It owns the update controller (none under a
// test host), the two windows, the tray icon and the launch routing, and
// offers the commands the main window's menus use.
//
//     MivatoApp app(state, environment);
//     QTimer::singleShot(0, &app, &MivatoApp::routeLaunch);
//
// GUI thread only; lives until the event loop ends.
#include "app/AppWindowOpener.h"
#include "app/MenuBarExtra.h"
#include "app/SoftwareUpdateController.h"
#include "ui/MainWindowInputs.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class AppEnvironment;

class MivatoApp : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Where updates are looked for; the project's feed by default.
        std::optional<QUrl> updateFeedURL;
        // Why this system cannot run the application, if it cannot.
        std::function<std::optional<QString>()> unsupportedSystemExplanation;
        // The main window's content; none: the main window frame.
        std::function<QWidget*(AppState&, AppEnvironment&)> mainContent;
        // The first-run flow, which calls `onFinished` when the user is done;
        // none: the onboarding container.
        std::function<QWidget*(AppEnvironment&, std::function<void()> onFinished)> onboardingFlow;
    };

    // The main window's inputs from the composition root; every closure holds
    // it weakly. `updates` answers the update controller.
    static MainWindowInputs mainWindowInputs(
        AppState& state, AppEnvironment& environment, std::function<UpdateChecking*()> updates);
    // The onboarding container over the environment's preferences and model store.
    static QWidget* defaultOnboardingFlow(AppEnvironment& environment, std::function<void()> onFinished);

    MivatoApp(AppState& state, AppEnvironment& environment, Options options = {}, QObject* parent = nullptr);
    ~MivatoApp() override;

    UpdateChecking* updates() const { return updates_.get(); }
    AppWindowOpener& windows() { return windows_; }
    MenuBarExtra* tray() { return tray_.get(); }

    // Once per process: an unfinished onboarding opens "onboarding"; a
    // finished one opens "main" and then starts dictation.
    void routeLaunch();
    bool hasRoutedLaunch() const { return hasRoutedLaunch_; }

    // "Check for Updates…": nothing without a controller.
    void checkForUpdates();
    // A dialog for several media files (no folders); the chosen files go to
    // the composition root's pending files.
    void chooseFilesToTranscribe();
    void reportCommandError(const std::optional<QString>& message);
    // The file dialog's filters: one per supported type and one for all of them.
    static QStringList mediaFileFilters();

private:
    QWidget* makeMainWindow();
    QWidget* makeMainContent();
    QWidget* makeOnboardingWindow();
    void finishOnboarding();
    void showPendingFiles();

    AppState& state_;
    AppEnvironment& environment_;
    Options options_;
    std::unique_ptr<SoftwareUpdateController> updates_;
    AppWindowOpener windows_;
    std::unique_ptr<MenuBarExtra> tray_;
    bool hasRoutedLaunch_ = false;
};
} // namespace mivato
