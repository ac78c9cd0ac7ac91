#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go
// to a temporary file in the same folder, are flushed to disk, and the file is
// renamed over the target. New files get mode 0600. A path that is a symbolic
// link is written through to the link's final target; the link stays.
#include <QByteArray>
#include <QString>
#include <optional>

namespace mivato::AtomicFile {
struct Result {
    bool ok = false;
    QString error; // the system's description when !ok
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
};
Result write(const QString& path, const QByteArray& data, const Options& options);

// fsync of an existing file (and nothing else).
Result syncFile(const QString& path);
} // namespace mivato::AtomicFile
