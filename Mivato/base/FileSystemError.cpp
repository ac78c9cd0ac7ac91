/*
 * Builds a file system error whose wording is complete once constructed, optionally from an errno
 * value.
 */
#include "base/FileSystemError.h"

#include <cstring>

namespace mivato {
FileSystemError::FileSystemError(Kind kind, QString path, QString description)
    : KindedError(kind)
    , path(std::move(path))
    , description(std::move(description))
{
    // Runs in the body, after `path` and `description` are set.
    describe();
}

FileSystemError FileSystemError::fromErrno(Kind kind, const QString& path, const QString& what, int error)
{
    return { kind, path, what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)) };
}
} // namespace mivato
