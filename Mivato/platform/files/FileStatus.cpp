/*
 * Answers come from lstat for the entry itself and from statvfs for its volume; a failed call
 * gives false or nullopt.
 */
#include "platform/files/FileStatus.h"

#include <QFile>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace mivato::FileStatus {
namespace {
std::optional<struct stat> linkStatus(const QString& path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}
} // namespace

bool exists(const QString& path)
{
    return linkStatus(path).has_value();
}

bool isOwnFolder(const QString& path)
{
    const auto st = linkStatus(path);
    return st && S_ISDIR(st->st_mode) && st->st_uid == ::geteuid();
}

std::optional<std::int64_t> availableBytes(const QString& path)
{
    struct statvfs info { };
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Free blocks count in units of f_frsize: 1000 of 4096 bytes give 4096000.
    return std::int64_t(info.f_bavail) * std::int64_t(info.f_frsize);
}

std::optional<std::int64_t> allocatedBytes(const QString& path)
{
    const auto st = linkStatus(path);
    if (!st)
        return std::nullopt;
    // st_blocks counts 512-byte units whatever the volume's block size, so 8 means 4096 bytes.
    return std::int64_t(st->st_blocks) * 512;
}
} // namespace mivato::FileStatus
