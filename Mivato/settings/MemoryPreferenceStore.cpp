/*
 * Holds the preferences in a map guarded by `mutex_`. A change updates the map and calls didChange
 * under the lock, then emits `changed` after releasing it.
 */
#include "settings/MemoryPreferenceStore.h"

#include "base/EncodingError.h"
#include "base/JsonFields.h"

namespace mivato {
MemoryPreferenceStore::MemoryPreferenceStore(QObject* parent)
    : PreferenceStore(parent)
{
}

std::optional<PreferenceStore::Value> MemoryPreferenceStore::value(const QString& key) const
{
    std::lock_guard guard(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::setValue(const QString& key, Value value)
{
    try {
        JsonFields::requireFinite(value);
    } catch (const EncodingError&) {
        // Turning it into null sends it down the removal path below, so the key's earlier value
        // goes too.
        value = nullptr; // a number JSON cannot hold is no value
    }
    if (value.is_null()) {
        remove(key);
        return;
    }
    {
        std::lock_guard guard(mutex_);
        values_[key] = std::move(value);
        // Called under the lock so that a subclass receives the states in the order they arose.
        didChange(values_);
    }
    emit changed(key);
}

void MemoryPreferenceStore::remove(const QString& key)
{
    {
        std::lock_guard guard(mutex_);
        // Erasing an absent key does nothing, yet didChange and the signal still follow.
        values_.erase(key);
        didChange(values_);
    }
    emit changed(key);
}

void MemoryPreferenceStore::didChange(const Values&) { }

void MemoryPreferenceStore::replaceAll(Values values)
{
    std::lock_guard guard(mutex_);
    values_ = std::move(values);
}
} // namespace mivato
