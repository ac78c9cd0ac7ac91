#pragma once
// Failures of the file-transcript store that are not the file system's own.
// Neither has a text for the user.
#include <QString>
#include <stdexcept>

namespace mivato {
class FileTranscriptStoreError : public std::runtime_error {
public:
    enum class Kind { baseDirectoryUnavailable, corruptedFile };

    explicit FileTranscriptStoreError(Kind kind);

    Kind kind() const { return kind_; }
    QString localizedDescription() const;

    friend bool operator==(const FileTranscriptStoreError& a, const FileTranscriptStoreError& b)
    {
        return a.kind_ == b.kind_;
    }

private:
    Kind kind_;
};
} // namespace mivato
