#pragma once
// The update sequencer's effects on this desktop: the recorded activation
// policy of ApplicationActivation and its "come to the front" request.
//
// GUI thread only.
#include "app/ApplicationActivation.h"
#include "app/UpdateActivationEffects.h"

#include <functional>

namespace mivato {
class DesktopUpdateActivationEffects : public UpdateActivationEffects {
public:
    // `openWindowCheck` answers whether an application window is open.
    explicit DesktopUpdateActivationEffects(
        std::function<bool()> openWindowCheck, ApplicationActivation& activation = ApplicationActivation::shared());

    bool hasOpenWindow() const override;
    void becomeRegularApp() override;
    void activateApp() override;
    void becomeAccessoryApp() override;

private:
    std::function<bool()> openWindowCheck_;
    ApplicationActivation& activation_;
};
} // namespace mivato
