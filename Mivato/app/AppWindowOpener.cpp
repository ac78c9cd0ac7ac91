/*
 * Each window has a QPointer slot that its factory fills on the first open. The open-window set
 * and the activation policy are not touched by open or close: the event filter on each window sees
 * its show and hide events and calls windowAppeared and windowDisappeared, so a window closed from
 * its own title bar is booked just the same.
 */
#include "app/AppWindowOpener.h"

#include "settings/UpdateChecking.h"

#include <QEvent>

namespace mivato {
AppWindowOpener::AppWindowOpener(
    AppState& state, Factories factories, ApplicationActivation& activation, QObject* parent)
    : QObject(parent)
    , state_(state)
    , factories_(std::move(factories))
    , activation_(activation)
{
}

AppWindowOpener::~AppWindowOpener()
{
    // The opener deletes the windows its factories made; a QPointer already cleared makes the
    // delete do nothing.
    delete main_;
    delete onboarding_;
}

QPointer<QWidget>& AppWindowOpener::slot(AppWindow window)
{
    return window == AppWindow::main ? main_ : onboarding_;
}

QWidget* AppWindowOpener::window(AppWindow window) const
{
    return window == AppWindow::main ? main_ : onboarding_;
}

void AppWindowOpener::open(AppWindow which)
{
    QPointer<QWidget>& window = slot(which);
    if (!window) {
        const auto& factory = which == AppWindow::main ? factories_.main : factories_.onboarding;
        if (!factory)
            return;
        // The slot is a reference, so this fills the member; a null result leaves it empty and the
        // next open asks the factory again.
        window = factory();
        if (!window)
            return;
        window->setObjectName(rawValue(which));
        // Installed before the first show, or that show event would go uncounted.
        window->installEventFilter(this);
    }
    // show() alone would leave a minimised window minimised.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void AppWindowOpener::close(AppWindow which)
{
    if (QWidget* window = slot(which))
        window->close();
}

void AppWindowOpener::activate()
{
    for (AppWindow which : { AppWindow::main, AppWindow::onboarding }) {
        QWidget* window = slot(which);
        // A minimised window still counts as visible to Qt, so open restores it here.
        if (window && window->isVisible()) {
            open(which);
            return;
        }
    }
    open(AppWindow::main);
}

void AppWindowOpener::windowAppeared(AppWindow window)
{
    state_.insertOpenWindow(window);
    activation_.setPolicy(ActivationPolicy::regular);
}

void AppWindowOpener::windowDisappeared(AppWindow window)
{
    state_.removeOpenWindow(window);
    if (!state_.openWindows().isEmpty())
        return;
    UpdateChecking* updates = factories_.updates ? factories_.updates() : nullptr;
    if (updates && updates->holdsRegularActivation())
        return;
    activation_.setPolicy(ActivationPolicy::accessory);
}

bool AppWindowOpener::eventFilter(QObject* object, QEvent* event)
{
    const bool isMain = object == main_;
    if (isMain || object == onboarding_) {
        const AppWindow which = isMain ? AppWindow::main : AppWindow::onboarding;
        // A window minimised by the window manager is still open; only a
        // hide the application asked for, or a close, takes it away.
        if (event->type() == QEvent::Show)
            windowAppeared(which);
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            windowDisappeared(which);
    }
    return QObject::eventFilter(object, event);
}
} // namespace mivato
