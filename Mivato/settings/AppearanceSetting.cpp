#include "settings/AppearanceSetting.h"

namespace mivato {
QString rawValue(AppearanceSetting value)
{
    switch (value) {
    case AppearanceSetting::system:
        return QStringLiteral("system");
    case AppearanceSetting::light:
        return QStringLiteral("light");
    case AppearanceSetting::dark:
        break;
    }
    return QStringLiteral("dark");
}

std::optional<AppearanceSetting> appearanceSettingFromRawValue(const QString& raw)
{
    for (AppearanceSetting value : allAppearanceSettings) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}
} // namespace mivato
