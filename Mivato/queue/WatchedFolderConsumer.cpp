/*
 * Turns the files a folder watcher reports as ready into queue jobs, skipping path and size pairs
 * already recorded in the preferences. Paths gather in waiting_; one coroutine empties it batch by
 * batch, has the sizes read off the thread, and hands both to take, which filters, clears ended
 * jobs, enqueues and records. The taking_ flag keeps a second coroutine from starting, and alive_
 * tells a resumed one whether the consumer still exists.
 */
#include "queue/WatchedFolderConsumer.h"

#include "base/Log.h"
#include "base/OffThread.h"
#include "platform/files/FileEntry.h"
#include "queue/FolderWatchLogic.h"
#include "queue/FolderWatcher.h"
#include "queue/LastErrorSink.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace mivato {
namespace {
std::optional<qint64> attributeSize(const QString& path)
{
    const std::optional<FileEntry> entry = FileEntry::read(path);
    return entry ? std::optional<qint64>(entry->size) : std::nullopt;
}

// The listed file jobs by path; a job that has not ended wins over ended ones.
QHash<QString, const TranscriptionJob*> listedFileJobs(const TranscriptionQueue& queue, const QSet<QString>& paths)
{
    QHash<QString, const TranscriptionJob*> listed;
    for (const TranscriptionJob& job : queue.jobs()) {
        const auto* file = std::get_if<JobSource::File>(&job.source.value);
        if (!file || !paths.contains(file->path))
            continue;
        // A new path starts as a null pointer, which the reference lets the next lines fill. Of
        // two ended jobs the first listed stays.
        const TranscriptionJob*& known = listed[file->path];
        if (!known || (known->state.isEnded() && !job.state.isEnded()))
            known = &job;
    }
    return listed;
}
} // namespace

WatchedFolderConsumer::WatchedFolderConsumer(
    AppPreferences& preferences, LastErrorSink& errors, TranscriptionQueue* queue, SizeReader readSize)
    : preferences_(preferences)
    , errors_(errors)
    , queue_(queue)
    , readSize_(readSize ? std::move(readSize) : SizeReader(attributeSize))
{
}

// A coroutine suspended on the size reading shares this flag and checks it on resuming.
WatchedFolderConsumer::~WatchedFolderConsumer()
{
    *alive_ = false;
}

void WatchedFolderConsumer::configureFolderWatcher()
{
    // The old watcher goes first, so each early return below leaves no folder watched.
    watcher_.reset();
    const std::optional<QString> path = preferences_.watchedFolderPath();
    if (!path)
        return;
    // A folder stored before such folders were refused, or by hand, is not watched either.
    const QString resolved = QFileInfo(*path).canonicalFilePath();
    // The canonical path is empty when the folder does not exist, and the stored path is then
    // checked instead. Resolving links first means that a link to a refused folder is judged by
    // its target.
    if (const auto refusal
        = FolderWatchLogic::watchedFolderRefusal(resolved.isEmpty() ? *path : resolved, QDir::homePath())) {
        qCWarning(log::folderWatcher).noquote() << "watched folder refused:" << *path;
        errors_.setLastError(*refusal);
        return;
    }
    watcher_ = std::make_unique<FolderWatcher>(*path);
    // The watcher is both sender and context, so the connection, with its captured this, ends
    // together with the watcher that this object owns.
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

void WatchedFolderConsumer::enqueueWatchedFiles(const QStringList& paths)
{
    if (!queue_ || paths.isEmpty())
        return;
    // Appended before the check, so that a running coroutine finds these paths when it looks at
    // waiting_ again after its batch.
    waiting_.append(paths);
    if (taking_)
        return;
    taking_ = true;
    // The coroutine runs on after this handle is destroyed, so the call returns at its first
    // suspension.
    auto taking = takeWaitingFiles();
    Q_UNUSED(taking);
}

QCoro::Task<void> WatchedFolderConsumer::takeWaitingFiles()
{
    // A copy in the coroutine's frame keeps the flag readable once the consumer is gone.
    const std::shared_ptr<bool> alive = alive_;
    while (!waiting_.isEmpty()) {
        const QStringList batch = std::exchange(waiting_, {});
        // The lambda holds its own copies of the batch and the reader and touches no member, since
        // the consumer may be destroyed while it runs.
        auto reading = runOffThread([batch, readSize = readSize_] {
            QList<std::optional<qint64>> sizes;
            sizes.reserve(batch.size());
            for (const QString& path : batch)
                sizes.append(readSize(path));
            return sizes;
        });
        const QList<std::optional<qint64>> sizes = co_await reading;
        // Must come before any member is used after the wait.
        if (!*alive)
            co_return;
        take(batch, sizes);
    }
    // Nothing suspends between the last look at waiting_ and this line, so a path added on the
    // same thread is not left behind.
    taking_ = false;
}

// Expects one size for each path, in the same order; an absent size skips that file without
// recording it.
void WatchedFolderConsumer::take(const QStringList& paths, const QList<std::optional<qint64>>& sizes)
{
    const std::vector<FolderWatchLogic::ProcessedFileID> processed = preferences_.watchedFolderProcessedFiles();
    QSet<QString> seen;
    // The key joins path and size with a NUL, which a file path cannot contain. A recorded file of
    // 500 bytes that is later reported with 700 therefore counts as new, while the same pair twice
    // in one batch is taken once.
    for (const FolderWatchLogic::ProcessedFileID& file : processed)
        seen.insert(file.path + QLatin1Char('\0') + QString::number(file.size));

    std::vector<FolderWatchLogic::ProcessedFileID> candidates;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!sizes[i] || seen.contains(paths[i] + QLatin1Char('\0') + QString::number(*sizes[i])))
            continue;
        seen.insert(paths[i] + QLatin1Char('\0') + QString::number(*sizes[i]));
        candidates.push_back({ paths[i], *sizes[i] });
    }
    if (candidates.empty())
        return;

    QSet<QString> candidatePaths;
    for (const FolderWatchLogic::ProcessedFileID& file : candidates)
        candidatePaths.insert(file.path);
    // The ids are copied out before the first discard, because the map points at jobs in the list
    // that discarding changes. Ended jobs must go before the enqueue, as a source still listed
    // would not be added again.
    QList<QUuid> ended;
    for (const TranscriptionJob* job : listedFileJobs(*queue_, candidatePaths))
        if (job->state.isEnded())
            ended.append(job->id);
    for (const QUuid& id : ended)
        queue_->discardEndedJob(id);

    QList<JobSource> sources;
    sources.reserve(qsizetype(candidates.size()));
    for (const FolderWatchLogic::ProcessedFileID& file : candidates)
        sources.append(JobSource::file(file.path));
    queue_->enqueue(sources);

    // Looked up afresh, since the list has changed. Only a file with a job that has not ended is
    // recorded, so one that was not queued can be taken when it is reported again.
    const QHash<QString, const TranscriptionJob*> listed = listedFileJobs(*queue_, candidatePaths);
    std::vector<FolderWatchLogic::ProcessedFileID> recorded;
    for (const FolderWatchLogic::ProcessedFileID& file : candidates) {
        const TranscriptionJob* job = listed.value(file.path);
        if (!job || job->state.isEnded()) {
            qCWarning(log::folderWatcher).noquote() << "watched file not queued:" << file.path;
            continue;
        }
        qCInfo(log::folderWatcher).noquote() << "watched file queued:" << file.path;
        recorded.push_back(file);
    }
    if (!recorded.empty())
        preferences_.setWatchedFolderProcessedFiles(
            FolderWatchLogic::recordProcessedFiles(recorded, preferences_.watchedFolderProcessedFiles()));
}
} // namespace mivato
