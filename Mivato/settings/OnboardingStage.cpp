#include "settings/OnboardingStage.h"

namespace mivato {
QString rawValue(OnboardingStage value)
{
    switch (value) {
    case OnboardingStage::welcome:
        return QStringLiteral("welcome");
    case OnboardingStage::permissions:
        return QStringLiteral("permissions");
    case OnboardingStage::microphone:
        return QStringLiteral("microphone");
    case OnboardingStage::model:
        return QStringLiteral("model");
    case OnboardingStage::shortcut:
        break;
    }
    return QStringLiteral("shortcut");
}

std::optional<OnboardingStage> onboardingStageFromRawValue(const QString& raw)
{
    for (OnboardingStage value : allOnboardingStages) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}
} // namespace mivato
