/*
 * Holds the folder watcher's decisions as functions that touch no watcher state: callers pass in
 * the current state or list and store what comes back. File names are filtered by extension, sizes
 * are read repeatedly until they settle, and handed-over files go into a bounded list ordered
 * oldest first.
 */
#include "queue/FolderWatchLogic.h"

#include "base/Localized.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace mivato::FolderWatchLogic {
namespace {
QString lowerExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "talk.tar.GZ" gives "gz", while "talk" and "talk." both give an
    // empty extension.
    if (dot < 0)
        return {};
    return name.mid(dot + 1).toLower();
}
} // namespace

bool isIgnoredFileName(const QString& name)
{
    if (name.startsWith(QLatin1Char('.')))
        return true;
    const QString extension = lowerExtension(name);
    return extension == QLatin1String("part") || extension == QLatin1String("crdownload")
        || extension == QLatin1String("download");
}

bool isSupportedFileName(const QString& name, const QStringList& extensions)
{
    const QString extension = lowerExtension(name);
    return !extension.isEmpty() && extensions.contains(extension);
}

std::vector<ProcessedFileID> recordProcessedFile(
    const QString& path, qint64 size, const std::vector<ProcessedFileID>& files)
{
    const ProcessedFileID entry { path, size };
    std::vector<ProcessedFileID> recorded;
    recorded.reserve(files.size() + 1);
    // Path and size must both match, so one path may stay listed under several sizes. Dropping the
    // equal entry before appending moves it to the newest end.
    std::copy_if(files.begin(), files.end(), std::back_inserter(recorded),
        [&](const ProcessedFileID& file) { return !(file == entry); });
    recorded.push_back(entry);
    if (recorded.size() > processedFilesCapacity)
        recorded.erase(recorded.begin(), recorded.end() - std::ptrdiff_t(processedFilesCapacity));
    return recorded;
}

std::vector<ProcessedFileID> recordProcessedFiles(
    const std::vector<ProcessedFileID>& recorded, const std::vector<ProcessedFileID>& files)
{
    // An entry recorded twice ends up where its last recording puts it.
    QHash<QString, QList<qint64>> newest;
    std::vector<ProcessedFileID> appended;
    // Walking backwards meets the last recording of each entry first, so earlier repeats are
    // skipped. Recording A, B, A collects A, B here, and the reversed insert below stores B, A.
    for (auto entry = recorded.rbegin(); entry != recorded.rend(); ++entry) {
        QList<qint64>& sizes = newest[entry->path];
        if (sizes.contains(entry->size))
            continue;
        sizes.append(entry->size);
        appended.push_back(*entry);
    }
    std::vector<ProcessedFileID> result;
    result.reserve(files.size() + appended.size());
    std::copy_if(files.begin(), files.end(), std::back_inserter(result), [&](const ProcessedFileID& file) {
        const auto sizes = newest.constFind(file.path);
        return sizes == newest.cend() || !sizes->contains(file.size);
    });
    result.insert(result.end(), appended.rbegin(), appended.rend());
    // Trimming once at the end keeps the newest entries, since the front holds the oldest.
    if (result.size() > processedFilesCapacity)
        result.erase(result.begin(), result.end() - std::ptrdiff_t(processedFilesCapacity));
    return result;
}

Reading read(const std::optional<PathState>& current, std::uint64_t size)
{
    if (!current)
        return { PathState::tracking({ size, 1 }), false };
    // Queued is final here: even a changed size does not announce the file again until the caller
    // discards its state.
    if (current->isQueued())
        return { *current, false };
    const SizeTrack& track = *current->track();
    // Any change of size restarts the count at one, so sizes 10, 20, 20, 20 make the file ready at
    // the fourth reading.
    if (track.lastSize != size)
        return { PathState::tracking({ size, 1 }), false };
    const std::int64_t checks = track.stableChecks + 1;
    if (checks >= readingsForReady)
        return { PathState::queued(), true };
    return { PathState::tracking({ size, checks }), false };
}

std::optional<QString> watchedFolderRefusal(const QString& folder, const QString& homeFolder)
{
    static const QStringList systemFolders { QStringLiteral("/"), QStringLiteral("/usr"), QStringLiteral("/etc"),
        QStringLiteral("/var"), QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
        QStringLiteral("/boot"), QStringLiteral("/run") };
    const QString cleaned = QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(homeFolder);
    // With the home "/home/ann", the folder "/home" is refused; cleaning both paths lets "/home/"
    // match as well.
    const bool holdsHomes = !homeFolder.isEmpty() && home != QLatin1String("/") && cleaned == QFileInfo(home).path();
    if (!systemFolders.contains(cleaned) && !holdsHomes)
        return std::nullopt;
    return Localized::string("“%@” can’t be the watched folder: it belongs to the system or holds other people’s "
                             "files. Choose a folder of your own.",
        { cleaned });
}

QString folderLimitMessage(const QString& folder, qsizetype limit)
{
    // The name is the part after the last slash, so the folder must come without a trailing one.
    return Localized::string("Mivato watches only the first %lld folders inside “%@”. Files in the other folders "
                             "aren’t transcribed.",
        { static_cast<long long>(limit), QFileInfo(folder).fileName() });
}

WatchedFolderState watchedFolderState(const std::optional<QString>& storedPath, bool isFolder)
{
    if (!storedPath)
        return {};
    // The path is kept even when the folder is unavailable, so it can still be shown.
    return { isFolder ? WatchedFolderState::Kind::available : WatchedFolderState::Kind::unavailable, *storedPath };
}
} // namespace mivato::FolderWatchLogic
