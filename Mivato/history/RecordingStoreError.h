#pragma once
// The call-recording store cannot be built: the data folder is unavailable.
// Every other failure is the file system's or the encoder's own.
#include <QString>
#include <stdexcept>

namespace mivato {
class RecordingStoreError : public std::runtime_error {
public:
    enum class Kind { baseDirectoryUnavailable };

    explicit RecordingStoreError(Kind kind);

    Kind kind() const { return kind_; }
    QString localizedDescription() const;

    friend bool operator==(const RecordingStoreError& a, const RecordingStoreError& b) { return a.kind_ == b.kind_; }

private:
    Kind kind_;
};
} // namespace mivato
