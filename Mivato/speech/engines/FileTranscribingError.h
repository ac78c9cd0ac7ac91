#pragma once
// Failures of a FileTranscribing conformer. The description is the
// translatable leading text followed by the underlying failure's own
// description, unchanged.
#include <QString>
#include <exception>
#include <string>

namespace mivato {
class FileTranscribingError : public std::exception {
public:
    enum class Kind { prepareFailed, transcriptionFailed };

    static FileTranscribingError prepareFailed(QString detail);
    static FileTranscribingError transcriptionFailed(QString detail);

    Kind kind() const { return kind_; }
    const QString& detail() const { return detail_; }

    // In the current interface language.
    QString localizedDescription() const;
    // The localised description at the time the error was made, in UTF-8.
    const char* what() const noexcept override { return what_.c_str(); }

    friend bool operator==(const FileTranscribingError& a, const FileTranscribingError& b)
    {
        return a.kind_ == b.kind_ && a.detail_ == b.detail_;
    }

private:
    FileTranscribingError(Kind kind, QString detail);

    Kind kind_;
    QString detail_;
    std::string what_;
};
} // namespace mivato
