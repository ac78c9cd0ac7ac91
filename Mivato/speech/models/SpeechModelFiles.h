#pragma once
// The files each engine reads from an installed model's folder. The adapters
// check them before loading (the recognition library must only ever see a
// complete installation) and the installers verify the same list.
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFamily.h"

#include <QString>
#include <QStringList>

namespace mivato {
// Which encoder export a Parakeet model folder holds.
enum class ParakeetEncoderPrecision { int8, int4 };
// Which export of the SenseVoice model a folder holds.
enum class SenseVoiceEncoderPrecision { float16, int8, float32 };

namespace SpeechModelFiles {
// Parakeet generations decoded by their CTC head (one model file) rather than a transducer.
bool isParakeetCtc(ParakeetModelVersion version);

// "encoder.int8.onnx", "decoder.int8.onnx", "joiner.int8.onnx", "tokens.txt"
// for transducers; "model.onnx", "tokens.txt" for the CTC model, whose export
// is a single file.
QStringList parakeet(ParakeetModelVersion version, ParakeetEncoderPrecision precision);
// "model.int8.onnx" (or model.fp16.onnx / model.onnx) and "tokens.txt".
QStringList senseVoice(SenseVoiceEncoderPrecision precision);
// The ggml model file inside a Whisper variant's folder: the descriptor's
// first ".bin" component, else "ggml-model.bin".
QString whisperModel(const ModelDescriptor& descriptor);

// True when every file exists in `folder` as a non-empty regular file and no
// download left an unfinished "*.partial" item anywhere below it.
bool isComplete(const QString& folder, const QStringList& files);
} // namespace SpeechModelFiles
} // namespace mivato
