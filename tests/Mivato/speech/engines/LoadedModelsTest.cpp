// Dictation's engine and the queue's file transcriber on one model share one
// loaded copy, with the real libraries and models generated at test time. The
// Parakeet model has random weights, so its text depends on the samples and
// a recognition disturbed by another one at the same time would show.
#include "speech/engines/LoadedModels.h"
#include "base/OffThread.h"
#include "speech/engines/ParakeetASREngine.h"
#include "speech/engines/ParakeetFileTranscriber.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/WhisperASREngine.h"
#include "speech/engines/WhisperFileTranscriber.h"
#include "speech/engines/WhisperRecognizer.h"
#include "speech/models/ModelFolderLocating.h"
#include "speech/models/SpeechModelFiles.h"
#include "support/SpeechTestModels.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace mivato;
using namespace mivato::test;

namespace {
constexpr auto v3 = ParakeetModelVersion::v3;
constexpr auto int8 = ParakeetEncoderPrecision::int8;
using SherpaModels = LoadedModels<SherpaOnnxRecognizer>;
using WhisperModels = LoadedModels<WhisperRecognizer>;

const ModelDescriptor& whisperSmall()
{
    return ModelDescriptor::catalogue()[3];
}

// Generates the models once for the whole suite, since the tests only read them. The shared
// registries outlive a single test, so load counts are compared with the value at the start of the
// test and not with zero.
class LoadedModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        runModelGenerator("make_nemo_transducer.py", { dir("tdt"), "--variant", "random" });
        // The same files in another folder are another model to the registry.
        QDir().mkpath(dir("tdt-copy"));
        // The copy has equal bytes under another path, which lets a test tell whether the registry
        // goes by folder or by content.
        for (const QString& file : QDir(dir("tdt")).entryList(QDir::Files))
            QFile::copy(QDir(dir("tdt")).filePath(file), QDir(dir("tdt-copy")).filePath(file));
        // The path is derived from root, so it can be set only after root exists.
        whisperFolder = new QString(ModelFolderLayout(dir("models")).modelFolder(whisperSmall()));
        runModelGenerator("make_whisper_ggml.py",
            { QDir(*whisperFolder).filePath(SpeechModelFiles::whisperModel(whisperSmall())), "--variant", "quiet" });
        writeWav(dir("audio/speech.wav"), speechLikeSignal(8.0));
    }
    static void TearDownTestSuite()
    {
        delete whisperFolder;
        delete root;
    }
    static QString dir(const QString& name) { return root->filePath(name); }

    static QTemporaryDir* root;
    static QString* whisperFolder;
};
QTemporaryDir* LoadedModelsTest::root = nullptr;
QString* LoadedModelsTest::whisperFolder = nullptr;

Transcript transcribeFile(FileTranscribing& transcriber, const QString& path)
{
    return test::run(transcriber.transcribe(path, std::nullopt, {}));
}

TEST_F(LoadedModelsTest, dictationAndQueueGetOneCopyFreedWhenBothLetGo)
{
    // Follows one model through its users: loaded by the first, shared by the second, kept while
    // either holds it, freed with the last, then loaded afresh.
    const int loadsBefore = SherpaModels::shared().loads();
    auto engine = std::make_unique<ParakeetASREngine>(dir("tdt"), v3, int8);
    auto transcriber = std::make_unique<ParakeetFileTranscriber>(dir("tdt"), v3, int8);
    test::run(engine->prepare());
    transcribeFile(*transcriber, dir("audio/speech.wav"));
    // The engine loaded the model in prepare(), and the file transcriber found it there, so the
    // count rises by one for both.
    EXPECT_EQ(SherpaModels::shared().loads(), loadsBefore + 1);
    EXPECT_EQ(SherpaModels::shared().size(), 1);

    // Another folder holds another model, even with equal bytes.
    ParakeetASREngine other(dir("tdt-copy"), v3, int8);
    test::run(other.prepare());
    EXPECT_EQ(SherpaModels::shared().loads(), loadsBefore + 2);
    EXPECT_EQ(SherpaModels::shared().size(), 2);
    // The second model has no other holder, so unloading this engine brings the size back to one.
    test::run(other.unload());

    test::run(engine->unload());
    EXPECT_EQ(SherpaModels::shared().size(), 1) << "the queue still holds the model";
    // Unloading the engine gives up its own hold only; the transcriber must go on working with the
    // same copy.
    transcribeFile(*transcriber, dir("audio/speech.wav"));
    // The registry does not keep a model alive by itself. Once the transcriber is gone nobody
    // holds it and the size drops to zero.
    transcriber.reset();
    EXPECT_EQ(SherpaModels::shared().size(), 0);

    // Once freed, the next user loads it again.
    test::run(engine->prepare());
    EXPECT_EQ(SherpaModels::shared().loads(), loadsBefore + 3);
    engine.reset();
    EXPECT_EQ(SherpaModels::shared().size(), 0);
}

TEST_F(LoadedModelsTest, whisperDictationAndQueueShareOneContext)
{
    const int loadsBefore = WhisperModels::shared().loads();
    {
        // Both users live in this inner scope, so leaving it drops the last holds and the size can
        // be checked right after.
        WhisperASREngine engine(whisperSmall(), *whisperFolder);
        WhisperFileTranscriber transcriber(whisperSmall(), *whisperFolder);
        test::run(engine.prepare());
        transcribeFile(transcriber, dir("audio/speech.wav"));
        EXPECT_EQ(WhisperModels::shared().loads(), loadsBefore + 1);
        EXPECT_EQ(WhisperModels::shared().size(), 1);
        EXPECT_NO_THROW(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)));
    }
    EXPECT_EQ(WhisperModels::shared().size(), 0);
}

// Takes reference texts from separately loaded models, then runs the same inputs at once on one
// shared model. Any state leaking between recognitions would make a text differ.
TEST_F(LoadedModelsTest, jobsAtOnceOnOneSharedModelWriteWhatSeparateCopiesWrite)
{
    const SherpaOnnxModelFiles files = SherpaOnnxModelFiles::parakeet(dir("tdt"), v3, int8);
    std::vector<std::vector<float>> inputs;
    // The inputs last 1.5, 3, 4.5 and 6 s, so jobs overlap at different points and each has its
    // own expected text.
    for (int i = 1; i <= 4; ++i)
        inputs.push_back(speechLikeSignal(1.5 * i, 0.1f * static_cast<float>(i)));
    std::vector<QString> separate;
    // A new copy is loaded for every input and dropped after it, so no reference can be affected
    // by an earlier recognition.
    for (const auto& input : inputs)
        separate.push_back(SherpaOnnxRecognizer::load(files)->recognize(input).text);
    // If the model gave the same text for everything, mixed-up jobs would go unnoticed, so the
    // test stops here in that case.
    ASSERT_NE(separate.front(), separate.back()) << "the model must answer to its input for this test to tell";

    const std::shared_ptr<SherpaOnnxRecognizer> shared = SherpaOnnxRecognizer::loadShared(files);
    std::vector<QCoro::Task<QString>> jobs;
    for (int round = 0; round < 3; ++round)
        for (const auto& input : inputs)
            jobs.push_back(runOffThread([shared, input] { return shared->recognize(input).text; }));
    for (std::size_t j = 0; j < jobs.size(); ++j)
        EXPECT_EQ(test::run(std::move(jobs[j])), separate[j % inputs.size()]) << "job " << j;

    // The same through Whisper's one context with a state per recognition.
    const QString whisperFile = QDir(*whisperFolder).filePath(SpeechModelFiles::whisperModel(whisperSmall()));
    const auto options = WhisperDecodingLogic::options(std::nullopt, true);
    // Joins the raw bytes of all segments, so the comparison is exact and does not depend on
    // decoding them as text.
    const auto text = [&options](const WhisperRecognizer& model, const std::vector<float>& input) {
        QByteArray out;
        for (const WhisperSegment& segment : model.recognize(input, options))
            out += segment.text;
        return out;
    };
    std::vector<QByteArray> whisperSeparate;
    for (const auto& input : inputs)
        whisperSeparate.push_back(text(*WhisperRecognizer::load(whisperFile), input));
    const std::shared_ptr<WhisperRecognizer> whisper = WhisperRecognizer::loadShared(whisperFile);
    std::vector<QCoro::Task<QByteArray>> whisperJobs;
    // The helper is captured by reference, and it refers to options in turn, so every job must be
    // awaited before this test returns.
    for (const auto& input : inputs)
        whisperJobs.push_back(runOffThread([whisper, input, &text] { return text(*whisper, input); }));
    for (std::size_t j = 0; j < whisperJobs.size(); ++j)
        EXPECT_EQ(test::run(std::move(whisperJobs[j])), whisperSeparate[j]) << "job " << j;
}

TEST_F(LoadedModelsTest, concurrentFirstUsersLoadOnceAndFailedLoadsAreTriedAgain)
{
    // A registry of its own, holding plain integers, so its counts start at zero and no real model
    // is needed.
    LoadedModels<int> models;
    std::atomic<int> loads = 0;
    const auto slowLoad = [&loads] {
        ++loads;
        // The pause keeps the first load running long enough for the second caller to arrive in
        // the middle of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return std::make_unique<int>(7);
    };
    auto first = runOffThread([&] { return models.obtain("model", slowLoad); });
    auto second = runOffThread([&] { return models.obtain("model", slowLoad); });
    const std::shared_ptr<int> a = test::run(std::move(first)), b = test::run(std::move(second));
    // Both callers get the same object, and the loader ran once: the later one waited for the load
    // instead of starting another.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(loads.load(), 1);

    // The loader's exception reaches the caller and must not leave the key occupied, so the next
    // call with a working loader succeeds.
    EXPECT_THROW(models.obtain("broken", []() -> std::unique_ptr<int> { throw std::runtime_error("damaged"); }),
        std::runtime_error);
    EXPECT_EQ(*models.obtain("broken", [] { return std::make_unique<int>(3); }), 3);
    // One load for "model" and the successful one for "broken" are counted; the failed attempt is
    // not.
    EXPECT_EQ(models.loads(), 2);
}
} // namespace
