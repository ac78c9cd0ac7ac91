#pragma once
// The application's side of the watched folder: keeps the one folder
// watcher for the stored "watchedFolderPath", hands each file it announces to
// the transcription queue once per (path, size), remembers those in the
// processed list, and shows the unavailable message as the last error.
//
//     WatchedFolderConsumer consumer(preferences, appStateErrors, queue);
//     consumer.configureFolderWatcher();     // at launch and after each change of the folder
//
// A file rewritten under a path whose earlier job has ended is transcribed
// again: the ended job is discarded first, since the queue would otherwise
// refuse the source as a duplicate. A file counts as processed only once the
// queue holds a job for it that has not ended.
//
// Files are taken in batches, however many arrive at once: the files
// announced while a batch's sizes are being read off the GUI thread make up
// the next batch, and each batch goes into the queue as one change with one
// write of the processed list.
//
// Thread rule: a GUI-thread object; the watcher's events are handled there.
// The sizes are read on the shared pool.
#include <QCoro/QCoroTask>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class AppPreferences;
class FolderWatcher;
class LastErrorSink;
class TranscriptionQueue;

class WatchedFolderConsumer {
public:
    // A file's current size, or nothing when it cannot be read; runs off the GUI thread.
    using SizeReader = std::function<std::optional<qint64>(const QString& path)>;

    // `queue` is null when the application has no transcription queue; the
    // preferences and the sink must outlive the consumer. By default the
    // size comes from the file's attributes.
    WatchedFolderConsumer(
        AppPreferences& preferences, LastErrorSink& errors, TranscriptionQueue* queue, SizeReader readSize = {});
    ~WatchedFolderConsumer();
    WatchedFolderConsumer(const WatchedFolderConsumer&) = delete;
    WatchedFolderConsumer& operator=(const WatchedFolderConsumer&) = delete;

    // Releases the current watcher, and watches the stored folder when one is set.
    void configureFolderWatcher();
    // Takes the files into the next batch; they reach the queue once their
    // sizes have been read.
    void enqueueWatchedFiles(const QStringList& paths);
    void enqueueWatchedFile(const QString& path) { enqueueWatchedFiles({ path }); }
    // True while a batch is being read or files wait for the next one.
    bool isTaking() const { return taking_; }

    // The current watcher, or none.
    FolderWatcher* watcher() const { return watcher_.get(); }

private:
    QCoro::Task<void> takeWaitingFiles();
    void take(const QStringList& paths, const QList<std::optional<qint64>>& sizes);

    AppPreferences& preferences_;
    LastErrorSink& errors_;
    TranscriptionQueue* queue_;
    SizeReader readSize_;
    std::unique_ptr<FolderWatcher> watcher_;
    QStringList waiting_;
    bool taking_ = false;
    // Cleared by the destructor, so a batch whose sizes arrive later is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
} // namespace mivato
