#pragma once
// The transcription queue with what feeds it and what it reports to: its
// saved list, the file transcriber that follows the active model, the link
// source, the completion notices, the view the MCP tools get, and the
// watched-folder consumer. The queue is made only when the file-transcript
// store, the queue store, the model storage and the temporary media all exist;
// the watcher is always made and then has nothing to feed.
//
//     TranscriptionQueueAssembly queue({ .preferences = preferences, .recordingState = bridge, .errors = bridge,
//         .fileTranscripts = fileTranscripts.get(), .temporaryMedia = media.get(), .modelStorage = &*storage });
//     if (TranscriptionQueue* jobs = queue.queue()) ...
//
// Thread rule: GUI thread. Everything the inputs point to outlives the assembly.
#include "settings/AppPreferences.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelStorage.h"
#include "text/TextPostProcessing.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
class CompletionNotifier;
class FileTranscriptStore;
class LastErrorSink;
class LinkAudioSource;
class NotificationCenter;
class RecordingStateSource;
class TemporaryMediaStorage;
class TranscriptionQueue;
class TranscriptionQueueing;
class TranscriptionQueueStoring;
class WatchedFolderConsumer;

struct TranscriptionQueueAssemblyInputs {
    AppPreferences preferences;
    // Whether a dictation is under way: the queue holds its jobs meanwhile.
    RecordingStateSource& recordingState;
    // Where the watched folder's failures are shown.
    LastErrorSink& errors;
    // The stores the queue works with; null when they could not be made.
    FileTranscriptStore* fileTranscripts = nullptr;
    TemporaryMediaStorage* temporaryMedia = nullptr;
    const ModelStorage* modelStorage = nullptr;
    // Null: no completion notices reach the desktop.
    NotificationCenter* notifications = nullptr;
    // Whether a window of the application is active (the user is looking);
    // none: never.
    std::function<bool()> isApplicationActive = {};
    // False under a test host: no saved list, so no queue, and nothing is
    // logged missing.
    bool withQueueStore = true;
    // The vocabulary step after the clean-up of every transcript.
    std::shared_ptr<const TextPostProcessing> vocabulary = {};
    // The language a job without its own is transcribed in; none: detect it.
    std::function<std::optional<QString>()> defaultLanguage = {};
};

class TranscriptionQueueAssembly {
public:
    // Builds and launches the queue when its stores exist. Never fails.
    explicit TranscriptionQueueAssembly(TranscriptionQueueAssemblyInputs inputs);
    ~TranscriptionQueueAssembly();

    // The queue's one file transcriber: it follows the active model and its
    // language, read from `preferences` at every call.
    static std::shared_ptr<FileTranscribing> makeFileTranscriber(
        const ModelStorage& storage, AppPreferences preferences);

    // Null without one of the stores.
    TranscriptionQueue* queue() const { return queue_.get(); }
    // The queue as the MCP tools see it; null with the queue.
    TranscriptionQueueing* queueing() const { return queueing_.get(); }
    // Watches nothing until configured.
    WatchedFolderConsumer& folderWatcher() const { return *folderWatcher_; }

private:
    // The watcher keeps a reference to it.
    AppPreferences preferences_;
    std::shared_ptr<TranscriptionQueueStoring> queueStore_;
    std::shared_ptr<FileTranscribing> transcriber_;
    std::unique_ptr<LinkAudioSource> linkSource_;
    std::unique_ptr<CompletionNotifier> completionNotifier_;
    // Between what it reads and what reads it: every part goes before the
    // parts it uses.
    std::unique_ptr<TranscriptionQueue> queue_;
    std::unique_ptr<TranscriptionQueueing> queueing_;
    std::unique_ptr<WatchedFolderConsumer> folderWatcher_;
};
} // namespace mivato
