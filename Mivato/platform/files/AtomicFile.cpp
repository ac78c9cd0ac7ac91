#include "platform/files/AtomicFile.h"

#include "WriteAll.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mivato::AtomicFile {
namespace {
Result failure(const char* what)
{
    return { false, QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)) };
}

// The file a path names: a symbolic link is followed to its final target, so
// the replacement lands there and the link stays in place.
QString finalTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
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
    const QString path = finalTarget(linkOrPath);
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp;
    int fd = -1;
    if (options.temporaryName.isEmpty()) {
        temp = target + ".XXXXXX";
        fd = ::mkstemp(temp.data());
    } else {
        temp = QFile::encodeName(QFileInfo(path).absolutePath() + QLatin1Char('/') + options.temporaryName);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (fd < 0)
        return failure("cannot create temporary file");
    // Keep the mode of an existing file unless told otherwise; new files are private.
    struct stat existing { };
    const mode_t mode = options.mode                 ? mode_t(*options.mode)
        : ::stat(target.constData(), &existing) == 0 ? (existing.st_mode & 07777)
                                                     : 0600;
    ::fchmod(fd, mode);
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

Result syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return failure("cannot open file");
    const bool ok = ::fsync(fd) == 0;
    Result r = ok ? Result { true, {} } : failure("cannot sync file");
    ::close(fd);
    return r;
}
} // namespace mivato::AtomicFile
