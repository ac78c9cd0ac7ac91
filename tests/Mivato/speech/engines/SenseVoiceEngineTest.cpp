// The SenseVoice adapters against the real sherpa-onnx library with a tiny
// generated model that says "hello world" at a fixed rate after its four
// prompt tags: one word per 0.12 s of audio.
#include "base/Cancellation.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/SenseVoiceASREngine.h"
#include "speech/engines/SenseVoiceFileTranscriber.h"
#include "support/SpeechTestModels.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using ::testing::HasSubstr;

namespace {
// Selects the int8 model file throughout; the missing-model test below expects the name
// model.int8.onnx because of it.
constexpr auto int8 = SenseVoiceEncoderPrecision::int8;

// The tests share one temporary folder, so the model and the audio files are generated once for
// the whole suite. The tests only read from it; a test that needs a folder without a model makes
// its own.
class SenseVoiceEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        runModelGenerator("make_sense_voice.py", { dir("model"), "--variant", "emit" });
        writeWav(dir("audio/three-seconds.wav"), speechLikeSignal(3.0));
        writeWav(dir("audio/long.wav"), speechLikeSignal(65.0));
        // 7201 s is one second over the two hours (7200 s) that a file may last, so this file has
        // to be refused although it is valid audio.
        writeSilentFlac(dir("audio/too-long.flac"), 7201);
    }
    static void TearDownTestSuite() { delete root; }
    // Usable only between SetUpTestSuite and TearDownTestSuite, since root is null before and
    // dangling afterwards.
    static QString dir(const QString& name) { return root->filePath(name); }
    static QTemporaryDir* root;
};
QTemporaryDir* SenseVoiceEngineTest::root = nullptr;

qsizetype wordCount(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts).size();
}

TEST_F(SenseVoiceEngineTest, dictationLifecycle)
{
    SenseVoiceASREngine engine(dir("model"), int8);
    // Constructing the engine does not make it ready; only a finished prepare() does, and a
    // transcription before that throws instead of loading the model itself.
    EXPECT_FALSE(engine.isReady());
    EXPECT_THROW(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)), ASREngineError);
    test::run(engine.prepare());
    ASSERT_TRUE(engine.isReady());

    const Transcript transcript = test::run(engine.transcribe(speechLikeSignal(3.0), ASRLanguage { "ru" }));
    EXPECT_TRUE(transcript.text.startsWith("hello world hello"));
    // 3.0 s at one word per 0.12 s gives 25 words. Dictation returns the text alone, so the
    // segments stay empty.
    EXPECT_EQ(wordCount(transcript.text), 25);
    EXPECT_TRUE(transcript.segments.isEmpty());
    // No samples are not an error on a prepared engine: the answer is an empty transcript.
    EXPECT_EQ(test::run(engine.transcribe({}, std::nullopt)), Transcript {});

    // After unload() the engine is back in its first state, and the message tells the caller which
    // call is needed.
    test::run(engine.unload());
    EXPECT_FALSE(engine.isReady());
    try {
        test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt));
        FAIL() << "transcribed after unload";
    } catch (const ASREngineError& error) {
        EXPECT_EQ(error.localizedDescription(), "ASR engine is not prepared. Call prepare() before transcribe().");
    }
}

TEST_F(SenseVoiceEngineTest, prepareFailsWithoutTheModel)
{
    QTemporaryDir empty;
    SenseVoiceASREngine engine(empty.path(), int8);
    try {
        test::run(engine.prepare());
        FAIL() << "prepared without a model";
    } catch (const ASREngineError& error) {
        // The message carries the full path of the file that was looked for, so the folder and the
        // precision both show in it.
        EXPECT_EQ(error.localizedDescription(),
            "ASR engine failed to prepare: model file is missing: " + QDir(empty.path()).filePath("model.int8.onnx"));
    }
    EXPECT_FALSE(engine.isReady());
}

TEST_F(SenseVoiceEngineTest, fileWordsAreSpreadOverTheirWindow)
{
    SenseVoiceFileTranscriber transcriber(dir("model"), int8);
    std::vector<double> progress;
    const Transcript transcript = test::run(transcriber.transcribe(
        dir("audio/three-seconds.wav"), ASRLanguage { "en" }, [&](double value) { progress.push_back(value); }));
    ASSERT_EQ(transcript.segments.size(), 25);
    EXPECT_EQ(wordCount(transcript.text), 25);
    // Word i covers 0.12 * i to 0.12 * (i + 1), so the last one (i = 24) runs from 2.88 to 3.0 s
    // and ends with the audio. Even positions say "hello", odd ones "world", and each word but the
    // first carries its own leading space.
    for (qsizetype i = 0; i < 25; ++i) {
        EXPECT_EQ(transcript.segments[i].text, QString(i ? " " : "") + (i % 2 ? "world" : "hello"));
        EXPECT_NEAR(transcript.segments[i].startTime, 0.12 * static_cast<double>(i), 1e-9);
        EXPECT_NEAR(transcript.segments[i].endTime, 0.12 * static_cast<double>(i + 1), 1e-9);
    }
    // Three seconds fit into a single window, so progress is reported once, as complete.
    EXPECT_EQ(progress, std::vector<double> { 1.0 });
}

TEST_F(SenseVoiceEngineTest, longFilesUseOverlappingWindows)
{
    SenseVoiceFileTranscriber transcriber(dir("model"), int8);
    std::vector<double> progress;
    const Transcript transcript = test::run(
        transcriber.transcribe(dir("audio/long.wav"), std::nullopt, [&](double value) { progress.push_back(value); }));
    // Windows [0, 30), [28, 58) and [56, 65) s hold 250, 250 and 75 words; the
    // later two leave out their first 1/15 (17 and 5 words) in the segments.
    EXPECT_EQ(transcript.segments.size(), 250 + 233 + 70);
    // One report per window, giving the end of that window as a share of the file: 30 / 65, 58 /
    // 65 and 65 / 65. The size is asserted first because the next lines index the vector.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 30.0 / 65.0, 1e-3);
    EXPECT_NEAR(progress[1], 58.0 / 65.0, 1e-3);
    EXPECT_DOUBLE_EQ(progress[2], 1.0);
    // The third window starts at 56 s and its 75 words last 9 s, which ends exactly at 65 s.
    EXPECT_NEAR(transcript.segments.last().endTime, 65.0, 1e-6);
    // Index 250 is the first word kept from the second window. Its time must include the window's
    // start of 28 s; counted from the window alone it would be about 2 s.
    EXPECT_GE(transcript.segments[250].startTime, 28.0);
}

TEST_F(SenseVoiceEngineTest, fileErrors)
{
    SenseVoiceFileTranscriber transcriber(dir("model"), int8);
    // An overlong and a missing file give the same message, which names the file without its
    // folder.
    for (const char* name : { "too-long.flac", "missing.wav" }) {
        try {
            test::run(transcriber.transcribe(dir(QString("audio/") + name), std::nullopt, {}));
            FAIL() << name;
        } catch (const FileTranscribingError& error) {
            EXPECT_EQ(error.localizedDescription(),
                QString("File transcription failed: could not read ") + name
                    + " — the file is unreadable or longer than two hours");
        }
    }
    QTemporaryDir empty;
    SenseVoiceFileTranscriber withoutModel(empty.path(), int8);
    try {
        test::run(withoutModel.transcribe(dir("audio/three-seconds.wav"), std::nullopt, {}));
        FAIL() << "transcribed without a model";
    } catch (const FileTranscribingError& error) {
        EXPECT_EQ(error.kind(), FileTranscribingError::Kind::prepareFailed);
    }

    // The stop is requested before the call, so the readable file must end in a cancellation and
    // not in a transcript or a file error.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(test::run(transcriber.transcribe(dir("audio/long.wav"), std::nullopt, {}, stop.get_token())),
        CancellationError);
}
} // namespace
