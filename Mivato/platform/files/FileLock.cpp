/*
 * Finds the mutex for a path in a process-wide registry of weak pointers, so locks on one path
 * share it while any of them lives.
 */
#include "platform/files/FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace mivato {
namespace {
std::shared_ptr<std::mutex> sharedMutex(const QString& path)
{
    static std::mutex registryMutex;
    static std::map<QString, std::weak_ptr<std::mutex>> registry;

    // "/a/x/../b" and "/a/b" give one key; symbolic links are not resolved.
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    std::lock_guard guard(registryMutex);
    for (auto it = registry.begin(); it != registry.end();)
        it = it->second.expired() ? registry.erase(it) : std::next(it);
    std::weak_ptr<std::mutex>& slot = registry[key];
    std::shared_ptr<std::mutex> mutex = slot.lock();
    if (!mutex) {
        mutex = std::make_shared<std::mutex>();
        slot = mutex;
    }
    return mutex;
}
} // namespace

FileLock::FileLock(const QString& path)
    : mutex_(sharedMutex(path))
{
}
} // namespace mivato
