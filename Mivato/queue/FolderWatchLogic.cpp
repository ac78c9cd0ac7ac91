#include "queue/FolderWatchLogic.h"

#include <QFileInfo>
#include <algorithm>

namespace mivato::FolderWatchLogic {
namespace {
QString lowerExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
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
    std::copy_if(files.begin(), files.end(), std::back_inserter(recorded),
        [&](const ProcessedFileID& file) { return !(file == entry); });
    recorded.push_back(entry);
    if (recorded.size() > processedFilesCapacity)
        recorded.erase(recorded.begin(), recorded.end() - std::ptrdiff_t(processedFilesCapacity));
    return recorded;
}

Reading read(const std::optional<PathState>& current, std::uint64_t size)
{
    if (!current)
        return { PathState::tracking({ size, 1 }), false };
    if (current->isQueued())
        return { *current, false };
    const SizeTrack& track = *current->track();
    if (track.lastSize != size)
        return { PathState::tracking({ size, 1 }), false };
    const std::int64_t checks = track.stableChecks + 1;
    if (checks >= readingsForReady)
        return { PathState::queued(), true };
    return { PathState::tracking({ size, checks }), false };
}

WatchedFolderState watchedFolderState(const std::optional<QString>& storedPath, bool isFolder)
{
    if (!storedPath)
        return {};
    return { isFolder ? WatchedFolderState::Kind::available : WatchedFolderState::Kind::unavailable, *storedPath };
}
} // namespace mivato::FolderWatchLogic
