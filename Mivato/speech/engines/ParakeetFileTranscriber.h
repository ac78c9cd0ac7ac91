#pragma once
// Transcribes media files with a Parakeet model: the file is decoded and
// recognised in windows of up to 30 s cut at quiet moments, so memory stays
// bounded and a cancellation stops within one window. One timed segment per
// recognised token. The model is loaded on the first call, or shared with
// dictation's engine on the same files (LoadedModels), and kept.
#include "base/SerialWorker.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelFamily.h"
#include "speech/models/SpeechModelFiles.h"

#include <memory>

namespace mivato {
class SherpaOnnxRecognizer;

class ParakeetFileTranscriber : public FileTranscribing {
public:
    ParakeetFileTranscriber(
        QString modelsDirectory, ParakeetModelVersion version, ParakeetEncoderPrecision encoderPrecision);
    ~ParakeetFileTranscriber() override;

    QCoro::Task<Transcript> transcribe(QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress,
        std::stop_token cancel = {}) override;

private:
    SherpaOnnxRecognizer& ensureRecognizer();

    const QString modelsDirectory_;
    const ParakeetModelVersion version_;
    const ParakeetEncoderPrecision encoderPrecision_;
    std::shared_ptr<SherpaOnnxRecognizer> manager_; // shared with other users of the model; set on worker_ only
    SerialWorker worker_;
};
} // namespace mivato
