#pragma once
// Lets the localised texts read the interface-language choice from the
// preferences ("interfaceLanguage"), from any thread. The source holds the
// store weakly: once the store is gone the interface follows the system.
#include "settings/PreferenceStore.h"

#include <memory>

namespace mivato {
void installInterfaceLanguageSource(const std::shared_ptr<PreferenceStore>& store);
} // namespace mivato
