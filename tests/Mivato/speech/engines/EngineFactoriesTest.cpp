/*
 * Checks that the two factories turn a catalogue entry into the engine and the file transcriber of
 * its model family. Each pair is built over an empty models folder, which must stay empty, since
 * building alone may not read or create files. A transcription is then attempted without a model,
 * and the error text reveals which folder the factory passed on.
 */
#include "speech/engines/EngineFactories.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/ParakeetASREngine.h"
#include "speech/engines/ParakeetFileTranscriber.h"
#include "speech/engines/SenseVoiceASREngine.h"
#include "speech/engines/SenseVoiceFileTranscriber.h"
#include "speech/engines/WhisperASREngine.h"
#include "speech/engines/WhisperFileTranscriber.h"
#include "support/SpeechTestModels.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using ::testing::HasSubstr;

namespace {
// The dynamic casts look at the concrete type behind the returned interface, and a new engine must
// not be ready before prepare().
template <typename Engine, typename Transcriber>
void expectFamily(const ModelDescriptor& model, const ModelFolderLayout& storage)
{
    const auto engine = makeASREngine(model, storage);
    EXPECT_NE(dynamic_cast<Engine*>(engine.get()), nullptr) << model.identifier.toStdString();
    EXPECT_FALSE(engine->isReady());
    const auto transcriber = makeFileTranscriber(model, storage);
    EXPECT_NE(dynamic_cast<Transcriber*>(transcriber.get()), nullptr) << model.identifier.toStdString();
}

TEST(EngineFactoriesTest, eachFamilyGetsItsAdapterOverTheModelsFolder)
{
    QTemporaryDir root;
    const ModelFolderLayout storage(root.path());
    const auto& catalogue = ModelDescriptor::catalogue();
    expectFamily<ParakeetASREngine, ParakeetFileTranscriber>(catalogue[0], storage);
    expectFamily<ParakeetASREngine, ParakeetFileTranscriber>(catalogue[1], storage);
    expectFamily<WhisperASREngine, WhisperFileTranscriber>(catalogue[2], storage);
    expectFamily<WhisperASREngine, WhisperFileTranscriber>(catalogue[3], storage);
    expectFamily<SenseVoiceASREngine, SenseVoiceFileTranscriber>(catalogue[4], storage);
    EXPECT_TRUE(QDir(root.path()).isEmpty()); // nothing read or made

    // The folder handed over is the model's own one inside the models folder.
    writeWav(root.filePath("a.wav"), speechLikeSignal(1.0));
    // One Parakeet and one Whisper entry stand for the two ways their folders are handed over.
    for (const ModelDescriptor& model : { catalogue[0], catalogue[3] }) {
        try {
            test::run(makeFileTranscriber(model, storage)->transcribe(root.filePath("a.wav"), std::nullopt, {}));
            ADD_FAILURE() << "transcribed without a model";
        } catch (const FileTranscribingError& error) {
            // The closing space makes the folder name match to its end, so a longer name with the
            // same beginning would not pass.
            EXPECT_THAT(error.detail.toStdString(),
                HasSubstr("not installed at " + root.filePath(model.directoryName).toStdString() + " "));
        }
    }
}
} // namespace
