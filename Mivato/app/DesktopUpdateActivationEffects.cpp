/*
 * Forwards the update sequencer's requests to ApplicationActivation as policy changes or an
 * activation request, and answers its question about open windows through the given callback. The
 * activation object is held by reference, so it must outlive this one.
 */
#include "app/DesktopUpdateActivationEffects.h"

namespace mivato {
DesktopUpdateActivationEffects::DesktopUpdateActivationEffects(
    std::function<bool()> openWindowCheck, ApplicationActivation& activation)
    : openWindowCheck_(std::move(openWindowCheck))
    , activation_(activation)
{
}

bool DesktopUpdateActivationEffects::hasOpenWindow() const
{
    // An unset check counts as no open window; calling an empty std::function would throw.
    return openWindowCheck_ && openWindowCheck_();
}

void DesktopUpdateActivationEffects::becomeRegularApp()
{
    activation_.setPolicy(ActivationPolicy::regular);
}

void DesktopUpdateActivationEffects::activateApp()
{
    activation_.activate();
}

void DesktopUpdateActivationEffects::becomeAccessoryApp()
{
    activation_.setPolicy(ActivationPolicy::accessory);
}
} // namespace mivato
