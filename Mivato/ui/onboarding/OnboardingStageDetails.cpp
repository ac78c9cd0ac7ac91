/*
 * Answers questions about a stage from its value alone, keeping no state. Order comes from
 * allOnboardingStages: next, previous and progress all go through position, so reordering that
 * array changes all three together.
 */
#include "ui/onboarding/OnboardingStageDetails.h"

#include "base/Localized.h"

namespace mivato::OnboardingStageDetails {
QString title(OnboardingStage stage)
{
    switch (stage) {
    case OnboardingStage::welcome:
        return Localized::string("Welcome to Mivato");
    case OnboardingStage::permissions:
        return Localized::string("Permissions");
    case OnboardingStage::microphone:
        return Localized::string("Microphone");
    case OnboardingStage::model:
        return Localized::string("Speech model");
    case OnboardingStage::shortcut:
        break;
    }
    return Localized::string("Your shortcut");
}

QString symbolName(OnboardingStage stage)
{
    switch (stage) {
    case OnboardingStage::welcome:
        return QStringLiteral("waveform");
    case OnboardingStage::permissions:
        return QStringLiteral("lock.shield");
    case OnboardingStage::microphone:
        return QStringLiteral("mic");
    case OnboardingStage::model:
        return QStringLiteral("arrow.down.circle");
    case OnboardingStage::shortcut:
        break;
    }
    return QStringLiteral("command");
}

// The stages not named here start with the primary button disabled until their step reports.
bool isReadyOnEntry(OnboardingStage stage)
{
    return stage == OnboardingStage::welcome || stage == OnboardingStage::microphone;
}

// A stage missing from the array counts as the first one.
int position(OnboardingStage stage)
{
    for (std::size_t i = 0; i < allOnboardingStages.size(); ++i)
        if (allOnboardingStages[i] == stage)
            return int(i);
    return 0;
}

// Empty on the last stage, which is how the flow knows to finish.
std::optional<OnboardingStage> next(OnboardingStage stage)
{
    const std::size_t at = std::size_t(position(stage)) + 1;
    if (at >= allOnboardingStages.size())
        return std::nullopt;
    return allOnboardingStages[at];
}

std::optional<OnboardingStage> previous(OnboardingStage stage)
{
    const int at = position(stage);
    if (at == 0)
        return std::nullopt;
    return allOnboardingStages[std::size_t(at - 1)];
}

// Counts the current stage as reached, so it is never 0 and is 1 on the last one. With five stages
// the third gives 3 / 5 = 0.6.
double progress(OnboardingStage stage)
{
    return double(position(stage) + 1) / double(allOnboardingStages.size());
}
} // namespace mivato::OnboardingStageDetails
