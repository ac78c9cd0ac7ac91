#pragma once
// One loaded sherpa-onnx offline recogniser (NeMo transducer, NeMo CTC or
// SenseVoice) behind a small C++ face. Blocking. Several threads may
// recognise with one recogniser at once: each recognition has a stream of its
// own, and the library runs the model's sessions for concurrent streams (its
// own servers decode from a pool of threads on one recogniser), so nothing is
// serialised here.
//
// sherpa-onnx ends the whole process on some bad inputs (an unknown decoding
// method, a missing metadata key), so the configuration is fixed here and only
// files that the caller has checked are handed over; what it throws is caught
// and rethrown as ASREngineError with its text as the detail.
#include "speech/models/SpeechModelFiles.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SherpaOnnxOfflineRecognizer;

namespace mivato {
struct SherpaOnnxModelFiles {
    enum class Kind { nemoTransducer, nemoCtc, senseVoice };
    Kind kind = Kind::nemoCtc;
    QString encoder, decoder, joiner; // nemoTransducer
    QString model; // nemoCtc, senseVoice
    QString tokens;
    int featureDim = 80; // mel bins the graph takes; a transducer's encoder metadata overrides it

    // Names these files and settings: equal keys load the same model.
    QString key() const;

    // The files of an installed model folder, named as SpeechModelFiles lists them.
    static SherpaOnnxModelFiles parakeet(
        const QString& folder, ParakeetModelVersion version, ParakeetEncoderPrecision precision);
    static SherpaOnnxModelFiles senseVoice(const QString& folder, SenseVoiceEncoderPrecision precision);
};

struct SherpaOnnxToken {
    QByteArray text; // as the recogniser spells it ("▁" already turned into a space)
    double start = 0; // seconds from the start of the samples
    std::optional<double> duration; // only TDT transducers predict one
};

struct SherpaOnnxResult {
    QString text; // valid UTF-8 by construction
    std::vector<SherpaOnnxToken> tokens;
};

class SherpaOnnxRecognizer {
public:
    // Throws ASREngineError (prepareFailed) when the library is missing or has
    // another version, a file is missing, or the library refuses the model. `threads`
    // is the number of inference threads; 0 takes inferenceThreadCount().
    static std::unique_ptr<SherpaOnnxRecognizer> load(const SherpaOnnxModelFiles& files, int threads = 0);
    // The recogniser of these files that the process already holds, else a
    // newly loaded one that later callers share (LoadedModels). Throws as load().
    static std::shared_ptr<SherpaOnnxRecognizer> loadShared(const SherpaOnnxModelFiles& files);
    ~SherpaOnnxRecognizer();
    SherpaOnnxRecognizer(const SherpaOnnxRecognizer&) = delete;
    SherpaOnnxRecognizer& operator=(const SherpaOnnxRecognizer&) = delete;

    // 16 kHz mono samples in [-1, 1]. Throws ASREngineError (transcriptionFailed).
    SherpaOnnxResult recognize(std::span<const float> samples) const;

    // Throws ASREngineError (prepareFailed) unless the library can be loaded and is the
    // version our declarations describe. Checked once per process; later calls repeat
    // the answer. Loads the library (SherpaOnnxLibrary) if no recogniser has yet.
    static void checkLibraryVersion();
    // Throws as SherpaOnnxLibrary::shared when the library cannot be loaded.
    static QString libraryVersion();

private:
    explicit SherpaOnnxRecognizer(const SherpaOnnxOfflineRecognizer* recognizer);
    const SherpaOnnxOfflineRecognizer* recognizer_;
};
} // namespace mivato
