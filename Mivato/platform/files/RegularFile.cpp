#include "platform/files/RegularFile.h"

#include "base/LocalFileName.h"
#include "platform/files/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace mivato::RegularFile {
namespace {
Failure systemFailure(int error)
{
    // A file in place of a folder on the way also means nothing is at the path.
    return { error == ENOENT || error == ENOTDIR ? Failure::Kind::missing : Failure::Kind::unreadable,
        QString::fromLocal8Bit(std::strerror(error)) };
}

// Opens what this file's functions may look into. Opening some devices
// already has effects, so kind and size are checked first; the open itself
// never waits (O_NONBLOCK), and the kind is checked again on what was opened
// in case the path changed in between.
std::optional<Failure> openRegular(
    const QString& path, qint64 limitBytes, std::optional<FileDescriptor>& file, struct stat& status)
{
    const QByteArray nativePath = LocalFileName::encode(path);
    if (::stat(nativePath.constData(), &status) != 0)
        return systemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return Failure { Failure::Kind::notRegular, {} };
    if (status.st_size > limitBytes)
        return Failure { Failure::Kind::tooLarge, {} };
    file.emplace(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file->get() < 0)
        return systemFailure(errno);
    if (::fstat(file->get(), &status) != 0)
        return systemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return Failure { Failure::Kind::notRegular, {} };
    if (status.st_size > limitBytes)
        return Failure { Failure::Kind::tooLarge, {} };
    return std::nullopt;
}
} // namespace

std::variant<QByteArray, Failure> read(const QString& path, qint64 limitBytes)
{
    std::optional<FileDescriptor> file;
    struct stat status { };
    if (std::optional<Failure> failure = openRegular(path, limitBytes, file, status))
        return *failure;

    // One byte beyond the limit tells a file that grew since its size was read.
    QByteArray bytes(qsizetype(std::min<qint64>(status.st_size, limitBytes) + 1), Qt::Uninitialized);
    qsizetype total = 0;
    while (true) {
        if (total == bytes.size()) {
            if (total > limitBytes)
                return Failure { Failure::Kind::tooLarge, {} };
            bytes.resize(std::min<qint64>(limitBytes + 1, qint64(bytes.size()) * 2));
        }
        const ssize_t count = ::read(file->get(), bytes.data() + total, size_t(bytes.size() - total));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return systemFailure(errno);
        }
        if (count == 0)
            break;
        total += count;
    }
    bytes.truncate(total);
    return bytes;
}

std::optional<Failure> open(const QString& path, qint64 limitBytes, std::optional<FileDescriptor>& file)
{
    struct stat status { };
    return openRegular(path, limitBytes, file, status);
}

std::optional<Failure> check(const QString& path, qint64 limitBytes)
{
    std::optional<FileDescriptor> file;
    struct stat status { };
    return openRegular(path, limitBytes, file, status);
}

std::variant<QString, Failure> canonicalReadablePath(const QString& path)
{
    if (std::optional<Failure> failure = check(path, std::numeric_limits<qint64>::max()))
        return *failure;
    char* resolved = ::realpath(LocalFileName::encode(path).constData(), nullptr);
    if (!resolved)
        return systemFailure(errno);
    const QString canonical = LocalFileName::decode(resolved);
    ::free(resolved);
    return canonical;
}
} // namespace mivato::RegularFile
