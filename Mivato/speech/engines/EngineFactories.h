#pragma once
// Build the dictation engine and the file transcriber for a catalogue entry:
// Parakeet and SenseVoice entries run on sherpa-onnx with their 8-bit integer
// exports, Whisper entries on whisper.cpp. Neither factory touches the disk or
// loads a model: engines load on prepare(), file transcribers on first use.
#include "speech/engines/ASREngine.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"

#include <memory>

namespace mivato {
std::unique_ptr<ASREngine> makeASREngine(const ModelDescriptor& descriptor, const ModelFolderLocating& storage);
std::shared_ptr<FileTranscribing> makeFileTranscriber(
    const ModelDescriptor& descriptor, const ModelFolderLocating& storage);
} // namespace mivato
