/*
 * Builds the queue's parts in dependency order, launches the queue and then wires what uses it.
 * The queue takes its parts by reference or raw pointer, so they are stored in members before it
 * is made. If one of the four stores is missing, that whole step is passed over, the accessors
 * stay null, and the folder watcher is still made with a null queue.
 */
#include "queue/TranscriptionQueueAssembly.h"

#include "base/Log.h"
#include "base/TryToMake.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/CompletionNotifier.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueAdapter.h"
#include "queue/TranscriptionQueueStore.h"
#include "queue/WatchedFolderConsumer.h"
#include "queue/YouTubeLinkAudioSource.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelStore.h"
#include "text/CompositeTextPostProcessor.h"
#include "text/TextPostProcessor.h"

namespace mivato {
TranscriptionQueueAssembly::TranscriptionQueueAssembly(TranscriptionQueueAssemblyInputs inputs)
    : preferences_(inputs.preferences)
{
    if (inputs.withQueueStore)
        queueStore_ = tryToMake<TranscriptionQueueStore>();
    if (inputs.fileTranscripts && queueStore_ && inputs.modelStorage && inputs.temporaryMedia) {
        transcriber_ = makeFileTranscriber(*inputs.modelStorage, preferences_);
        linkSource_ = YouTubeLinkAudioSource::make(*inputs.temporaryMedia);
        // One notice per finished batch whatever window is open, so the
        // results section never counts as being looked at.
        completionNotifier_ = std::make_unique<CompletionNotifier>(
            inputs.notifications, std::move(inputs.isApplicationActive), [] { return false; });
        queue_ = std::make_unique<TranscriptionQueue>(*transcriber_, *inputs.fileTranscripts, *queueStore_,
            *inputs.temporaryMedia, linkSource_.get(), completionNotifier_.get(), &inputs.recordingState);
        queue_->launch();
        // launch() may already have made a restored job runnable, but runs start from the event
        // loop, so the processor and the default language are in place before the first one
        // begins. Returning to the event loop between these calls would break that.
        queue_->setPostProcessor(
            std::make_shared<CompositeTextPostProcessor>(QList<std::shared_ptr<const TextPostProcessing>> {
                std::make_shared<TextPostProcessor>(), std::move(inputs.vocabulary) }));
        queue_->setDefaultLanguage(std::move(inputs.defaultLanguage));
        queueing_ = std::make_unique<TranscriptionQueueAdapter>(*queue_);
    } else if (inputs.withQueueStore) {
        qCCritical(log::environment).noquote()
            << "transcription queue not assembled: Application Support is unavailable";
    }
    // Takes the member and not inputs.preferences, which ends with this constructor while the
    // watcher goes on reading through its reference.
    folderWatcher_ = std::make_unique<WatchedFolderConsumer>(preferences_, inputs.errors, queue_.get());
}

TranscriptionQueueAssembly::~TranscriptionQueueAssembly() = default;

std::shared_ptr<FileTranscribing> TranscriptionQueueAssembly::makeFileTranscriber(
    const ModelStorage& storage, AppPreferences preferences)
{
    auto layout = std::make_shared<const ModelFolderLayout>(storage.baseDirectory());
    auto store = std::make_shared<CompositeModelStore>(storage, std::make_shared<ModelHubClient>());
    // The callbacks own what they read, the store through a shared pointer and the preferences as
    // a copy, so they stay valid after this function's locals are gone.
    return std::make_shared<ActiveModelFileTranscriber>(
        layout, [store] { return store->installedModels(); },
        [preferences] { return preferences.activeModelIdentifier(); },
        [preferences](const QString& identifier) -> std::optional<ASRLanguage> {
            const std::optional<QString> code = preferences.modelLanguage(identifier);
            return code ? std::optional<ASRLanguage>(ASRLanguage { *code }) : std::nullopt;
        });
}
} // namespace mivato
