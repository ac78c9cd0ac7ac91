#pragma once
// What the onboarding window shows and decides for each stage: its title and
// symbol, its neighbours, its share of the progress bar and whether the
// primary button is enabled as soon as the flow arrives there.
#include "settings/OnboardingStage.h"

#include <QString>
#include <optional>

namespace mivato::OnboardingStageDetails {
// In the current interface language, each time.
QString title(OnboardingStage stage);
QString symbolName(OnboardingStage stage);
bool isReadyOnEntry(OnboardingStage stage);
std::optional<OnboardingStage> next(OnboardingStage stage);
std::optional<OnboardingStage> previous(OnboardingStage stage);
int position(OnboardingStage stage);
// (position + 1) / 5: 0.4 on permissions ... 1.0 on the shortcut stage.
double progress(OnboardingStage stage);
} // namespace mivato::OnboardingStageDetails
