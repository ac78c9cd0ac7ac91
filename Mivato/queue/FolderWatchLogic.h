#pragma once
// The pure rules of the watched folder: which file names count, how repeated
// size readings decide that a file has finished being written, the short
// list of files already handed to the queue, and how the transcribe screen
// describes the stored folder.
#include "settings/ProcessedFileID.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace mivato::FolderWatchLogic {
inline constexpr std::size_t processedFilesCapacity = 2000;
// A file is ready at the third consecutive reading that finds one size.
inline constexpr std::int64_t readingsForReady = 3;
// The most folders one watcher watches, the chosen folder included: each one
// costs a kernel watch and a listing, and a tree larger than this is no inbox.
inline constexpr qsizetype watchedFolderLimit = 10'000;

// Why `folder` (absolute, links resolved) may not be the watched folder, or
// none when it may: the root, a folder of the system, or the folder holding
// the home folders (the parent of `homeFolder`) would hand other accounts'
// files and the system's own to transcription, and take tens of thousands
// of watches.
std::optional<QString> watchedFolderRefusal(const QString& folder, const QString& homeFolder);
// What the user is told when a watcher stops adding folders at `limit`.
QString folderLimitMessage(const QString& folder, qsizetype limit);

// Hidden names and names of downloads still in progress.
bool isIgnoredFileName(const QString& name);
// The lower-cased extension is one of `extensions` (given in lower case); a
// name without an extension is never supported.
bool isSupportedFileName(const QString& name, const QStringList& extensions);

// The list without any entry equal to (path, size), that entry appended, and
// the oldest dropped above the capacity.
std::vector<ProcessedFileID> recordProcessedFile(
    const QString& path, qint64 size, const std::vector<ProcessedFileID>& files);
// `recordProcessedFile` for each of `recorded` in order, in one pass.
std::vector<ProcessedFileID> recordProcessedFiles(
    const std::vector<ProcessedFileID>& recorded, const std::vector<ProcessedFileID>& files);

struct SizeTrack {
    std::uint64_t lastSize = 0;
    std::int64_t stableChecks = 1; // readings in a row that found lastSize
    friend bool operator==(const SizeTrack&, const SizeTrack&) = default;
};

// `tracking` while the file is being measured, `queued` once announced.
struct PathState {
    struct Queued {
        friend bool operator==(const Queued&, const Queued&) = default;
    };
    std::variant<SizeTrack, Queued> value;

    static PathState tracking(SizeTrack track) { return { track }; }
    static PathState queued() { return { Queued {} }; }
    const SizeTrack* track() const { return std::get_if<SizeTrack>(&value); }
    bool isQueued() const { return std::holds_alternative<Queued>(value); }
    friend bool operator==(const PathState&, const PathState&) = default;
};

// One reading of a file's size against its state: the new state, and whether
// the file has just become ready (its state is then `queued`).
struct Reading {
    PathState state;
    bool ready = false;
    friend bool operator==(const Reading&, const Reading&) = default;
};
Reading read(const std::optional<PathState>& current, std::uint64_t size);

struct WatchedFolderState {
    enum class Kind { available, unavailable, notConfigured };
    Kind kind = Kind::notConfigured;
    QString folderPath; // empty when not configured

    friend bool operator==(const WatchedFolderState&, const WatchedFolderState&) = default;
};
// `isFolder` says whether a folder exists at the stored path.
WatchedFolderState watchedFolderState(const std::optional<QString>& storedPath, bool isFolder);
} // namespace mivato::FolderWatchLogic
