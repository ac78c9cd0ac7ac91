/*
 * Walks through the stages from the one saved in the preferences; each move goes through moveTo,
 * which saves the new stage before it emits stageChanged.
 */
#include "ui/onboarding/OnboardingFlow.h"

#include "ui/onboarding/OnboardingStageDetails.h"

namespace mivato {
OnboardingFlow::OnboardingFlow(AppPreferences preferences, QObject* parent)
    : QObject(parent)
    , preferences_(std::move(preferences))
    , stage_(preferences_.onboardingStage())
    , completed_(preferences_.onboardingCompleted())
{
}

void OnboardingFlow::advance()
{
    if (completed_)
        return;
    if (const auto next = OnboardingStageDetails::next(stage_)) {
        moveTo(*next);
        return;
    }
    // Set before the signal, so a slot that calls advance again returns early instead of
    // completing twice.
    completed_ = true;
    preferences_.setOnboardingCompleted(true);
    emit completed();
}

void OnboardingFlow::goBack()
{
    if (const auto previous = OnboardingStageDetails::previous(stage_))
        moveTo(*previous);
}

void OnboardingFlow::moveTo(OnboardingStage stage)
{
    stage_ = stage;
    preferences_.setOnboardingStage(stage);
    emit stageChanged(stage);
}
} // namespace mivato
