#pragma once
// One directory entry as the file system describes it, looked at without
// following a symbolic link, and the names a folder holds. Watching code above
// the platform layer uses the identity (device and inode) to tell a file or
// folder replaced under the same name from the one it saw before.
//
//     if (auto entry = FileEntry::read(path); entry && entry->kind == FileEntry::Kind::regularFile) ...
//     if (auto names = FileEntry::list(folder)) for (const QString& name : *names) ...
//
// Thread rule: no state; any thread.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace mivato {
struct FileEntry {
    enum class Kind { regularFile, directory, symbolicLink, other };

    Kind kind = Kind::other;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;

    bool sameItem(const FileEntry& other) const { return device == other.device && inode == other.inode; }
    friend bool operator==(const FileEntry&, const FileEntry&) = default;

    // Nothing when nothing is at the path or it cannot be examined.
    static std::optional<FileEntry> read(const QString& path);
    // The names of the folder's direct entries, hidden ones included, without
    // "." and ".."; nothing when the folder cannot be listed.
    static std::optional<QStringList> list(const QString& folder);
};
} // namespace mivato
