/*
 * Holds the activation policy as plain state and raises windows on request; a registered handler
 * replaces the default raising altogether.
 */
#include "app/ApplicationActivation.h"

#include <QApplication>
#include <QWidget>

namespace mivato {
ApplicationActivation::ApplicationActivation(QObject* parent)
    : QObject(parent)
{
}

ApplicationActivation& ApplicationActivation::shared()
{
    // Made on the heap and not deleted, so it stays usable while other statics are destroyed at
    // exit.
    static ApplicationActivation* instance = new ApplicationActivation;
    return *instance;
}

void ApplicationActivation::setPolicy(ActivationPolicy policy)
{
    if (policy_ == policy)
        return;
    // Stored before the signal, so a slot that reads policy() sees the new value.
    policy_ = policy;
    emit policyChanged(policy);
}

void ApplicationActivation::activate()
{
    if (handler_) {
        handler_();
    } else {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Floating panels and tool windows never take the focus.
            if (!window->isVisible() || window->testAttribute(Qt::WA_ShowWithoutActivating)
                || window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) || window->windowType() == Qt::Tool
                || window->windowType() == Qt::ToolTip)
                continue;
            window->raise();
            window->activateWindow();
        }
    }
    emit activated();
}
} // namespace mivato
