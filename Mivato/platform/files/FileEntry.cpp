/*
 * Turns one lstat result into an entry's kind, identity and size, and a pass over readdir into a
 * list of names. When lstat or opendir fails, the caller gets nullopt.
 */
#include "platform/files/FileEntry.h"

#include "base/LocalFileName.h"

#include <dirent.h>
#include <sys/stat.h>

namespace mivato {
std::optional<FileEntry> FileEntry::read(const QString& path)
{
    struct stat st { };
    if (::lstat(LocalFileName::encode(path).constData(), &st) != 0)
        return std::nullopt;
    FileEntry entry;
    // Devices, pipes and sockets match no branch and keep the default Kind::other.
    if (S_ISREG(st.st_mode))
        entry.kind = Kind::regularFile;
    else if (S_ISDIR(st.st_mode))
        entry.kind = Kind::directory;
    else if (S_ISLNK(st.st_mode))
        entry.kind = Kind::symbolicLink;
    entry.device = std::uint64_t(st.st_dev);
    entry.inode = std::uint64_t(st.st_ino);
    entry.size = std::int64_t(st.st_size);
    return entry;
}

std::optional<QStringList> FileEntry::list(const QString& folder)
{
    DIR* directory = ::opendir(LocalFileName::encode(folder).constData());
    if (!directory)
        return std::nullopt;
    // An empty folder gives an empty list, not nullopt; names stay in readdir's order, unsorted.
    QStringList names;
    while (const dirent* entry = ::readdir(directory)) {
        const QString name = LocalFileName::decode(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(directory);
    return names;
}
} // namespace mivato
