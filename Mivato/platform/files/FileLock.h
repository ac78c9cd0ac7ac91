#pragma once
// One mutex per file path, shared by every object in the process that works
// on that path, so that a load-and-rewrite on one thread and an append on
// another never interleave. Usable with std::lock_guard / std::unique_lock.
#include <QString>
#include <memory>
#include <mutex>

namespace mivato {
class FileLock {
public:
    explicit FileLock(const QString& path);

    void lock() { mutex_->lock(); }
    void unlock() { mutex_->unlock(); }
    bool try_lock() { return mutex_->try_lock(); }

private:
    std::shared_ptr<std::mutex> mutex_;
};
} // namespace mivato
