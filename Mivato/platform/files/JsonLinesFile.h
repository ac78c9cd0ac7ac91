#pragma once
// The JSON Lines file protocol both histories share: one compact JSON object a
// line, every line ended by a line feed, appends synced per line, changes made
// by rewriting the whole file atomically and syncing it.
//
// Every operation holds the file's lock (FileLock), shared by all objects on
// the same path, and an advisory lock (flock) on "<file>.lock" beside it, so
// a rewrite's read and write never straddle an append made on another thread
// or in another process; appends go through O_APPEND. The lock file is never
// replaced, so the lock outlives the rename of a rewrite. Lines are handed
// out as raw bytes, so a store can carry lines it cannot decode (damaged,
// nested too deep, or written by a newer version) through a rewrite
// unchanged.
#include "base/DecodingError.h"
#include "platform/files/FileLock.h"
#include "platform/files/JsonLinesIndex.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato {
class JsonLinesFile {
public:
    explicit JsonLinesFile(const QString& path);

    const QString& path() const { return path_; }

    // Adds `line` (which holds no line feed) and a line feed at the end of the
    // file, creating the folder (mode 0700) and the file (mode 0600) when
    // missing. When the file ends in an unfinished line (an append cut short),
    // that line is ended first so the new record stands on a line of its own.
    // Synced to disk before it returns. Throws FileSystemError, with nothing
    // written, when the path is or links to no regular file (`notRegularFile`)
    // or the file would grow past `maxFileBytes` (`tooLarge`). Taken by value:
    // a line handed over with std::move is written without a copy.
    void append(QByteArray line);

    // Longer files are refused rather than read into memory.
    static constexpr qint64 maxFileBytes = 256 * 1024 * 1024;

    // The file's lines in order, without their line feeds; blank lines are
    // dropped. A missing file has no lines. Throws FileSystemError when an
    // existing file cannot be read, is not a regular file (a pipe or device
    // is never opened for reading) or is longer than `maxFileBytes`.
    std::vector<QByteArray> lines();

    // The lines `choose` picks by their position among the entries of
    // `index`, in the order it gives them. The index is first brought in line
    // with the file, and the lines are read from the same open file under the
    // same locks, so they are the lines the entries describe. A missing file
    // has no entries. Throws FileSystemError as `lines` does.
    using Choice = std::function<std::vector<std::size_t>(const std::vector<JsonLinesIndex::Entry>& entries)>;
    std::vector<QByteArray> indexedLines(JsonLinesIndex& index, const Choice& choose);

    // Hands the current lines to `change`; when it returns new lines, they
    // replace the file atomically and are synced. Returns whether the file was
    // written. An exception from `change` leaves the file as it was, and so
    // do new lines longer than `maxFileBytes` (FileSystemError `tooLarge`).
    using Change = std::function<std::optional<std::vector<QByteArray>>(std::vector<QByteArray> lines)>;
    bool rewrite(const Change& change);

    // Drops the lines `remove` picks, in one rewrite, and returns how many
    // went; the file is not written when none did. `check` sees all lines
    // first and may throw to leave the file as it was.
    qsizetype removeLines(const std::function<bool(const QByteArray& line)>& remove,
        const std::function<void(const std::vector<QByteArray>& lines)>& check = {});

    // One record as a line: compact JSON with "/" escaped as "\/". Throws
    // EncodingError for a number that is not finite. JsonLineWriter writes the
    // same line without the whole document.
    static QByteArray encode(const nlohmann::json& record);

private:
    class ProcessLock;
    std::vector<QByteArray> readLinesLocked() const;
    void ensureFolder() const;

    QString path_;
    QString lockPath_;
    FileLock lock_;
};
} // namespace mivato
