#pragma once
// Opens, raises and closes the application's two windows, "main" and
// "onboarding", and keeps the window bookkeeping: a window shown is inserted
// into AppState's open windows and makes the application regular; a window
// closed is removed, and the last one closing makes it accessory again unless
// an update session holds the regular policy. Windows are built on first open
// from their factories and kept (closing hides them).
//
//     AppWindowOpener windows(state, {.main = makeMain, .onboarding = makeOnboarding, .updates = ...});
//     windows.open(AppWindow::main);
//     windows.activate();   // the hand-over of a second start: raise, else open "main"
//
// GUI thread only.
#include "app/ApplicationActivation.h"
#include "dictation/AppState.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace mivato {
class UpdateChecking;

class AppWindowOpener : public QObject {
    Q_OBJECT
public:
    struct Factories {
        std::function<QWidget*()> main;
        std::function<QWidget*()> onboarding;
        // The update controller, if any.
        std::function<UpdateChecking*()> updates;
    };

    AppWindowOpener(AppState& state, Factories factories,
        ApplicationActivation& activation = ApplicationActivation::shared(), QObject* parent = nullptr);
    ~AppWindowOpener() override;

    // Shows the window, building it first if needed, and brings it forward.
    void open(AppWindow window);
    void close(AppWindow window);
    // Raises an open window (main first); with none open, opens "main".
    void activate();
    // The window if it was built (shown or not).
    QWidget* window(AppWindow window) const;

    // The bookkeeping of a window being shown or closed.
    void windowAppeared(AppWindow window);
    void windowDisappeared(AppWindow window);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPointer<QWidget>& slot(AppWindow window);

    AppState& state_;
    Factories factories_;
    ApplicationActivation& activation_;
    QPointer<QWidget> main_;
    QPointer<QWidget> onboarding_;
};
} // namespace mivato
