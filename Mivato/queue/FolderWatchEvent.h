#pragma once
// What the folder watcher announces: a file that has finished being written,
// or, once each and with the user-facing message, that the watched folder is
// gone or that it holds more folders than one watcher watches.
#include <QString>
#include <variant>

namespace mivato {
struct FolderWatchEvent {
    struct FileReady {
        QString path;
        friend bool operator==(const FileReady&, const FileReady&) = default;
    };
    struct Unavailable {
        QString message;
        friend bool operator==(const Unavailable&, const Unavailable&) = default;
    };
    struct FolderLimitReached {
        QString message;
        friend bool operator==(const FolderLimitReached&, const FolderLimitReached&) = default;
    };
    std::variant<FileReady, Unavailable, FolderLimitReached> value;

    static FolderWatchEvent fileReady(QString path) { return { FileReady { std::move(path) } }; }
    static FolderWatchEvent unavailable(QString message) { return { Unavailable { std::move(message) } }; }
    static FolderWatchEvent folderLimitReached(QString message)
    {
        return { FolderLimitReached { std::move(message) } };
    }
    friend bool operator==(const FolderWatchEvent&, const FolderWatchEvent&) = default;
};
} // namespace mivato
