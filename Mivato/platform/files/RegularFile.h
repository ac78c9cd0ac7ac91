#pragma once
// Reads a whole file that must be a regular file of bounded size: a pipe,
// socket or device put where a data file belongs is refused before a byte is
// read, so the reader never blocks on it or reads without end.
//
//     const auto bytes = RegularFile::read(path, 8 * 1024 * 1024);
//     if (auto* failure = std::get_if<RegularFile::Failure>(&bytes)) ... failure->kind
//
// Thread rule: free function without state; any thread.
#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace mivato {
class FileDescriptor;
}

namespace mivato::RegularFile {
struct Failure {
    enum class Kind {
        missing, // nothing is at the path
        notRegular, // a folder, pipe, socket or device
        tooLarge, // longer than the limit (also when it grew while being read)
        unreadable, // the system refused to open or read it
    };
    Kind kind;
    QString detail; // the system's wording, for logs and messages
};

std::variant<QByteArray, Failure> read(const QString& path, qint64 limitBytes);

// Opens `path` into `file`, found and checked as `read` finds it, for a
// reader that reads only parts of the file; nothing is read.
std::optional<Failure> open(const QString& path, qint64 limitBytes, std::optional<FileDescriptor>& file);

// Whether `path` is a regular file of at most `limitBytes` that can be opened
// for reading, found the way `read` finds it (a device is never opened, the
// open never waits); nothing is read. For files handed to a library that
// opens them by name and would block on a pipe or read a device without end.
std::optional<Failure> check(const QString& path, qint64 limitBytes);

// The canonical path (links and dots resolved) of a regular file that can be
// opened for reading, checked as by `check` without a size limit, so a pipe
// put at the path is refused instead of blocking until a writer appears.
std::variant<QString, Failure> canonicalReadablePath(const QString& path);
} // namespace mivato::RegularFile
