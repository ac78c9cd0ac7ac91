#pragma once
// Where each record of a JSON Lines file starts, how long its line is, and
// one number for it (a record's date, in the histories), kept from one read
// to the next, so a reader that needs a few records of a long file decodes
// only those. It holds while the file is unchanged: the same device, inode,
// size and modification and change times. A file that only grew (appends)
// is indexed on from its old end; after any other change (a rewrite, which
// replaces the file) the whole file is indexed again, but a line the index
// has seen before, byte for byte, is not decoded again.
//
//     JsonLinesIndex index([](std::string_view line) { return dateOf(line); });
//     const auto lines = file.indexedLines(index, choose);   // see JsonLinesFile
//
// Thread rule: not thread-safe; JsonLinesFile works on it under the file's locks.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace mivato {
class JsonLinesIndex {
public:
    // The number of a line, or none when the line is no record; it is then
    // left out, as a store's load skips it.
    using KeyOf = std::function<std::optional<qint64>(std::string_view line)>;

    struct Entry {
        qint64 key;
        quint64 hash; // of the line's bytes, to know the line again in a rewritten file
        quint32 offset;
        quint32 length; // without the line feed
    };

    explicit JsonLinesIndex(KeyOf keyOf);

    // The records, in file order.
    const std::vector<Entry>& entries() const { return entries_; }

    // Brings the index in line with the regular file open as `fd`. Throws
    // FileSystemError, naming `path`, when it cannot be read or changes while
    // it is read.
    void update(int fd, const QString& path);
    // Forgets the file, as when it is missing.
    void clear();

    // The line of `entry`, read from `fd`; throws as `update`.
    QByteArray line(int fd, const Entry& entry, const QString& path) const;

private:
    struct Version {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        friend bool operator==(const Version&, const Version&) = default;
    };
    using OnLine = std::function<void(qint64 offset, std::string_view line)>;

    void rebuild(int fd, const Version& version, const QString& path);
    void extend(int fd, const Version& version, const QString& path);
    bool endIsUnchanged(int fd, const QString& path) const;
    // Calls `onLine` for each nonblank line of [from, to), the last one also
    // when no line feed ends it, and returns the offset after the last line feed.
    static qint64 scan(int fd, qint64 from, qint64 to, const QString& path, const OnLine& onLine);

    KeyOf keyOf_;
    std::vector<Entry> entries_;
    std::optional<Version> version_;
    qint64 completeEnd_ = 0; // after the last line feed; what follows is indexed again when the file grows
    quint64 endHash_ = 0; // of the bytes just before completeEnd_
};
} // namespace mivato
