#pragma once
// A key held in memory only, for test and preview hosts.
#include "text/translation/APIKeyStoring.h"

#include <mutex>

namespace mivato {
class MemoryAPIKeyStore : public APIKeyStoring {
public:
    QCoro::Task<std::optional<QString>> readKey() const override;
    QCoro::Task<void> saveKey(QString key) override;
    QCoro::Task<void> deleteKey() override;

private:
    mutable std::mutex lock_;
    std::optional<QString> storedKey_;
};
} // namespace mivato
