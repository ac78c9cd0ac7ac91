#include "queue/WatchedFolderConsumer.h"

#include "base/Log.h"
#include "platform/files/FileEntry.h"
#include "queue/FolderWatchLogic.h"
#include "queue/FolderWatcher.h"
#include "queue/LastErrorSink.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace mivato {
namespace {
const TranscriptionJob* listedJob(const TranscriptionQueue& queue, const JobSource& source)
{
    const QList<TranscriptionJob>& jobs = queue.jobs();
    const auto job = std::find_if(
        jobs.begin(), jobs.end(), [&](const TranscriptionJob& listed) { return listed.source == source; });
    return job == jobs.end() ? nullptr : &*job;
}
} // namespace

WatchedFolderConsumer::WatchedFolderConsumer(
    AppPreferences& preferences, LastErrorSink& errors, TranscriptionQueue* queue)
    : preferences_(preferences)
    , errors_(errors)
    , queue_(queue)
{
}

WatchedFolderConsumer::~WatchedFolderConsumer() = default;

void WatchedFolderConsumer::configureFolderWatcher()
{
    watcher_.reset();
    const std::optional<QString> path = preferences_.watchedFolderPath();
    if (!path)
        return;
    // A folder stored before such folders were refused, or by hand, is not watched either.
    const QString resolved = QFileInfo(*path).canonicalFilePath();
    if (const auto refusal
        = FolderWatchLogic::watchedFolderRefusal(resolved.isEmpty() ? *path : resolved, QDir::homePath())) {
        qCWarning(log::folderWatcher).noquote() << "watched folder refused:" << *path;
        errors_.setLastError(*refusal);
        return;
    }
    watcher_ = std::make_unique<FolderWatcher>(*path);
    QObject::connect(
        watcher_.get(), &FolderWatcher::eventOccurred, watcher_.get(), [this](const FolderWatchEvent& event) {
            if (const auto* ready = std::get_if<FolderWatchEvent::FileReady>(&event.value))
                enqueueWatchedFile(ready->path);
            else if (const auto* gone = std::get_if<FolderWatchEvent::Unavailable>(&event.value))
                errors_.setLastError(gone->message);
            else
                errors_.setLastError(std::get<FolderWatchEvent::FolderLimitReached>(event.value).message);
        });
}

void WatchedFolderConsumer::enqueueWatchedFile(const QString& path)
{
    if (!queue_)
        return;
    const std::optional<FileEntry> entry = FileEntry::read(path);
    if (!entry)
        return;
    const FolderWatchLogic::ProcessedFileID file { path, entry->size };
    const std::vector<FolderWatchLogic::ProcessedFileID> processed = preferences_.watchedFolderProcessedFiles();
    if (std::find(processed.begin(), processed.end(), file) != processed.end())
        return;

    const JobSource source = JobSource::file(path);
    if (const TranscriptionJob* ended = listedJob(*queue_, source); ended && ended->state.isEnded())
        queue_->discardEndedJob(QUuid(ended->id));
    const bool accepted = queue_->enqueue(source).has_value();
    const TranscriptionJob* listed = listedJob(*queue_, source);
    if (!accepted && !(listed && !listed->state.isEnded())) {
        qCWarning(log::folderWatcher).noquote() << "watched file not queued:" << path;
        return;
    }
    qCInfo(log::folderWatcher).noquote() << "watched file queued:" << path;
    preferences_.setWatchedFolderProcessedFiles(
        FolderWatchLogic::recordProcessedFile(path, entry->size, preferences_.watchedFolderProcessedFiles()));
}
} // namespace mivato
