#pragma once
// Transcribes media files of up to two hours with the SenseVoice model: the
// file is decoded and recognised in overlapping 30 s windows as it is read,
// the window texts are merged and each window's words are spread evenly over
// its span. The model is loaded on the first call that gets past reading the
// file, or shared with dictation's engine on the same files (LoadedModels),
// and kept.
#include "base/SerialWorker.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/SpeechModelFiles.h"

#include <memory>

namespace mivato {
class SherpaOnnxRecognizer;

class SenseVoiceFileTranscriber : public FileTranscribing {
public:
    static constexpr double longestFile = 7200; // seconds

    SenseVoiceFileTranscriber(QString modelsDirectory, SenseVoiceEncoderPrecision encoderPrecision);
    ~SenseVoiceFileTranscriber() override;

    // The language hint is not used: the model identifies the language.
    QCoro::Task<Transcript> transcribe(QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress,
        std::stop_token cancel = {}) override;

private:
    SherpaOnnxRecognizer& ensureRecognizer();

    const QString modelsDirectory_;
    const SenseVoiceEncoderPrecision encoderPrecision_;
    std::shared_ptr<SherpaOnnxRecognizer> manager_; // shared with other users of the model; set on worker_ only
    SerialWorker worker_;
};
} // namespace mivato
