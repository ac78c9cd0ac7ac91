#pragma once
// A failure of the file system (create, open, read, write, replace, sync,
// remove), carrying the system's own description.
#include <QString>
#include <stdexcept>

namespace mivato {
class FileSystemError : public std::runtime_error {
public:
    explicit FileSystemError(const QString& description);
    // Describes the failure with errno's text appended: "<what>: <strerror>".
    static FileSystemError fromErrno(const QString& what, int error);
    QString localizedDescription() const;
};
} // namespace mivato
