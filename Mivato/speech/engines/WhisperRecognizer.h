#pragma once
// One loaded whisper.cpp model behind a small C++ face. Blocking. The model's
// weights are loaded once and only read afterwards; each recognition works in
// a decoding state of its own, made for it and freed after it, so several
// threads may recognise with one model at once and an idle model holds no
// state.
#include "speech/engines/WhisperDecodingLogic.h"

#include <QString>
#include <memory>
#include <span>
#include <stop_token>
#include <vector>

struct whisper_context;

namespace mivato {
struct WhisperWordTiming {
    QString text; // with its leading space, as the model spells it
    double start = 0;
    double end = 0;
};

struct WhisperSegment {
    QByteArray text; // raw bytes; a multibyte character may be split across segments
    double start = 0; // seconds from the start of the samples
    double end = 0;
    std::vector<WhisperWordTiming> words; // only with word timestamps
};

class WhisperRecognizer {
public:
    // Throws ASREngineError (prepareFailed) when the file is missing or not a Whisper model.
    static std::unique_ptr<WhisperRecognizer> load(const QString& modelFile);
    // The model of this file that the process already holds, else a newly
    // loaded one that later callers share (LoadedModels). Throws as load().
    static std::shared_ptr<WhisperRecognizer> loadShared(const QString& modelFile);
    ~WhisperRecognizer();
    WhisperRecognizer(const WhisperRecognizer&) = delete;
    WhisperRecognizer& operator=(const WhisperRecognizer&) = delete;

    // 16 kHz mono samples. A stop requested on `cancel` aborts the computation
    // and throws CancellationError; failures throw ASREngineError (transcriptionFailed).
    std::vector<WhisperSegment> recognize(
        std::span<const float> samples, const WhisperDecodingOptions& options, std::stop_token cancel = {}) const;

private:
    explicit WhisperRecognizer(whisper_context* context);
    whisper_context* context_;
};
} // namespace mivato
