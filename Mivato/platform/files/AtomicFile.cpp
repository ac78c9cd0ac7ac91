#include "platform/files/AtomicFile.h"

#include "base/FileSystemError.h"

#include "common/WriteAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace mivato::AtomicFile {
namespace {
Result failure(const char* what)
{
    return { false, QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)) };
}

Result refused(Result::Refusal refusal, QString why)
{
    return { false, std::move(why), refusal };
}

// Six letters or digits, as mkstemp puts in its names.
QByteArray randomSuffix()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix)
        c = alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))];
    return suffix;
}

// The file a path names: a symbolic link is followed to its final target, so
// the replacement lands there and the link stays in place. None when the path
// holds, or its links end in, anything a rename must not replace.
std::optional<QString> finalTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    struct stat status { };
    if (::lstat(QFile::encodeName(target).constData(), &status) != 0) {
        // A link to nothing is no link to a regular file; any other failure
        // is the system's to report when the temporary file is made.
        if (errno == ENOENT && target != path)
            return std::nullopt;
        return target;
    }
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return target;
}
} // namespace

Result write(const QString& linkOrPath, const QByteArray& data, Sync sync)
{
    Options options;
    options.sync = sync;
    return write(linkOrPath, data, options);
}

Result write(const QString& linkOrPath, const QByteArray& data, const Options& options)
{
    const Sync sync = options.sync;
    if (options.maxBytes && data.size() > *options.maxBytes)
        return refused(Result::Refusal::tooLarge,
            QStringLiteral("%1 bytes are more than the %2 bytes the file may hold")
                .arg(data.size())
                .arg(*options.maxBytes));
    const std::optional<QString> resolved = finalTarget(linkOrPath);
    if (!resolved)
        return refused(Result::Refusal::notRegular,
            QStringLiteral("%1 is not a regular file or a link to one; it is left as it is").arg(linkOrPath));
    const QString& path = *resolved;
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp;
    int fd = -1;
    struct stat existing { };
    const bool exists = ::stat(target.constData(), &existing) == 0;
    const bool umaskGives = !options.mode && !exists && options.newFile == Options::NewFile::asUmaskGives;
    if (options.temporaryName.isEmpty() && umaskGives) {
        // mkstemp makes the file 0600 whatever the umask. Created 0666, it
        // gets what the umask (or the folder's default ACL) leaves; reading
        // the umask instead would mean changing it under the other threads.
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temp = target + '.' + randomSuffix();
            fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
    } else if (options.temporaryName.isEmpty()) {
        temp = target + ".XXXXXX";
        fd = ::mkstemp(temp.data());
    } else {
        temp = QFile::encodeName(QFileInfo(path).absolutePath() + QLatin1Char('/') + options.temporaryName);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, umaskGives ? 0666 : 0600);
    }
    if (fd < 0)
        return failure("cannot create temporary file");
    // Keep the mode of an existing file unless told otherwise; new files are
    // private unless the umask was asked for, which the kernel has applied.
    if (!umaskGives)
        ::fchmod(fd, options.mode ? mode_t(*options.mode) : exists ? (existing.st_mode & 07777) : 0600);
    if (!writeAll(fd, data.constData(), std::size_t(data.size())) || (sync == Sync::yes && ::fsync(fd) != 0)) {
        Result r = failure("cannot write file");
        ::close(fd);
        ::unlink(temp.constData());
        return r;
    }
    if (::close(fd) != 0) {
        Result r = failure("cannot close file");
        ::unlink(temp.constData());
        return r;
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        Result r = failure("cannot replace file");
        ::unlink(temp.constData());
        return r;
    }
    if (sync == Sync::yes) {
        // Make the rename itself durable.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return { true, {} };
}

void writeOrThrow(const QString& path, const QByteArray& data, const Options& options)
{
    const Result result = write(path, data, options);
    if (result.ok)
        return;
    const FileSystemError::Kind kind = result.refusal == Result::Refusal::notRegular
        ? FileSystemError::Kind::notRegularFile
        : result.refusal == Result::Refusal::tooLarge ? FileSystemError::Kind::tooLarge
                                                      : FileSystemError::Kind::writeFailed;
    throw FileSystemError(kind, path, result.error);
}

Result syncFile(const QString& path)
{
    // Never waits on a pipe put in the file's place after it was written.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure("cannot open file");
    const bool ok = ::fsync(fd) == 0;
    Result r = ok ? Result { true, {} } : failure("cannot sync file");
    ::close(fd);
    return r;
}

int removeLeftoverTemporaries(const QString& path)
{
    // The six characters mkstemp puts in place of "XXXXXX".
    constexpr qsizetype randomLength = 6;
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1Char('.');
    const auto isRandomPart = [](QStringView text) {
        return text.size() == randomLength && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() < 128 && std::isalnum(static_cast<unsigned char>(c.unicode()));
        });
    };
    const QStringList candidates = QDir(target.absolutePath())
                                       .entryList({ prefix + QStringLiteral("??????") },
                                           QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString& name : candidates) {
        if (!isRandomPart(QStringView(name).mid(prefix.size())))
            continue;
        const QByteArray leftover = QFile::encodeName(target.absolutePath() + QLatin1Char('/') + name);
        struct stat status { };
        if (::lstat(leftover.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid())
            continue;
        if (::unlink(leftover.constData()) == 0)
            ++removed;
    }
    return removed;
}
} // namespace mivato::AtomicFile
