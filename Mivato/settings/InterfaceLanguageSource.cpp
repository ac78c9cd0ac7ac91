#include "settings/InterfaceLanguageSource.h"

#include "base/Localized.h"
#include "settings/PreferenceKey.h"

#include <mutex>

namespace mivato {
// A read on another thread may be under way while the owner goes: the link
// is cut under its lock, so such a read either finishes against the live
// store or finds none.
struct InterfaceLanguageSource::Link {
    std::mutex mutex;
    PreferenceStore* store = nullptr;
};

InterfaceLanguageSource::InterfaceLanguageSource(PreferenceStore& store)
    : link_(std::make_shared<Link>())
{
    link_->store = &store;
    Localized::setInterfaceLanguageSource([link = link_]() -> std::optional<QString> {
        std::lock_guard guard(link->mutex);
        if (!link->store)
            return std::nullopt;
        return link->store->string(PreferenceKey::interfaceLanguage);
    });
}

InterfaceLanguageSource::~InterfaceLanguageSource()
{
    {
        std::lock_guard guard(link_->mutex);
        link_->store = nullptr;
    }
    Localized::setInterfaceLanguageSource({});
}
} // namespace mivato
