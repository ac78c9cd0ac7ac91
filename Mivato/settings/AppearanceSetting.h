#pragma once
// The colour scheme of every window, stored under "appearance".
// Created from a raw value only by an exact, case-sensitive match.
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class AppearanceSetting { system, light, dark };

inline constexpr std::array<AppearanceSetting, 3> allAppearanceSettings {
    AppearanceSetting::system,
    AppearanceSetting::light,
    AppearanceSetting::dark,
};

QString rawValue(AppearanceSetting value);
std::optional<AppearanceSetting> appearanceSettingFromRawValue(const QString& raw);
// The display name in the current interface language ("Auto" for system).
QString title(AppearanceSetting value);
} // namespace mivato
