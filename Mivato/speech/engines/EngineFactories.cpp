/*
 * Maps a model's family to the class that runs it, once for dictation and once for whole files.
 * Both functions look up the model's folder and hand it on with what the family needs: Parakeet
 * also its version, Whisper the whole descriptor. The two switches have to agree, since one
 * descriptor may be passed to either.
 */
#include "speech/engines/EngineFactories.h"

#include "speech/engines/ParakeetASREngine.h"
#include "speech/engines/ParakeetFileTranscriber.h"
#include "speech/engines/SenseVoiceASREngine.h"
#include "speech/engines/SenseVoiceFileTranscriber.h"
#include "speech/engines/WhisperASREngine.h"
#include "speech/engines/WhisperFileTranscriber.h"

namespace mivato {
std::unique_ptr<ASREngine> makeASREngine(const ModelDescriptor& descriptor, const ModelFolderLocating& storage)
{
    const QString folder = storage.modelFolder(descriptor);
    switch (descriptor.family.kind()) {
    case ModelFamily::Kind::parakeet:
        return std::make_unique<ParakeetASREngine>(
            folder, descriptor.family.parakeetVersion(), ParakeetEncoderPrecision::int8);
    case ModelFamily::Kind::whisper:
        return std::make_unique<WhisperASREngine>(descriptor, folder);
    // Leaves the switch for the return at the end, which gives every path a result.
    case ModelFamily::Kind::senseVoice:
        break;
    }
    return std::make_unique<SenseVoiceASREngine>(folder, SenseVoiceEncoderPrecision::int8);
}

// Shared ownership lets ActiveModelFileTranscriber keep the result while a running call holds it
// too.
std::shared_ptr<FileTranscribing> makeFileTranscriber(
    const ModelDescriptor& descriptor, const ModelFolderLocating& storage)
{
    const QString folder = storage.modelFolder(descriptor);
    switch (descriptor.family.kind()) {
    case ModelFamily::Kind::parakeet:
        return std::make_shared<ParakeetFileTranscriber>(
            folder, descriptor.family.parakeetVersion(), ParakeetEncoderPrecision::int8);
    case ModelFamily::Kind::whisper:
        return std::make_shared<WhisperFileTranscriber>(descriptor, folder);
    case ModelFamily::Kind::senseVoice:
        break;
    }
    return std::make_shared<SenseVoiceFileTranscriber>(folder, SenseVoiceEncoderPrecision::int8);
}
} // namespace mivato
