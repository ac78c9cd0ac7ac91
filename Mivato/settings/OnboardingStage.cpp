/*
 * Converts an onboarding step to the text kept in the preferences and back.
 */
#include "settings/OnboardingStage.h"

#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(OnboardingStage value)
{
    // The last case leaves the switch for the final return, so each path yields text; a value
    // outside the enumeration also comes out as "shortcut".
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
    return caseWithRawValue(allOnboardingStages, raw);
}
} // namespace mivato
