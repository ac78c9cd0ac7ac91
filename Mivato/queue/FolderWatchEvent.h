#pragma once
// What the folder watcher announces: a file that has finished being written,
// or, once, that the watched folder is gone (with the user-facing message).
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
    std::variant<FileReady, Unavailable> value;

    static FolderWatchEvent fileReady(QString path) { return { FileReady { std::move(path) } }; }
    static FolderWatchEvent unavailable(QString message) { return { Unavailable { std::move(message) } }; }
    friend bool operator==(const FolderWatchEvent&, const FolderWatchEvent&) = default;
};
} // namespace mivato
