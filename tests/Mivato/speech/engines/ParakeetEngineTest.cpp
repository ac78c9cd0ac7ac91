// The Parakeet adapters against the real sherpa-onnx library, with tiny
// models generated at test time. The "emit" models alternate the tokens
// "▁he" and "llo" at a fixed rate, so timing and mapping are exact.
#include "base/Cancellation.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/ParakeetASREngine.h"
#include "speech/engines/ParakeetFileTranscriber.h"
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
constexpr auto v3 = ParakeetModelVersion::v3;
constexpr auto ctc = ParakeetModelVersion::tdtCtc110m;
constexpr auto int8 = ParakeetEncoderPrecision::int8;

// The generated models and recordings are shared by the suite and must stay unchanged. Tests that
// damage or delete files work on a copy in scratch, which is new for each test.
class ParakeetEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        // Each token lasts two encoder frames of 0.08 s, which is where the 0.16 s steps in the
        // timing checks come from.
        runModelGenerator("make_nemo_transducer.py", { dir("tdt"), "--variant", "emit", "--duration", "2" });
        runModelGenerator("make_nemo_ctc.py", { dir("ctc"), "--variant", "emit", "--suffix=" });
        writeWav(dir("audio/three-seconds.wav"), speechLikeSignal(3.0));
        // 65 s is more than two windows of 30 s, so a third is needed.
        writeWav(dir("audio/long.wav"), speechLikeSignal(65.0));
        QFile text(dir("audio/not-audio.wav"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // The name says WAV but the content is text, so the file exists and fails only when it is
        // decoded.
        text.write("this is a text file, not a recording\n");
    }
    static void TearDownTestSuite() { delete root; }
    static QString dir(const QString& name) { return root->filePath(name); }

    // A writable copy of a generated model folder.
    QString copyOf(const QString& name)
    {
        const QString target = scratch.filePath(name);
        QDir().mkpath(target);
        for (const QString& file : QDir(dir(name)).entryList(QDir::Files))
            QFile::copy(QDir(dir(name)).filePath(file), QDir(target).filePath(file));
        return target;
    }

    static QTemporaryDir* root;
    QTemporaryDir scratch;
};
QTemporaryDir* ParakeetEngineTest::root = nullptr;

// Passes a language hint with every file, and accepts a null progress list for tests that do not
// look at it.
Transcript transcribeFile(FileTranscribing& transcriber, const QString& path, std::vector<double>* progress = nullptr,
    std::stop_token cancel = {})
{
    return test::run(transcriber.transcribe(
        path, ASRLanguage { "de" },
        [progress](double value) {
            if (progress)
                progress->push_back(value);
        },
        cancel));
}

TEST_F(ParakeetEngineTest, preparesTranscribesUnloadsAndPreparesAgain)
{
    ParakeetASREngine engine(dir("tdt"), v3, int8);
    EXPECT_FALSE(engine.isReady());
    try {
        // Transcribing before prepare() must report the exact notPrepared error, not load the
        // model on demand.
        test::run(engine.transcribe(std::vector<float>(16000, 0.1f), std::nullopt));
        FAIL() << "transcribed without a model";
    } catch (const ASREngineError& error) {
        EXPECT_EQ(error, ASREngineError::notPrepared());
    }

    test::run(engine.prepare());
    EXPECT_TRUE(engine.isReady());
    const Transcript transcript = test::run(engine.transcribe(speechLikeSignal(3.0), ASRLanguage { "de" }));
    // 3 s = 38 encoder frames, one token every 2 frames: "hello" nine times, then "he".
    EXPECT_EQ(transcript.text, QString("hello ").repeated(9) + "he");
    // Dictation returns the text alone; timed segments come from the file transcriber.
    EXPECT_TRUE(transcript.segments.isEmpty());

    test::run(engine.unload());
    EXPECT_FALSE(engine.isReady());
    EXPECT_THROW(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)), ASREngineError);
    // The same object can be prepared again after unload(), so unloading is not a final state.
    test::run(engine.prepare());
    EXPECT_TRUE(engine.isReady());
    EXPECT_FALSE(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)).text.isEmpty());
}

TEST_F(ParakeetEngineTest, aPreparedEngineIsNotLoadedTwice)
{
    const QString folder = copyOf("tdt");
    ParakeetASREngine engine(folder, v3, int8);
    test::run(engine.prepare());
    // With the folder gone, a second load could not succeed. The next prepare() passes only
    // because the engine sees that it already holds its model.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    test::run(engine.prepare()); // would fail if it loaded again
    EXPECT_TRUE(engine.isReady());
    EXPECT_FALSE(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)).text.isEmpty());
}

TEST_F(ParakeetEngineTest, prepareFailsForAMissingOrDamagedModel)
{
    ParakeetASREngine missing(scratch.filePath("nowhere"), v3, int8);
    try {
        test::run(missing.prepare());
        FAIL() << "prepared without files";
    } catch (const ASREngineError& error) {
        EXPECT_EQ(error.kind(), ASREngineError::Kind::prepareFailed);
        EXPECT_THAT(error.localizedDescription().toStdString(),
            HasSubstr("ASR engine failed to prepare: model file is missing: "));
    }
    EXPECT_FALSE(missing.isReady());

    const QString damaged = copyOf("tdt");
    QFile encoder(QDir(damaged).filePath("encoder.int8.onnx"));
    // Half an encoder still passes as a present file, so the failure comes from loading it, and
    // the message differs from the one for a missing file.
    ASSERT_TRUE(encoder.resize(encoder.size() / 2));
    ParakeetASREngine engine(damaged, v3, int8);
    try {
        test::run(engine.prepare());
        FAIL() << "prepared a damaged model";
    } catch (const ASREngineError& error) {
        EXPECT_EQ(error.kind(), ASREngineError::Kind::prepareFailed);
        EXPECT_THAT(error.detail.toStdString(), HasSubstr("could not be loaded"));
    }
    // A failed prepare() leaves the engine not ready.
    EXPECT_FALSE(engine.isReady());
}

TEST_F(ParakeetEngineTest, fileSegmentsAreTheTimedTokens)
{
    ParakeetFileTranscriber transcriber(dir("tdt"), v3, int8);
    std::vector<double> progress;
    const Transcript transcript = transcribeFile(transcriber, dir("audio/three-seconds.wav"), &progress);
    EXPECT_EQ(transcript.text, QString("hello ").repeated(9) + "he");
    // 38 frames at two per token give 19 tokens, each a segment of its own: ten " he" and nine
    // "llo".
    ASSERT_EQ(transcript.segments.size(), 19);
    for (int i = 0; i < 19; ++i) {
        const Segment& segment = transcript.segments[i];
        EXPECT_EQ(segment.text, i % 2 ? "llo" : " he") << i;
        // The last token, number 18, starts at 2.88 s and would end at 3.04 s, so its end is held
        // to the 3.0 s of audio.
        EXPECT_NEAR(segment.startTime, 0.16 * i, 1e-4) << i;
        // The predicted duration, within the audio.
        EXPECT_NEAR(segment.endTime, std::min(0.16 * i + 0.16, 3.0), 1e-4) << i;
    }
    // A short file fits in one window and reports progress once, at the end.
    EXPECT_EQ(progress, std::vector<double> { 1.0 });
}

// This model predicts no durations, so the end of a token is taken from the start of the following
// one.
TEST_F(ParakeetEngineTest, ctcTokensLastUntilTheNextOne)
{
    ParakeetFileTranscriber transcriber(dir("ctc"), ctc, int8);
    const Transcript transcript = transcribeFile(transcriber, dir("audio/three-seconds.wav"));
    ASSERT_GE(transcript.segments.size(), 18);
    const auto& s = transcript.segments;
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        EXPECT_NEAR(s[i].startTime, 0.16 * static_cast<double>(i), 1e-4) << i;
        EXPECT_DOUBLE_EQ(s[i].endTime, s[i + 1].startTime) << i;
    }
    // The last token has no follower and gets the length of one frame, 0.08 s.
    EXPECT_NEAR(s.last().endTime - s.last().startTime, 0.08, 1e-6);
}

TEST_F(ParakeetEngineTest, longFilesAreRecognisedInWindowsWithProgress)
{
    ParakeetFileTranscriber transcriber(dir("tdt"), v3, int8);
    std::vector<double> progress;
    const Transcript transcript = transcribeFile(transcriber, dir("audio/long.wav"), &progress);
    ASSERT_GE(progress.size(), 3u); // at least three windows of at most 30 s
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    ASSERT_FALSE(transcript.segments.isEmpty());
    double previous = -1;
    for (const Segment& segment : transcript.segments) {
        // Starts may not run backwards, also where two windows meet, and the next check demands a
        // positive length for every segment.
        EXPECT_GE(segment.startTime, previous);
        EXPECT_GT(segment.endTime, segment.startTime);
        previous = segment.startTime;
    }
    // Within a window no time can pass 30 s, so a start after 60 s shows that the window's
    // position is added to its token times.
    EXPECT_GT(transcript.segments.last().startTime, 60.0);
    EXPECT_LE(transcript.segments.last().endTime, 65.0 + 1e-6);
}

TEST_F(ParakeetEngineTest, cancellingAFileStopsWithinAWindowAndKeepsTheModel)
{
    ParakeetFileTranscriber transcriber(dir("tdt"), v3, int8);
    std::stop_source stop;
    int windows = 0;
    auto task = transcriber.transcribe(
        dir("audio/long.wav"), std::nullopt,
        [&](double) {
            // The stop is requested from inside the first progress report, that is, after one
            // window has been recognised. The following window must not report, so the count stays
            // at one.
            ++windows;
            stop.request_stop();
        },
        stop.get_token());
    EXPECT_THROW(test::run(std::move(task)), CancellationError);
    EXPECT_EQ(windows, 1);
    // Cancelling ends the file, not the transcriber: the same object takes the next file without
    // being rebuilt.
    EXPECT_FALSE(transcribeFile(transcriber, dir("audio/three-seconds.wav")).text.isEmpty());
}

TEST_F(ParakeetEngineTest, fileErrorsNameTheirCause)
{
    const QString partial = copyOf("tdt");
    // All the model files are there, but an empty ".partial" file beside them marks the folder as
    // incomplete, and it is refused with the same message as a folder that does not exist.
    QFile(QDir(partial).filePath("joiner.int8.onnx.partial")).open(QIODevice::WriteOnly);
    for (const QString& folder : { scratch.filePath("nowhere"), partial }) {
        ParakeetFileTranscriber transcriber(folder, v3, int8);
        try {
            transcribeFile(transcriber, dir("audio/three-seconds.wav"));
            FAIL() << "transcribed without a complete model";
        } catch (const FileTranscribingError& error) {
            EXPECT_EQ(error.localizedDescription(),
                "File transcriber failed to prepare: speech model is not installed at " + folder
                    + " — install it in Models library");
        }
    }

    // Here the model is complete, so the error must be of the transcription kind and name the
    // recording.
    ParakeetFileTranscriber transcriber(dir("tdt"), v3, int8);
    try {
        transcribeFile(transcriber, dir("audio/not-audio.wav"));
        FAIL() << "transcribed a text file";
    } catch (const FileTranscribingError& error) {
        EXPECT_EQ(error.kind(), FileTranscribingError::Kind::transcriptionFailed);
        EXPECT_THAT(error.detail.toStdString(), HasSubstr("could not read not-audio.wav"));
    }
}
} // namespace
