#include "platform/files/JsonLinesIndex.h"

#include "base/FileSystemError.h"
#include "platform/files/HeapTrim.h"

#include <QByteArrayView>
#include <QHashFunctions>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace mivato {
namespace {
// The bytes before the old end that must be the same for a longer file to
// count as grown: a file rewritten in place almost never keeps them.
constexpr qint64 endCheckBytes = 4096;
// A whole file is indexed in pieces of this size, never read into memory at once.
constexpr qint64 chunkBytes = qint64(1) << 20;

quint64 hashOf(std::string_view bytes)
{
    return quint64(qHash(QByteArrayView(bytes.data(), qsizetype(bytes.size())), 0));
}

qint64 nanoseconds(const struct timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + qint64(time.tv_nsec);
}

FileSystemError readFailure(const QString& path, int error)
{
    return FileSystemError::fromErrno(
        FileSystemError::Kind::readFailed, path, QStringLiteral("cannot read %1").arg(path), error);
}

void readExactly(int fd, qint64 offset, char* into, qint64 length, const QString& path)
{
    while (length > 0) {
        const ssize_t count = ::pread(fd, into, std::size_t(length), off_t(offset));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw readFailure(path, errno);
        }
        if (count == 0)
            throw FileSystemError(
                FileSystemError::Kind::readFailed, path, QStringLiteral("%1 shrank while it was read").arg(path));
        into += count;
        offset += count;
        length -= count;
    }
}

QByteArray readAt(int fd, qint64 offset, qint64 length, const QString& path)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    readExactly(fd, offset, bytes.data(), length, path);
    return bytes;
}

// Of the bytes just before `end`.
quint64 hashBefore(int fd, qint64 end, const QString& path)
{
    const qint64 from = std::max<qint64>(0, end - endCheckBytes);
    const QByteArray bytes = readAt(fd, from, end - from, path);
    return hashOf({ bytes.constData(), std::size_t(bytes.size()) });
}
} // namespace

JsonLinesIndex::JsonLinesIndex(KeyOf keyOf)
    : keyOf_(std::move(keyOf))
{
}

void JsonLinesIndex::update(int fd, const QString& path)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        throw readFailure(path, errno);
    // Offsets are kept in 32 bits; the stores refuse far smaller files.
    if (status.st_size > qint64(std::numeric_limits<quint32>::max()))
        throw FileSystemError(FileSystemError::Kind::tooLarge, path, QStringLiteral("%1 is too large").arg(path));
    const Version now { quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
        nanoseconds(status.st_mtim), nanoseconds(status.st_ctim) };
    if (version_ == now)
        return;
    const bool grown = version_ && version_->device == now.device && version_->inode == now.inode
        && now.size > version_->size && hashBefore(fd, completeEnd_, path) == endHash_;
    // Should reading fail half-way, the next call indexes the file afresh.
    version_.reset();
    if (grown)
        extend(fd, now, path);
    else
        rebuild(fd, now, path);
    endHash_ = hashBefore(fd, completeEnd_, path);
    version_ = now;
}

void JsonLinesIndex::clear()
{
    std::vector<Entry>().swap(entries_);
    version_.reset();
    completeEnd_ = 0;
    endHash_ = 0;
}

QByteArray JsonLinesIndex::line(int fd, const Entry& entry, const QString& path) const
{
    return readAt(fd, entry.offset, entry.length, path);
}

void JsonLinesIndex::extend(int fd, const Version& version, const QString& path)
{
    // A last line without its line feed may have been finished since.
    while (!entries_.empty() && entries_.back().offset >= completeEnd_)
        entries_.pop_back();
    completeEnd_ = scan(fd, completeEnd_, version.size, path, [this](qint64 offset, std::string_view line) {
        if (const std::optional<qint64> key = keyOf_(line))
            entries_.push_back({ *key, hashOf(line), quint32(offset), quint32(line.size()) });
    });
}

void JsonLinesIndex::rebuild(int fd, const Version& version, const QString& path)
{
    {
        // A rewrite keeps most lines byte for byte; their keys need no decoding.
        struct Known {
            qint64 key;
            quint32 length;
        };
        std::unordered_map<quint64, Known> known;
        known.reserve(entries_.size());
        for (const Entry& entry : entries_)
            known.emplace(entry.hash, Known { entry.key, entry.length });
        std::vector<Entry> entries;
        entries.reserve(entries_.size());
        completeEnd_ = scan(fd, 0, version.size, path, [&](qint64 offset, std::string_view line) {
            const quint64 hash = hashOf(line);
            const auto found = known.find(hash);
            const std::optional<qint64> key = found != known.end() && found->second.length == line.size()
                ? std::optional(found->second.key)
                : keyOf_(line);
            if (key)
                entries.push_back({ *key, hash, quint32(offset), quint32(line.size()) });
        });
        entries.shrink_to_fit();
        entries_ = std::move(entries);
    }
    // Decoding a whole file on a pool thread leaves that thread's heap grown otherwise.
    HeapTrim::releaseFreeMemory();
}

qint64 JsonLinesIndex::scan(int fd, qint64 from, qint64 to, const QString& path, const OnLine& onLine)
{
    QByteArray buffer; // the file's bytes from `start` on
    qint64 start = from;
    qint64 next = from;
    qsizetype searched = 0; // the bytes of `buffer` known to hold no line feed
    while (next < to) {
        const qsizetype kept = buffer.size();
        const qint64 count = std::min(chunkBytes, to - next);
        buffer.resize(kept + qsizetype(count));
        readExactly(fd, next, buffer.data() + kept, count, path);
        next += count;
        qsizetype lineStart = 0;
        for (qsizetype end = buffer.indexOf('\n', searched); end >= 0; end = buffer.indexOf('\n', lineStart)) {
            if (end > lineStart)
                onLine(start + lineStart, { buffer.constData() + lineStart, std::size_t(end - lineStart) });
            lineStart = end + 1;
        }
        buffer.remove(0, lineStart);
        start += lineStart;
        searched = buffer.size();
    }
    if (!buffer.isEmpty())
        onLine(start, { buffer.constData(), std::size_t(buffer.size()) });
    return start;
}
} // namespace mivato
