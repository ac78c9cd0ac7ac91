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
    static ApplicationActivation* instance = new ApplicationActivation;
    return *instance;
}

void ApplicationActivation::setPolicy(ActivationPolicy policy)
{
    if (policy_ == policy)
        return;
    policy_ = policy;
    emit policyChanged(policy);
}

void ApplicationActivation::activate()
{
    if (handler_) {
        handler_();
    } else {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            window->raise();
            window->activateWindow();
        }
    }
    emit activated();
}
} // namespace mivato
