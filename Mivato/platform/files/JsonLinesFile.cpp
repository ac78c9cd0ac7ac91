#include "platform/files/JsonLinesFile.h"

#include "base/FileSystemError.h"
#include "base/JsonText.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/files/JsonLineWriter.h"
#include "platform/files/RegularFile.h"

#include "common/WriteAll.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace mivato {
namespace {
[[noreturn]] void throwReadFailure(const QString& path, const RegularFile::Failure& failure)
{
    switch (failure.kind) {
    case RegularFile::Failure::Kind::notRegular:
        throw FileSystemError(
            FileSystemError::Kind::notRegularFile, path, QStringLiteral("%1 is not a regular file").arg(path));
    case RegularFile::Failure::Kind::tooLarge:
        throw FileSystemError(FileSystemError::Kind::tooLarge, path,
            QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(JsonLinesFile::maxFileBytes));
    case RegularFile::Failure::Kind::missing:
    case RegularFile::Failure::Kind::unreadable:
        break;
    }
    throw FileSystemError(
        FileSystemError::Kind::readFailed, path, QStringLiteral("cannot read %1: %2").arg(path, failure.detail));
}
} // namespace

// Held across every change of the file, by all processes: the in-process
// FileLock alone cannot keep a second copy of the application from
// appending between a rewrite's read and its rename.
class JsonLinesFile::ProcessLock {
public:
    enum class Mode { exclusive, shared };

    // Throws FileSystemError when the lock file cannot be opened; with
    // `optional`, goes on without the lock instead (a reader in a folder it
    // may not write to).
    ProcessLock(const QString& lockPath, Mode mode, bool optional = false)
        : fd_(::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (fd_.get() < 0) {
            if (optional)
                return;
            throw FileSystemError::fromErrno(
                FileSystemError::Kind::writeFailed, lockPath, QStringLiteral("cannot open %1").arg(lockPath), errno);
        }
        while (::flock(fd_.get(), mode == Mode::exclusive ? LOCK_EX : LOCK_SH) != 0) {
            if (errno != EINTR)
                throw FileSystemError::fromErrno(FileSystemError::Kind::writeFailed, lockPath,
                    QStringLiteral("cannot lock %1").arg(lockPath), errno);
        }
    }

private:
    FileDescriptor fd_; // closing it releases the lock
};

JsonLinesFile::JsonLinesFile(const QString& path)
    : path_(path)
    , lockPath_(path + QStringLiteral(".lock"))
    , lock_(path)
{
}

void JsonLinesFile::append(QByteArray line)
{
    std::lock_guard guard(lock_);
    ensureFolder();
    const ProcessLock processLock(lockPath_, ProcessLock::Mode::exclusive);
    const QByteArray name = QFile::encodeName(path_);
    const auto failure = [this](const char* what) {
        return FileSystemError::fromErrno(
            FileSystemError::Kind::writeFailed, path_, QString::fromLatin1(what).arg(path_), errno);
    };
    const auto notRegular = [this] {
        return FileSystemError(
            FileSystemError::Kind::notRegularFile, path_, QStringLiteral("%1 is not a regular file").arg(path_));
    };
    // Opening a device node can have effects of its own, so what is at the
    // path (or at the end of its links) is looked at before it is opened; a
    // link to nothing would have the open create a file wherever it points.
    struct stat status { };
    if (::stat(name.constData(), &status) == 0 ? !S_ISREG(status.st_mode) : ::lstat(name.constData(), &status) == 0)
        throw notRegular();
    // O_APPEND: every write lands at the end of the file as it is then, even
    // if a writer that ignores the lock added to it in between.
    FileDescriptor fd(::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600));
    if (fd.get() < 0)
        throw failure("cannot open %1");
    if (::fstat(fd.get(), &status) != 0)
        throw failure("cannot read %1");
    if (!S_ISREG(status.st_mode))
        throw notRegular();
    // Past the limit every later read would fail, and the whole file with it.
    if (status.st_size + line.size() + 2 > maxFileBytes)
        throw FileSystemError(FileSystemError::Kind::tooLarge, path_,
            QStringLiteral("%1 would grow past %2 bytes").arg(path_).arg(maxFileBytes));
    // The line feeds go into the line itself: one write keeps the record whole
    // against writers that ignore the lock, and a long line is not copied.
    if (status.st_size > 0) {
        char last = '\n';
        if (::pread(fd.get(), &last, 1, status.st_size - 1) != 1)
            throw failure("cannot read %1");
        if (last != '\n')
            line.prepend('\n');
    }
    line.append('\n');
    if (!writeAll(fd.get(), line.constData(), std::size_t(line.size())))
        throw failure("cannot write %1");
    if (::fsync(fd.get()) != 0)
        throw failure("cannot sync %1");
}

std::vector<QByteArray> JsonLinesFile::lines()
{
    std::lock_guard guard(lock_);
    if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir())
        return {};
    const ProcessLock processLock(lockPath_, ProcessLock::Mode::shared, true);
    return readLinesLocked();
}

std::vector<QByteArray> JsonLinesFile::indexedLines(JsonLinesIndex& index, const Choice& choose)
{
    static_assert(maxFileBytes <= std::numeric_limits<quint32>::max(), "the index keeps offsets in 32 bits");
    std::lock_guard guard(lock_);
    const auto missing = [&] {
        index.clear();
        choose(index.entries());
        return std::vector<QByteArray>();
    };
    if (!QFileInfo(QFileInfo(path_).absolutePath()).isDir())
        return missing();
    const ProcessLock processLock(lockPath_, ProcessLock::Mode::shared, true);
    std::optional<FileDescriptor> file;
    if (const std::optional<RegularFile::Failure> failure = RegularFile::open(path_, maxFileBytes, file)) {
        if (failure->kind == RegularFile::Failure::Kind::missing)
            return missing();
        throwReadFailure(path_, *failure);
    }
    index.update(file->get(), path_);
    std::vector<QByteArray> lines;
    for (const std::size_t chosen : choose(index.entries()))
        lines.push_back(index.line(file->get(), index.entries().at(chosen), path_));
    return lines;
}
qsizetype JsonLinesFile::removeLines(const std::function<bool(const QByteArray&)>& remove,
    const std::function<void(const std::vector<QByteArray>&)>& check)
{
    qsizetype removed = 0;
    rewrite([&](std::vector<QByteArray> lines) -> std::optional<std::vector<QByteArray>> {
        if (check)
            check(lines);
        std::vector<QByteArray> kept;
        kept.reserve(lines.size());
        for (QByteArray& line : lines) {
            if (remove(line))
                ++removed;
            else
                kept.push_back(std::move(line));
        }
        if (removed == 0)
            return std::nullopt;
        return kept;
    });
    return removed;
}

bool JsonLinesFile::rewrite(const Change& change)
{
    std::lock_guard guard(lock_);
    // Without a folder there is no file another process could be adding to;
    // readers then make nothing on disk.
    std::optional<ProcessLock> processLock;
    if (QFileInfo(QFileInfo(path_).absolutePath()).isDir())
        processLock.emplace(lockPath_, ProcessLock::Mode::exclusive);
    std::optional<std::vector<QByteArray>> next = change(readLinesLocked());
    if (!next)
        return false;
    if (!processLock) {
        ensureFolder();
        processLock.emplace(lockPath_, ProcessLock::Mode::exclusive);
    }
    qsizetype size = 0;
    for (const QByteArray& line : *next)
        size += line.size() + 1;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray& line : *next) {
        bytes.append(line);
        bytes.append('\n');
    }
    // Under the exclusive lock no other rewrite is under way: any temporary
    // file still beside this one was left by a process killed mid-rewrite.
    AtomicFile::removeLeftoverTemporaries(path_);
    AtomicFile::Options options;
    options.maxBytes = maxFileBytes;
    AtomicFile::writeOrThrow(path_, bytes, options);
    return true;
}

QByteArray JsonLinesFile::encode(const nlohmann::json& record)
{
    JsonLineWriter line;
    line.value(record);
    return line.take();
}

std::vector<QByteArray> JsonLinesFile::readLinesLocked() const
{
    std::variant<QByteArray, RegularFile::Failure> read = RegularFile::read(path_, maxFileBytes);
    if (const auto* failure = std::get_if<RegularFile::Failure>(&read)) {
        if (failure->kind == RegularFile::Failure::Kind::missing)
            return {};
        throwReadFailure(path_, *failure);
    }
    const QByteArray& content = std::get<QByteArray>(read);
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        if (end > start)
            lines.push_back(content.sliced(start, end - start));
        start = end + 1;
    }
    return lines;
}

void JsonLinesFile::ensureFolder() const
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo(folder).isDir() && !AppPaths::makePrivateFolder(folder))
        throw FileSystemError(
            FileSystemError::Kind::createFailed, folder, QStringLiteral("cannot create the folder %1").arg(folder));
}
} // namespace mivato
