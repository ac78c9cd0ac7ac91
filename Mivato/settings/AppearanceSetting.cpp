#include "settings/AppearanceSetting.h"

#include "base/RawValueLookup.h"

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
    return caseWithRawValue(allAppearanceSettings, raw);
}
} // namespace mivato
