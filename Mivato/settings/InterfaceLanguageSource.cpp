#include "settings/InterfaceLanguageSource.h"

#include "base/Localized.h"
#include "settings/PreferenceKey.h"

namespace mivato {
void installInterfaceLanguageSource(const std::shared_ptr<PreferenceStore>& store)
{
    Localized::setInterfaceLanguageSource([weak = std::weak_ptr<PreferenceStore>(store)]() -> std::optional<QString> {
        if (const std::shared_ptr<PreferenceStore> strong = weak.lock())
            return strong->string(PreferenceKey::interfaceLanguage);
        return std::nullopt;
    });
}
} // namespace mivato
