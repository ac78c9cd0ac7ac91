/*
 * Checks the guard that wraps a speech engine and handles silence around it. A scripted engine
 * stands behind the guard, hands out prepared answers in order and records its requests, so a test
 * can see both what the caller gets and how often the engine was asked. The guard repeats a
 * request whose result is empty if enough of the audio is loud, removes tags, and drops timed
 * segments that lie in silence. The scripted answers have to be set before a transcription runs,
 * as the engine takes them from the front of its queue.
 */
#include "speech/engines/SilenceGuardedASREngine.h"
#include "speech/engines/ASREngineError.h"
#include "support/AwaitTask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <variant>

using namespace mivato;

namespace {
// Answers each transcription with the next scripted result or error and keeps
// what it was asked.
class ScriptedEngine : public ASREngine {
public:
    using Answer = std::variant<Transcript, ASREngineError>;

    std::deque<Answer> answers;
    std::vector<std::vector<float>> requests;
    std::vector<std::optional<ASRLanguage>> languages;
    bool ready = false;
    int prepareCalls = 0;
    int unloadCalls = 0;
    // While set, prepare() throws this and leaves ready unchanged; resetting it lets the next
    // prepare() succeed.
    std::optional<ASREngineError> prepareError;

    bool isReady() const override { return ready; }
    QCoro::Task<void> prepare() override
    {
        // Counted before the possible throw, so failed attempts are included.
        ++prepareCalls;
        if (prepareError)
            throw *prepareError;
        ready = true;
        co_return;
    }
    // Does not look at ready, so most tests can transcribe without preparing; a test that wants
    // the "not prepared" error has to script it.
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override
    {
        // Recorded before the script is consulted, so a request that ends in an error still
        // counts.
        requests.push_back(std::move(samples));
        languages.push_back(std::move(language));
        // One request more than scripted fails with an error, so an unexpected repeat does not
        // pass as an empty result.
        if (answers.empty())
            throw ASREngineError::transcriptionFailed("no scripted answer");
        // Copied out first, because pop_front() destroys the element that a reference would point
        // to.
        Answer answer = answers.front();
        answers.pop_front();
        if (auto* error = std::get_if<ASREngineError>(&answer))
            throw *error;
        co_return std::get<Transcript>(answer);
    }
    QCoro::Task<void> unload() override
    {
        ++unloadCalls;
        ready = false;
        co_return;
    }
};

constexpr std::size_t window = 800; // 0.05 s at 16 kHz

// `windows` windows of 0.05 s; the first `loud` peak at 0.5, the rest at `rest`.
std::vector<float> audio(std::size_t windows, std::size_t loud, float rest)
{
    std::vector<float> samples(windows * window, 0.0f);
    // Only the middle sample of each window is non-zero. Quiet windows get a negative one, so
    // their level is seen only if the peak is taken from the absolute value. With audio(20, 10,
    // 0.001f), sample 400 is 0.5 and sample 8400 is -0.001.
    for (std::size_t i = 0; i < windows; ++i)
        samples[i * window + window / 2] = i < loud ? 0.5f : -rest;
    return samples;
}

Transcript text(const QString& text, QList<Segment> segments = {})
{
    return { text, std::move(segments) };
}

// Keeps a handle on the engine after passing it to the guard, so a test can script and inspect it.
// The engine must be declared before the guard, since members are initialised in that order.
struct Guarded {
    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
    SilenceGuardedASREngine guard { engine };

    Transcript transcribe(const std::vector<float>& samples, std::optional<ASRLanguage> language = {})
    {
        return test::run(guard.transcribe(samples, std::move(language)));
    }
};
} // namespace

TEST(SilenceGuardedASREngine, AsksAgainOnlyWhileResultsAreEmptyAndAtLeastOneSecondIsLoud)
{
    const struct {
        const char* name;
        std::size_t loudWindows;
        std::size_t expectedCalls;
    } cases[] = {
        { "no loud window", 0, 1 },
        { "19 loud windows (0.95 s)", 19, 1 },
        { "20 loud windows (1.0 s)", 20, 3 },
        { "all 40 windows loud", 40, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Guarded guarded;
        // Nothing, white space and a lone tag all count as empty. Three requests are the limit, so
        // the fourth answer is never reached.
        guarded.engine->answers = { text(""), text(" \n"), text("<|nospeech|>"), text("never asked") };
        // The 40 windows last 2 s. Windows at 0.005 do not count as loud, so only the 0.5 ones add
        // up: 19 * 0.05 s = 0.95 s is too little, 20 * 0.05 s = 1.0 s is just enough.
        const auto samples = audio(40, c.loudWindows, 0.005f);
        const Transcript result = guarded.transcribe(samples, ASRLanguage { "de" });
        EXPECT_EQ(guarded.engine->requests.size(), c.expectedCalls);
        EXPECT_EQ(result, Transcript {});
        // Every attempt gets exactly the same request.
        for (std::size_t i = 0; i < guarded.engine->requests.size(); ++i) {
            EXPECT_EQ(guarded.engine->requests[i], samples);
            EXPECT_EQ(guarded.engine->languages[i], ASRLanguage { "de" });
        }
    }
}

TEST(SilenceGuardedASREngine, ResultOfOnlyTagsCountsAsEmptyAndTheNextResultIsCleaned)
{
    Guarded guarded;
    guarded.engine->answers = { text("<|en|><|nospeech|>"), text("<|en|> Hello there "), text("unused") };
    EXPECT_EQ(guarded.transcribe(audio(40, 40, 0.005f)), text("Hello there"));
    // The second answer has words left once its tag is removed, so the third is not asked for.
    EXPECT_EQ(guarded.engine->requests.size(), 2u);
}

TEST(SilenceGuardedASREngine, ErrorOfALaterAttemptEndsTheCall)
{
    Guarded guarded;
    const auto failure = ASREngineError::transcriptionFailed("model crashed");
    guarded.engine->answers = { text(""), failure };
    try {
        guarded.transcribe(audio(40, 40, 0.005f));
        FAIL() << "expected the wrapped engine's error";
    } catch (const ASREngineError& error) {
        // The error arrives unchanged and is not retried, nor replaced by the earlier empty
        // result.
        EXPECT_EQ(error, failure);
    }
    EXPECT_EQ(guarded.engine->requests.size(), 2u);
}

TEST(SilenceGuardedASREngine, DropsSegmentsThatLieInSilenceAndRebuildsTheText)
{
    // 0.0-0.5 s loud, 0.5-1.0 s below the segment threshold of 0.002.
    const auto samples = audio(20, 10, 0.001f);
    // The first and third segments lie in the loud half and stay, the second covers only quiet
    // windows and goes. The tag inside the third is removed, and the text is then built again from
    // " Hello" and " world" and trimmed.
    const Segment spoken { " Hello", 0.0, 0.5 };
    const Segment invented { " Thanks for watching", 0.5, 1.0 };
    const Segment tagged { " world<|0.40|>", 0.2, 0.5 };

    Guarded some;
    some.engine->answers = { text("Hello Thanks for watching world", { spoken, invented, tagged }) };
    EXPECT_EQ(some.transcribe(samples), text("Hello world", { spoken, { " world", 0.2, 0.5 } }));

    Guarded all;
    all.engine->answers = { text("Thanks for watching", { invented }) };
    // With every segment dropped the text is empty too. No second request follows, as only 0.5 s
    // of this audio is loud; a second one would have thrown for lack of an answer.
    EXPECT_EQ(all.transcribe(samples), text("", {}));

    // Nothing dropped: the text is the recogniser's own, not rebuilt.
    Guarded none;
    none.engine->answers = { text("Hello, as said", { spoken }) };
    EXPECT_EQ(none.transcribe(samples), text("Hello, as said", { spoken }));
}

TEST(SilenceGuardedASREngine, WithoutSegmentsOrSamplesOnlyTheTagsAreRemoved)
{
    Guarded withoutSegments;
    withoutSegments.engine->answers = { text("<|en|> quiet words ") };
    // The audio is completely silent, yet the words stay: silence is judged per segment, and there
    // is none.
    EXPECT_EQ(withoutSegments.transcribe(audio(20, 0, 0.0f)), text("quiet words"));

    Guarded withoutSamples;
    const Segment late { " late", 5.0, 6.0 };
    withoutSamples.engine->answers = { text(""), text("second") };
    // Without samples nothing is loud, so the empty result is not asked for again and "second"
    // stays unused.
    EXPECT_EQ(withoutSamples.transcribe({}), text(""));
    withoutSamples.engine->answers = { text("late", { late }) };
    // A segment from 5 to 6 s survives although there is no audio, because there are no levels to
    // judge it by.
    EXPECT_EQ(withoutSamples.transcribe({}), text("late", { late }));
    // One request for each of the two calls.
    EXPECT_EQ(withoutSamples.engine->requests.size(), 2u);
}

TEST(SilenceGuardedASREngine, ReadinessPreparingAndUnloadingAreTheWrappedEngines)
{
    Guarded guarded;
    EXPECT_FALSE(guarded.guard.isReady());
    guarded.engine->answers = { ASREngineError::notPrepared() };
    EXPECT_THROW(guarded.transcribe(audio(40, 40, 0.0f)), ASREngineError);

    guarded.engine->prepareError = ASREngineError::prepareFailed("model missing");
    EXPECT_THROW(test::run(guarded.guard.prepare()), ASREngineError);
    EXPECT_FALSE(guarded.guard.isReady());

    guarded.engine->prepareError.reset();
    test::run(guarded.guard.prepare());
    EXPECT_TRUE(guarded.guard.isReady());
    test::run(guarded.guard.unload());
    EXPECT_FALSE(guarded.guard.isReady());
    // The failed and the successful call both reached the wrapped engine.
    EXPECT_EQ(guarded.engine->prepareCalls, 2);
    EXPECT_EQ(guarded.engine->unloadCalls, 1);
}
