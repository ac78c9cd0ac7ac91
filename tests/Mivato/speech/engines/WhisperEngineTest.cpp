// The Whisper adapters against the real whisper.cpp with a tiny ggml model
// generated at test time whose decoder ends every window at once (a random
// one writes noise through every temperature fallback, far too slowly for a
// test), so the tests check loading, windows, progress, cancellation, timing
// bounds and errors, not words.
#include "base/Cancellation.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/WhisperASREngine.h"
#include "speech/engines/WhisperDecodingLogic.h"
#include "speech/engines/WhisperFileTranscriber.h"
#include "speech/models/ModelFolderLocating.h"
#include "speech/models/SpeechModelFiles.h"
#include "support/SpeechTestModels.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using ::testing::HasSubstr;

namespace {
// Picked by position, so reordering the catalogue changes the model under test. The entry after
// it, [4], serves below as one that is not a Whisper model.
const ModelDescriptor& whisperSmall()
{
    return ModelDescriptor::catalogue()[3];
}

// The generated model and the audio are shared by all tests and made once. The folder's path is
// derived from the temporary root, so the root has to exist first.
class WhisperEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        folder = new QString(ModelFolderLayout(root->filePath("models")).modelFolder(whisperSmall()));
        // The model is written under the file name that SpeechModelFiles gives for this
        // descriptor, because the adapters receive only the descriptor and the folder.
        runModelGenerator("make_whisper_ggml.py",
            { QDir(*folder).filePath(SpeechModelFiles::whisperModel(whisperSmall())), "--variant", "quiet" });
        writeWav(root->filePath("audio/three-seconds.wav"), speechLikeSignal(3.0));
        writeWav(root->filePath("audio/long.wav"), speechLikeSignal(65.0));
    }
    static void TearDownTestSuite()
    {
        delete folder;
        delete root;
    }
    static QString audio(const QString& name) { return root->filePath("audio/" + name); }
    static QTemporaryDir* root;
    static QString* folder;
};
QTemporaryDir* WhisperEngineTest::root = nullptr;
QString* WhisperEngineTest::folder = nullptr;

TEST_F(WhisperEngineTest, decodingOptionsFixOnlyKnownLanguages)
{
    const auto german = WhisperDecodingLogic::options(QString("de"), false);
    EXPECT_EQ(german.language, QString("de"));
    EXPECT_FALSE(german.detectLanguage);
    // No code, an unknown one and a known one in capitals are treated alike: no language is fixed
    // and detection is switched on. The lookup is therefore case-sensitive, and a caller has to
    // pass "de", not "DE".
    for (const auto& code : { std::optional<QString>(), std::optional<QString>("xx"), std::optional<QString>("DE") }) {
        const auto options = WhisperDecodingLogic::options(code, true);
        EXPECT_FALSE(options.language);
        EXPECT_TRUE(options.detectLanguage);
        EXPECT_TRUE(options.wordTimestamps);
    }
    EXPECT_EQ(german.temperature, 0.0);
    EXPECT_EQ(german.temperatureFallbackCount, 5);
    EXPECT_EQ(german.compressionRatioThreshold, 2.4);
}

TEST_F(WhisperEngineTest, dictationLifecycle)
{
    WhisperASREngine engine(whisperSmall(), *folder);
    EXPECT_FALSE(engine.isReady());
    EXPECT_THROW(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)), ASREngineError);
    test::run(engine.prepare());
    ASSERT_TRUE(engine.isReady());
    const Transcript transcript = test::run(engine.transcribe(speechLikeSignal(3.0), ASRLanguage { "de" }));
    // Dictation returns no timed segments. The text is not checked, since this model produces no
    // words.
    EXPECT_TRUE(transcript.segments.isEmpty());
    test::run(engine.unload());
    EXPECT_FALSE(engine.isReady());
    EXPECT_THROW(test::run(engine.transcribe(speechLikeSignal(1.0), std::nullopt)), ASREngineError);
    // Unloading is not final: the same engine can be prepared again.
    test::run(engine.prepare());
    EXPECT_TRUE(engine.isReady());
}

TEST_F(WhisperEngineTest, prepareFailures)
{
    QTemporaryDir scratch;
    const QString damaged = scratch.filePath("damaged");
    // The file has the expected name but holds 4096 times the letter x, so it is found and fails
    // only when it is loaded. That separates this case from the missing folder.
    writeFile(QDir(damaged).filePath(SpeechModelFiles::whisperModel(whisperSmall())), QByteArray(4096, 'x'));
    // The details are only parts of the messages, as some of them include a path that differs from
    // run to run. In the third case the folder is good and the descriptor alone is wrong.
    const struct {
        ModelDescriptor model;
        QString folder;
        std::string detail;
    } cases[] = {
        { whisperSmall(), scratch.filePath("missing"), "speech model is not installed at " },
        { whisperSmall(), damaged, "is damaged or not a Whisper model" },
        { ModelDescriptor::catalogue()[4], *folder, "is not a Whisper model" },
    };
    for (const auto& c : cases) {
        WhisperASREngine engine(c.model, c.folder);
        try {
            test::run(engine.prepare());
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << c.detail;
        } catch (const ASREngineError& error) {
            EXPECT_EQ(error.kind(), ASREngineError::Kind::prepareFailed);
            EXPECT_THAT(error.detail.toStdString(), HasSubstr(c.detail));
        }
        EXPECT_FALSE(engine.isReady());
        // The file transcriber is not prepared by a separate call here: the same causes surface
        // from transcribe(), as its own error type but with the same detail.
        WhisperFileTranscriber transcriber(c.model, c.folder);
        try {
            test::run(transcriber.transcribe(audio("three-seconds.wav"), std::nullopt, {}));
            ADD_FAILURE() << c.detail;
        } catch (const FileTranscribingError& error) {
            EXPECT_EQ(error.kind(), FileTranscribingError::Kind::prepareFailed);
            EXPECT_THAT(error.detail.toStdString(), HasSubstr(c.detail));
        }
    }
}

TEST_F(WhisperEngineTest, fileSegmentsLieWithinTheirWindowsAndProgressCountsWindows)
{
    WhisperFileTranscriber transcriber(whisperSmall(), *folder);
    std::vector<double> progress;
    const Transcript transcript = test::run(transcriber.transcribe(
        audio("long.wav"), ASRLanguage { "en" }, [&](double value) { progress.push_back(value); }));
    // 65 s need at least three windows of 30 s. The number is a lower bound only, because a window
    // may advance by less than its full length.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The first report can cover at most the first window, 30 / 65 or about 0.46; the last must be
    // exactly 1.
    EXPECT_LE(progress[0], 30.0 / 65.0 + 1e-9);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    for (const Segment& segment : transcript.segments) {
        EXPECT_GE(segment.startTime, 0.0);
        EXPECT_GE(segment.endTime, segment.startTime);
        // Half a second of tolerance past the end of the audio.
        EXPECT_LE(segment.endTime, 65.0 + 0.5);
    }
    QString joined;
    for (const Segment& segment : transcript.segments)
        joined += segment.text;
    // Compared without any white space, so that only the characters and their order have to agree
    // between the segments and the text.
    EXPECT_EQ(joined.simplified().remove(' '), transcript.text.simplified().remove(' '));
}

TEST_F(WhisperEngineTest, cancellingAFileAbortsTheWindowInProgress)
{
    WhisperFileTranscriber transcriber(whisperSmall(), *folder);
    std::stop_source stop;
    int windows = 0;
    EXPECT_THROW(test::run(transcriber.transcribe(
                     audio("long.wav"), std::nullopt,
                     [&](double) {
                         // Stops from inside the first progress report, when the file is under
                         // way. The count of 1 afterwards shows that no further window was
                         // reported.
                         ++windows;
                         stop.request_stop();
                     },
                     stop.get_token())),
        CancellationError);
    EXPECT_EQ(windows, 1);
    try {
        // The transcriber remains usable after a cancellation. A missing file counts as a failed
        // transcription, not as a failed preparation, since the model itself is in order.
        test::run(transcriber.transcribe(audio("missing.wav"), std::nullopt, {}));
        FAIL() << "transcribed a missing file";
    } catch (const FileTranscribingError& error) {
        EXPECT_EQ(error.kind(), FileTranscribingError::Kind::transcriptionFailed);
        EXPECT_THAT(error.detail.toStdString(), HasSubstr("could not read missing.wav"));
    }
}
} // namespace
