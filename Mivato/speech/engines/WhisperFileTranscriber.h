#pragma once
// Transcribes media files with a Whisper model into word-timed segments. The
// file is decoded and recognised in windows of up to 30 s (Whisper's own
// window) cut at quiet moments, so memory stays bounded; a cancellation
// aborts the window in progress. The model is loaded on the first call, or
// shared with dictation's engine on the same file (LoadedModels), and kept.
#include "base/SerialWorker.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelDescriptor.h"

#include <memory>

namespace mivato {
class WhisperRecognizer;

class WhisperFileTranscriber : public FileTranscribing {
public:
    WhisperFileTranscriber(ModelDescriptor model, QString modelFolder);
    ~WhisperFileTranscriber() override;

    QCoro::Task<Transcript> transcribe(QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress,
        std::stop_token cancel = {}) override;

private:
    const ModelDescriptor model_;
    const QString modelFolder_;
    std::shared_ptr<WhisperRecognizer> pipeline_; // shared with other users of the model; set on worker_ only
    SerialWorker worker_;
};
} // namespace mivato
