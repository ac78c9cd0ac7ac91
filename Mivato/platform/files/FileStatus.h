#pragma once
// What the file system says about a path, for code above the platform layer
// that must not call the system itself. Every query looks at the entry as it
// is: a symbolic link is reported as a link, never followed.
//
//     if (auto free = FileStatus::availableBytes(folder); free && *free < needed) ...
//     if (!FileStatus::isOwnFolder(base)) refuse();
//
// Thread rule: free functions without state; any thread.
#include <QString>
#include <cstdint>
#include <optional>

namespace mivato::FileStatus {
// Whether anything (file, folder, link, even a dangling one) is at `path`.
bool exists(const QString& path);

// Whether `path` is a real folder (not a link to one) owned by this process's user.
bool isOwnFolder(const QString& path);

// The bytes an unprivileged user may still write on the volume holding `path`.
std::optional<std::int64_t> availableBytes(const QString& path);

// The disk space the entry at `path` occupies (allocated blocks, not its length).
std::optional<std::int64_t> allocatedBytes(const QString& path);
} // namespace mivato::FileStatus
