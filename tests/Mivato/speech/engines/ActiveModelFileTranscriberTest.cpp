// The active-model file transcriber with scripted family transcribers and
// real files measured by the real decoder.
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/engines/FileTranscribingError.h"
#include "support/LogCapture.h"
#include "support/SpeechTestModels.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;

namespace {
// Answers each call with the next scripted transcript and records the hint.
class ScriptedTranscriber : public FileTranscribing {
public:
    // The script is consumed from the front, one transcript for each call.
    explicit ScriptedTranscriber(QList<Transcript> script)
        : script_(std::move(script))
    {
    }
    QCoro::Task<Transcript> transcribe(
        QString, std::optional<ASRLanguage> language, ProgressHandler, std::stop_token) override
    {
        // Every call leaves one entry, so the length of hints doubles as the number of
        // recognitions asked of this object.
        hints.append(language);
        // With no script left the answer is the non-empty "words", so tests that do not care about
        // text never set off the retry for empty results.
        const Transcript next = script_.isEmpty() ? Transcript { "words", {} } : script_.takeFirst();
        co_return next;
    }
    QList<std::optional<ASRLanguage>> hints;

private:
    QList<Transcript> script_;
};

// Feeds the transcriber under test from plain fields that stand for the installed models, the
// active choice and the pinned languages. The callbacks handed over in make() read those fields
// when they are called, so a test can change them between two transcriptions and see the same
// transcriber react.
class ActiveModelFileTranscriberTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        writeWav(root->filePath("speech.wav"), speechLikeSignal(3.0, 0.2f));
        writeWav(root->filePath("silence.wav"), std::vector<float>(3 * 16000, 0.0f));
        // 19 loud windows of 0.05 s (0.95 s), then silence.
        std::vector<float> brief(3 * 16000, 0.0f);
        // 19 windows of 800 samples are 15,200 samples, or 0.95 s at 16 kHz: real sound, yet too
        // little to count as speech worth retrying.
        std::fill(brief.begin(), brief.begin() + 19 * 800, 0.3f);
        writeWav(root->filePath("brief.wav"), brief);
        // Loud, silent from 9.9 s to 12.1 s, loud again until 14 s.
        std::vector<float> gap(14 * 16000, 0.3f);
        // The silent stretch reaches 0.1 s beyond both ends of the line placed at 10.0 to 12.0 s
        // in linesInSilenceAreDropped, so that line meets no sound at all.
        std::fill(gap.begin() + 9.9 * 16000, gap.begin() + 12.1 * 16000, 0.0f);
        writeWav(root->filePath("gap.wav"), gap);
    }
    static void TearDownTestSuite() { delete root; }
    static QString file(const char* name) { return root->filePath(name); }

    // The callbacks capture the fixture itself, so the result must not be used after the test
    // ends.
    ActiveModelFileTranscriber make()
    {
        return ActiveModelFileTranscriber(
            std::make_shared<ModelFolderLayout>(root->filePath("models")), [this] { return installed; },
            [this] { return active; },
            [this](const QString& id) -> std::optional<ASRLanguage> {
                if (auto it = pinned.find(id); it != pinned.end())
                    return it->second;
                return std::nullopt;
            },
            [this](const ModelDescriptor& model, const ModelFolderLocating&) {
                // Notes each build in order and hands the new transcriber its own copy of the
                // script. The script must therefore be set before the first transcription, and a
                // rebuilt transcriber starts it from the beginning.
                built.append(model.identifier);
                transcribers.append(std::make_shared<ScriptedTranscriber>(script));
                return transcribers.last();
            });
    }

    static QTemporaryDir* root;
    // The order matters: the first entry is the one used when the active model is not installed.
    QList<ModelDescriptor> installed = { ModelDescriptor::catalogue()[1], ModelDescriptor::catalogue()[4] };
    std::optional<QString> active;
    std::map<QString, ASRLanguage> pinned;
    QList<Transcript> script;
    QStringList built;
    // Shared ownership keeps a replaced transcriber alive here, so its hints can still be read
    // after a switch.
    QList<std::shared_ptr<ScriptedTranscriber>> transcribers;
    LogCapture log;
};
QTemporaryDir* ActiveModelFileTranscriberTest::root = nullptr;

const QString switching = "file transcription switches to model ";

TEST_F(ActiveModelFileTranscriberTest, withoutAnInstalledModelNothingIsBuilt)
{
    // With the list empty the call must throw before the factory runs, which the empty built list
    // confirms at the end.
    installed.clear();
    auto transcriber = make();
    try {
        test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
        FAIL() << "transcribed without a model";
    } catch (const FileTranscribingError& error) {
        EXPECT_EQ(error.localizedDescription(),
            "File transcriber failed to prepare: no speech model is installed — "
            "install one in the Models library");
    }
    EXPECT_TRUE(built.isEmpty());
}

TEST_F(ActiveModelFileTranscriberTest, followsTheActiveModelAndKeepsOnlyTheLastTranscriber)
{
    active = "parakeet-tdt-0.6b-v3-int8"; // not installed: the first installed entry is used
    auto transcriber = make();
    test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    // Two transcriptions on one model lead to one build and one log line: the switch is logged
    // when the model changes, not on each file.
    EXPECT_EQ(built, QStringList { "parakeet-tdt-ctc-110m" });
    EXPECT_EQ(log.messages("file-transcription"), QStringList { switching + "parakeet-tdt-ctc-110m" });

    active = "sensevoice-small-int8";
    test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    active = "parakeet-tdt-ctc-110m";
    test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    // Returning to the first model builds it a third time, because the switch to the second one
    // let the first go.
    EXPECT_EQ(built, (QStringList { "parakeet-tdt-ctc-110m", "sensevoice-small-int8", "parakeet-tdt-ctc-110m" }));
    // The first transcriber saw just the two opening calls; the fourth call went to a new object
    // for the same model.
    EXPECT_EQ(transcribers[0]->hints.size(), 2);
}

TEST_F(ActiveModelFileTranscriberTest, anEmptyResultOnLoudAudioIsTriedThreeTimes)
{
    // The middle answer is not blank, but it holds nothing except a tag. It becomes empty once
    // cleaned and so counts as another failed attempt.
    script = { Transcript {}, Transcript { "<|endoftext|>", {} }, Transcript {} };
    auto transcriber = make();
    const Transcript result = test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    EXPECT_EQ(result, Transcript {});
    // The retries go to the same transcriber: one build, three calls.
    EXPECT_EQ(transcribers.size(), 1);
    EXPECT_EQ(transcribers[0]->hints.size(), 3);
    // The first attempt is not reported, so three attempts leave two critical lines, numbered 2
    // and 3.
    QStringList errors;
    for (const auto& line : log.lines())
        if (line.type == QtCriticalMsg)
            errors.append(line.message);
    EXPECT_EQ(errors,
        (QStringList {
            "Расшифровка пуста при живом звуке — попытка 2", "Расшифровка пуста при живом звуке — попытка 3" }));
}

TEST_F(ActiveModelFileTranscriberTest, quietOrUnreadableFilesAreNotRetried)
{
    for (const char* name : { "silence.wav", "brief.wav", "missing.wav" }) {
        // A retry would take the second entry and show up as the text "second".
        script = { Transcript { "<|en|>", {} }, Transcript { "second", {} } };
        // Every round builds a new transcriber, so the list is emptied to keep index 0 pointing at
        // the current one.
        transcribers.clear();
        auto transcriber = make();
        const Transcript result = test::run(transcriber.transcribe(file(name), std::nullopt, {}));
        EXPECT_EQ(result.text, "") << name; // the tag alone is cleaned away
        EXPECT_EQ(transcribers[0]->hints.size(), 1) << name;
    }
}

TEST_F(ActiveModelFileTranscriberTest, linesInSilenceAreDropped)
{
    // " two" lies in the silent stretch, " four" starts after the 14 s recording has ended, and "
    // five" has no length. These are the three of five that go.
    script = { Transcript { " one two three",
        { { " one", 1.0, 2.0 }, { " two", 10.0, 12.0 }, { " three", 12.5, 13.0 }, { " four", 20.0, 21.0 },
            { " five", 3.0, 3.0 } } } };
    auto transcriber = make();
    const Transcript result = test::run(transcriber.transcribe(file("gap.wav"), std::nullopt, {}));
    // The text is put together again from the surviving lines, so "two" leaves it as well, and the
    // space before the first word is trimmed.
    EXPECT_EQ(result, (Transcript { "one three", { { " one", 1.0, 2.0 }, { " three", 12.5, 13.0 } } }));
    EXPECT_TRUE(log.messages("file-transcription").contains("Отсеяно реплик без звука: 3 из 5"));
}

TEST_F(ActiveModelFileTranscriberTest, anExplicitLanguageBeatsThePinnedOne)
{
    pinned = { { "parakeet-tdt-ctc-110m", ASRLanguage { "fr" } } };
    auto transcriber = make();
    // The three calls cover the order of precedence: the language given with the call, then the
    // one pinned for the model, then none.
    test::run(transcriber.transcribe(file("speech.wav"), ASRLanguage { "de" }, {}));
    test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    pinned.clear();
    test::run(transcriber.transcribe(file("speech.wav"), std::nullopt, {}));
    // All three hints sit in one transcriber, so changing the pinned language does not cause a
    // rebuild.
    EXPECT_EQ(transcribers[0]->hints,
        (QList<std::optional<ASRLanguage>> { ASRLanguage { "de" }, ASRLanguage { "fr" }, std::nullopt }));
}
} // namespace
