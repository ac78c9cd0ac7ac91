#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go
// to a temporary file in the same folder, are flushed to disk, and the file is
// renamed over the target. New files get mode 0600, unless the caller writes
// a file the user asked to save somewhere (see Options). A path that is a symbolic
// link to a regular file is written through to that file; the link stays.
// Anything else at the path or at the end of its links (a device node, a
// pipe, a socket, a folder, a link to nothing) is refused untouched: a rename
// would replace a device node even in /dev.
#include <QByteArray>
#include <QString>
#include <optional>

namespace mivato::AtomicFile {
struct Result {
    // Why nothing was attempted, so a store can tell its file's kind from a
    // full disk.
    enum class Refusal { none, notRegular, tooLarge };

    bool ok = false;
    QString error; // the system's description when !ok
    Refusal refusal = Refusal::none;
};

enum class Sync { yes, no };

Result write(const QString& path, const QByteArray& data, Sync sync = Sync::yes);

struct Options {
    Sync sync = Sync::yes;
    // The temporary file's name in the target's folder; empty: a fresh random
    // name. A named file that already exists is never reused.
    QString temporaryName;
    // Permission bits for the result, also when the file existed with others.
    std::optional<unsigned> mode;
    // Who may read a file made new (without `mode`; an existing file keeps
    // its own): only the user, as for the application's own stores, or
    // whoever the user's umask and the folder's default ACL let, as for a
    // file the user saves somewhere, like any editor's save.
    enum class NewFile { privateToUser, asUmaskGives };
    NewFile newFile = NewFile::privateToUser;
    // Data longer than this is refused before anything is written: the
    // limit the file's reader applies, so nothing is saved that could not
    // be read back.
    std::optional<qint64> maxBytes;
};
Result write(const QString& path, const QByteArray& data, const Options& options);
// The same for stores that report errors by throwing: FileSystemError of kind
// `notRegularFile`, `tooLarge` or `writeFailed`.
void writeOrThrow(const QString& path, const QByteArray& data, const Options& options);

// fsync of an existing file (and nothing else).
Result syncFile(const QString& path);

// Removes the temporary files that writes of `path` with a fresh random name
// left behind when the process was killed mid-write ("<name>.XXXXXX": regular
// files of this user, never a link or anything else) and returns how many
// went. Only for a caller that knows no write of `path` runs meanwhile: a
// store when it starts, or one that holds the file's lock.
int removeLeftoverTemporaries(const QString& path);
} // namespace mivato::AtomicFile
