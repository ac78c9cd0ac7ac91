#pragma once
// The one file a store with an in-memory copy keeps its state in (the
// preferences, the queue's job list). Reads are bounded by the store's limit;
// a save longer than that limit is refused before anything is written, since
// the store could never read it back. A path that holds, or links to,
// anything but a regular file (a pipe, a device node, a socket), or a file
// the system will not open, is neither read again nor written: the store says
// so once and runs from memory for the rest of the session, leaving the path
// as it is.
//
//     StoreFile file(path, maxBytes, QStringLiteral("preferences"));
//     const auto bytes = file.read();          // a refused kind already turned the file off
//     if (const auto error = file.write(bytes)) log(*error);
//
// Thread rule: one thread at a time.
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace mivato {
class StoreFile {
public:
    // `name` stands for the store in the one log line.
    StoreFile(QString path, qint64 maxBytes, QString name);

    const QString& path() const { return path_; }
    qint64 maxBytes() const { return maxBytes_; }
    // False once the store runs from memory.
    bool isPersistent() const { return persistent_; }

    // The whole file. A file that is not regular or cannot be opened turns
    // the store to memory before the failure is handed back; a missing or
    // oversize file does not (the store decides about those).
    std::variant<QByteArray, RegularFile::Failure> read();

    // Writes the bytes atomically, making the folder (mode 0700) when
    // missing. None when written or when the store runs from memory (also
    // when this very write found something else at the path); otherwise
    // what went wrong, for the store's own log line or error.
    std::optional<QString> write(const QByteArray& bytes, AtomicFile::Sync sync = AtomicFile::Sync::yes);

    // Stops writing for this session and says why, once.
    void runFromMemory(const QString& reason);

private:
    // A save cut short by a crash leaves its temporary file beside the store's
    // own; the first read or write of the session clears such leftovers.
    void removeLeftoversOnce();

    QString path_;
    qint64 maxBytes_;
    QString name_;
    bool persistent_ = true;
    bool swept_ = false;
};
} // namespace mivato
