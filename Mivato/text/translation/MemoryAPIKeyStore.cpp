/*
 * Keeps the key in an optional behind a mutex and finishes each operation without suspending. A
 * malformed key throws before the stored one is touched.
 */
#include "text/translation/MemoryAPIKeyStore.h"

#include "text/translation/APIKeyFormat.h"

namespace mivato {
QCoro::Task<std::optional<QString>> MemoryAPIKeyStore::readKey() const
{
    // Copied inside the inner scope so that the lock is released before the coroutine returns.
    std::optional<QString> key;
    {
        const std::lock_guard guard(lock_);
        key = storedKey_;
    }
    co_return key;
}

QCoro::Task<void> MemoryAPIKeyStore::saveKey(QString key)
{
    APIKeyFormat::require(key);
    {
        const std::lock_guard guard(lock_);
        storedKey_ = std::move(key);
    }
    co_return;
}

QCoro::Task<void> MemoryAPIKeyStore::deleteKey()
{
    {
        const std::lock_guard guard(lock_);
        storedKey_.reset();
    }
    co_return;
}
} // namespace mivato
