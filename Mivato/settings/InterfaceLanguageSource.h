#pragma once
// Lets the localised texts read the interface-language choice from the
// preferences ("interfaceLanguage") while this object lives, from any thread:
// the composition root holds one over the user's store, so every text, made
// on the GUI thread or off it, follows the choice the person made. Once it is
// gone the interface follows the system again.
//
//     InterfaceLanguageSource language(store); // Localized::currentLanguage() reads `store`
//
// Construct and destroy on one thread; the reads may come from any.
#include "settings/PreferenceStore.h"

#include <memory>

namespace mivato {
class InterfaceLanguageSource {
public:
    explicit InterfaceLanguageSource(PreferenceStore& store);
    ~InterfaceLanguageSource();
    InterfaceLanguageSource(const InterfaceLanguageSource&) = delete;
    InterfaceLanguageSource& operator=(const InterfaceLanguageSource&) = delete;

private:
    struct Link;
    std::shared_ptr<Link> link_;
};
} // namespace mivato
