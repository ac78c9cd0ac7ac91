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
// Thread rule: a GUI-thread object; the watcher's events are handled there.
#include <QString>
#include <memory>

namespace mivato {
class AppPreferences;
class FolderWatcher;
class LastErrorSink;
class TranscriptionQueue;

class WatchedFolderConsumer {
public:
    // `queue` is null when the application has no transcription queue; the
    // preferences and the sink must outlive the consumer.
    WatchedFolderConsumer(AppPreferences& preferences, LastErrorSink& errors, TranscriptionQueue* queue);
    ~WatchedFolderConsumer();
    WatchedFolderConsumer(const WatchedFolderConsumer&) = delete;
    WatchedFolderConsumer& operator=(const WatchedFolderConsumer&) = delete;

    // Releases the current watcher, and watches the stored folder when one is set.
    void configureFolderWatcher();
    void enqueueWatchedFile(const QString& path);

    // The current watcher, or none.
    FolderWatcher* watcher() const { return watcher_.get(); }

private:
    AppPreferences& preferences_;
    LastErrorSink& errors_;
    TranscriptionQueue* queue_;
    std::unique_ptr<FolderWatcher> watcher_;
};
} // namespace mivato
