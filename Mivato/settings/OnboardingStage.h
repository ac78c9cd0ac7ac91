#pragma once
// The steps of the first-run flow in their order, stored under "onboardingStage".
// Created from a raw value only by an exact, case-sensitive match.
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class OnboardingStage { welcome, permissions, microphone, model, shortcut };

inline constexpr std::array<OnboardingStage, 5> allOnboardingStages {
    OnboardingStage::welcome,
    OnboardingStage::permissions,
    OnboardingStage::microphone,
    OnboardingStage::model,
    OnboardingStage::shortcut,
};

QString rawValue(OnboardingStage value);
std::optional<OnboardingStage> onboardingStageFromRawValue(const QString& raw);
} // namespace mivato
