#pragma once
// The one file transcriber of the transcription queue: on every call it
// follows the model the user made active, builds (or reuses) that family's
// file transcriber, and guards the result against two failures of on-device
// models on real audio: an empty transcript although the file plainly holds
// sound (tried again, three attempts in all) and lines placed where the file
// is silent (dropped).
#include "base/SerialWorker.h"
#include "speech/engines/EngineFactories.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace mivato {
class ActiveModelFileTranscriber : public FileTranscribing {
public:
    // All four are called on the caller's thread, anew on every attempt.
    using InstalledModels = std::function<QList<ModelDescriptor>()>;
    using ActiveModelIdentifier = std::function<std::optional<QString>()>;
    using ModelLanguage = std::function<std::optional<ASRLanguage>(const QString& modelIdentifier)>;
    using MakeTranscriber
        = std::function<std::shared_ptr<FileTranscribing>(const ModelDescriptor&, const ModelFolderLocating&)>;

    ActiveModelFileTranscriber(std::shared_ptr<const ModelFolderLocating> storage, InstalledModels installedModels,
        ActiveModelIdentifier activeModelIdentifier, ModelLanguage modelLanguage,
        MakeTranscriber makeTranscriber = makeFileTranscriber);
    ~ActiveModelFileTranscriber() override;

    QCoro::Task<Transcript> transcribe(QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress,
        std::stop_token cancel = {}) override;

private:
    using Resolved = std::pair<QString, std::shared_ptr<FileTranscribing>>;
    Resolved resolve();

    std::shared_ptr<const ModelFolderLocating> storage_;
    InstalledModels installedModels_;
    ActiveModelIdentifier activeModelIdentifier_;
    ModelLanguage modelLanguage_;
    MakeTranscriber makeTranscriber_;
    std::optional<Resolved> current_; // touched on the caller's thread only
    SerialWorker worker_; // measures the file's loudness
};
} // namespace mivato
