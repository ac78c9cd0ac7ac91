#include "base/FileSystemError.h"

#include <cstring>

namespace mivato {
FileSystemError::FileSystemError(const QString& description)
    : std::runtime_error(description.toStdString())
{
}

FileSystemError FileSystemError::fromErrno(const QString& what, int error)
{
    return FileSystemError(what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

QString FileSystemError::localizedDescription() const
{
    return QString::fromUtf8(what());
}
} // namespace mivato
