#include "app/UpdateActivationSequencer.h"

namespace mivato {
UpdateActivationSequencer::UpdateActivationSequencer(std::unique_ptr<UpdateActivationEffects> effects)
    : effects_(std::move(effects))
{
}

void UpdateActivationSequencer::raiseForUpdate()
{
    if (!raisedPolicy_ && !effects_->hasOpenWindow()) {
        effects_->becomeRegularApp();
        raisedPolicy_ = true;
    }
    effects_->activateApp();
}

void UpdateActivationSequencer::lowerAfterSession()
{
    if (!raisedPolicy_)
        return;
    raisedPolicy_ = false;
    // With a window still open the window-closing rule returns the policy later.
    if (!effects_->hasOpenWindow())
        effects_->becomeAccessoryApp();
}
} // namespace mivato
