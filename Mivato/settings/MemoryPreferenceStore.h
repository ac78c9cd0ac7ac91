#pragma once
// A preference store that keeps its values in memory only: the store of tests,
// and the base of the file-backed store.
#include "settings/PreferenceStore.h"

#include <mutex>

namespace mivato {
class MemoryPreferenceStore : public PreferenceStore {
    Q_OBJECT
public:
    explicit MemoryPreferenceStore(QObject* parent = nullptr);

    std::optional<Value> value(const QString& key) const override;
    void setValue(const QString& key, Value value) override;
    void remove(const QString& key) override;

protected:
    using Values = std::map<QString, Value>;
    // Called under the store's lock after each change, with every value.
    virtual void didChange(const Values& values);
    // Sets every value at once, without a change signal (for loading).
    void replaceAll(Values values);

private:
    mutable std::mutex mutex_;
    Values values_;
};
} // namespace mivato
