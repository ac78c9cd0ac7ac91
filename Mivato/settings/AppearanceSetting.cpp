/*
 * Maps each colour scheme to the fixed text kept in the preferences and to a translated name for
 * display. The two must stay separate, because stored text may not change with the interface
 * language.
 */
#include "settings/AppearanceSetting.h"

#include "base/Localized.h"
#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(AppearanceSetting value)
{
    switch (value) {
    case AppearanceSetting::system:
        return QStringLiteral("system");
    case AppearanceSetting::light:
        return QStringLiteral("light");
    // Leaves the switch so that the final return serves this case and also ends the function on
    // every path.
    case AppearanceSetting::dark:
        break;
    }
    return QStringLiteral("dark");
}

std::optional<AppearanceSetting> appearanceSettingFromRawValue(const QString& raw)
{
    // A new scheme has to be added to this array as well as to both switches.
    return caseWithRawValue(allAppearanceSettings, raw);
}

QString title(AppearanceSetting value)
{
    switch (value) {
    case AppearanceSetting::system:
        return Localized::string("Auto");
    case AppearanceSetting::light:
        return Localized::string("Light");
    case AppearanceSetting::dark:
        break;
    }
    return Localized::string("Dark");
}
} // namespace mivato
