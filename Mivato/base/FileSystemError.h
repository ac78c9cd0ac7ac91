#pragma once
// A failure of the file system (create, open, read, write, replace, sync,
// remove), or a store file that is no regular file or is too large to read.
// `description` carries the whole wording with the system's own text.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class FileSystemErrorKind {
    createFailed, // a folder or file could not be made
    readFailed,
    writeFailed, // writing, replacing or syncing
    removeFailed,
    notRegularFile, // a folder, pipe, socket or device where a data file belongs
    tooLarge, // longer than the store reads
};

class FileSystemError : public KindedError<FileSystemErrorKind> {
public:
    FileSystemError(Kind kind, QString path, QString description);
    // "<what>: <strerror>".
    static FileSystemError fromErrno(Kind kind, const QString& path, const QString& what, int error);

    QString localizedDescription() const override { return description; }

    QString path;
    QString description;
};
} // namespace mivato
