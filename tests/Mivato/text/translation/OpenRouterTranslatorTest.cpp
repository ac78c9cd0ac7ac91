// The translator's attempts against a local service, with its waits recorded
// instead of slept.
#include "text/translation/OpenRouterTranslator.h"
#include "support/AwaitTask.h"
#include "support/LocalHTTPServer.h"
#include "support/LogCapture.h"
#include "text/translation/APIKeyStoreError.h"
#include "text/translation/KeyRejectionObservingTranslator.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/NetworkOpenRouterAPI.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "text/translation/TranslationLogic.h"
#include "text/translation/TranslationPreferenceReading.h"
#include "text/translation/TranslationReadiness.h"

#include <QTimer>
#include <gmock/gmock.h>
#include <qcoro/qcorosignal.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Reply = LocalHTTPServer::Reply;
using Kind = TranslationFailure::Kind;

namespace {
// Builds a 200 reply holding one choice and a fixed cost of 0.5. Passing no model leaves the key
// out altogether, which lets a test check that the result then names the requested model.
Reply answer(const QString& content, const char* finish = "stop", std::optional<QString> model = QString("m/answered"))
{
    // The nesting depth matters: a braced list of string-keyed pairs becomes a JSON object, and
    // the extra braces around the choice turn "choices" into an array of one.
    nlohmann::json body
        = { { "choices", { { { "message", { { "content", content.toStdString() } } }, { "finish_reason", finish } } } },
              { "usage", { { "cost", 0.5 } } } };
    if (model)
        body["model"] = model->toStdString();
    return Reply::json(200, QByteArray::fromStdString(body.dump()));
}

// Builds an error reply whose body repeats the HTTP status, so status(503) carries
// {"error":{"code":503}}. The given headers are added to those the JSON reply already has.
Reply status(int code, QList<QPair<QByteArray, QByteArray>> headers = {})
{
    Reply reply = Reply::json(code, R"({"error":{"code":)" + QByteArray::number(code) + "}}");
    reply.headers += headers;
    return reply;
}

// A connection lost halfway through the answer (Qt itself re-sends a request
// whose connection closes before any answer, so that would not reach us).
Reply dropped()
{
    // The body is a valid answer that would count as a success if it arrived whole, so only the
    // cut can make the attempt fail.
    Reply reply = answer("never complete");
    reply.mode = Reply::Mode::cutShort;
    return reply;
}

// A key store whose reads fail, as opposed to one that reads fine and holds nothing. The two cases
// must lead to different failures.
class FailingKeyStore : public APIKeyStoring {
public:
    QCoro::Task<std::optional<QString>> readKey() const override
    {
        throw APIKeyStoreError::unhandledStatus(5);
        // Never reached, but it makes this function a coroutine. The exception is therefore kept
        // in the task and comes out where the task is awaited, not at the call.
        co_return std::nullopt;
    }
    QCoro::Task<void> saveKey(QString) override { co_return; }
    QCoro::Task<void> deleteKey() override { co_return; }
};

// Fixed preferences with a source language and no user prompt. The readiness test expects exactly
// these four values back once a key is stored.
class Preferences : public TranslationPreferenceReading {
public:
    std::optional<QString> translationSourceLanguage() const override { return QString("ru"); }
    QString translationTargetLanguage() const override { return "de"; }
    QString translationModel() const override { return "openrouter/free"; }
    std::optional<QString> translationPrompt() const override { return std::nullopt; }
};

// Fixture around a scripted service: each request takes the next reply from the script, and the
// translator's waits and parameter lookups are recorded. A test sets the script, translates, then
// compares what was sent and recorded.
class Translator : public testing::Test {
protected:
    Translator()
    {
        // Replies go out in script order. A request past the end still gets a successful answer,
        // so a surplus attempt shows up as wrong text or a wrong request count instead of a hang.
        server.setHandler([this](const LocalHTTPServer::Request&) {
            return script.isEmpty() ? answer("unexpected extra request") : script.takeFirst();
        });
        // Every test starts with a stored key; the one about a missing key deletes it first.
        run(keyStore->saveKey("sk-test"));
    }

    // Builds a new translator on each call, so successive translations in a test share just the
    // fixture's server, key store and records. The callbacks capture the fixture, which must
    // outlive the translator.
    OpenRouterTranslator translator(std::chrono::milliseconds idle = 10s)
    {
        auto transport = std::make_shared<NetworkOpenRouterHTTPTransport>(
            NetworkOpenRouterHTTPTransport::Configuration { idle, 20s });
        auto api = std::make_shared<NetworkOpenRouterAPI>(server.url(), transport, transport);
        return OpenRouterTranslator(
            api, keyStore,
            [this](double seconds, std::stop_token) -> QCoro::Task<void> {
                // Notes the requested seconds and finishes at once, so a back-off of several
                // seconds costs the test no time.
                waits.push_back(seconds);
                co_return;
            },
            [this](QString modelID) -> QCoro::Task<std::optional<std::vector<QString>>> {
                // Reads the member when asked, not when the translator is built, and keeps the
                // model ID to show which model was looked up.
                askedParameters.push_back(modelID);
                co_return parameters;
            });
    }

    TranslationRequest request(QString text = "Привет, мир")
    {
        return { std::move(text), QString("ru"), "de", "x/model", std::nullopt };
    }

    // Returns the failure of one translation, or none if it succeeded. The temporary translator
    // lives until the end of the full expression, so the task has to finish inside it.
    std::optional<TranslationFailure> failure(TranslationRequest r)
    {
        return failureOf<TranslationFailure>(translator().translate(std::move(r)));
    }

    // Parses the body of request i, counted from 0 over the whole test and not per translation.
    nlohmann::json body(qsizetype i) const { return nlohmann::json::parse(server.requests().at(i).body.toStdString()); }

    LocalHTTPServer server;
    // Used up from the front. An empty script after a translation shows that every prepared reply
    // was asked for.
    QList<Reply> script;
    std::shared_ptr<MemoryAPIKeyStore> keyStore = std::make_shared<MemoryAPIKeyStore>();
    // Grows across translations, so a test that checks several in a row clears it in between.
    std::vector<double> waits;
    std::vector<QString> askedParameters;
    // None means that no parameter list is known for the model, which is not the same as a list
    // that lacks an entry.
    std::optional<std::vector<QString>> parameters;
};
} // namespace

TEST_F(Translator, ASuccessfulTranslationAndTheRequestItSent)
{
    // The spaces around the text check that the result is trimmed: "Hallo, Welt" is expected
    // below.
    script = { answer("  Hallo, Welt  ") };
    LogCapture log;
    const TranslationResult result = run(translator().translate(request()));
    EXPECT_EQ(result, (TranslationResult { "Hallo, Welt", "m/answered", 0.5 }));
    EXPECT_EQ(askedParameters, std::vector<QString> { "x/model" });

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "Bearer sk-test");
    const nlohmann::json sent = body(0);
    EXPECT_EQ(sent["model"], "x/model");
    EXPECT_EQ(sent["temperature"], 0.2) << "no parameter list keeps the temperature";
    // The text has 11 characters, which falls under the lower bound of the token budget, so 256 is
    // sent.
    EXPECT_EQ(sent["max_completion_tokens"], 256);
    EXPECT_EQ(sent["reasoning"], (nlohmann::json { { "enabled", false }, { "exclude", true } }));
    EXPECT_EQ(sent["provider"], (nlohmann::json { { "data_collection", "deny" } }));
    EXPECT_EQ(sent["stream"], false);
    // The request holds the codes "ru" and "de", but the prompt names the languages in English.
    // The translator has to turn the codes into names before it builds the messages.
    const auto expected = TranslationLogic::messages(std::nullopt, QString("Russian"), "German", "Привет, мир");
    ASSERT_EQ(sent["messages"].size(), 2u);
    EXPECT_EQ(QString::fromStdString(sent["messages"][0]["content"]), expected[0].content);
    EXPECT_EQ(QString::fromStdString(sent["messages"][1]["content"]), "Привет, мир");
    EXPECT_TRUE(log.contains("chat/completions: успех, модель m/answered, попыток 1"));
    // Checks every captured line, whatever its category, because the key must not reach the log
    // even when the translation succeeds.
    for (const auto& line : log.lines())
        EXPECT_FALSE(line.message.contains("sk-test"));
}

TEST_F(Translator, TheTemperatureFollowsTheCachedParameters)
{
    script = { answer("a"), answer("b", "stop", std::nullopt) };
    // A known list without "temperature" drops the field from the request; the second list names
    // it and brings the field back. The list is changed between two translations to show that it
    // is looked up each time.
    parameters = std::vector<QString> { "max_tokens", "top_p" };
    const TranslationResult first = run(translator().translate(request()));
    parameters = std::vector<QString> { "temperature" };
    const TranslationResult second = run(translator().translate(request()));
    EXPECT_FALSE(body(0).contains("temperature"));
    EXPECT_EQ(body(1)["temperature"], 0.2);
    EXPECT_EQ(second.modelID, "x/model") << "an answer without a model names the requested one";
    EXPECT_EQ(first.modelID, "m/answered");
}

TEST_F(Translator, NoKeyNoRequest)
{
    run(keyStore->deleteKey());
    EXPECT_EQ(failure(request()), TranslationFailure(Kind::notConfigured));
    // The rejected save must leave the store empty, which the next check confirms by getting the
    // same failure as after the deletion.
    EXPECT_ANY_THROW(run(keyStore->saveKey(""))) << "an empty key is no key";
    EXPECT_EQ(failure(request()), TranslationFailure(Kind::notConfigured));
    EXPECT_TRUE(server.requests().isEmpty());

    LogCapture log;
    auto failing = std::make_shared<FailingKeyStore>();
    // The null transports and empty callbacks can stand here because the key is read first, and
    // that read throws before any of them is needed.
    OpenRouterTranslator unreadable(
        std::make_shared<NetworkOpenRouterAPI>(server.url(), nullptr, nullptr), failing, {}, {});
    EXPECT_EQ(
        failureOf<TranslationFailure>(unreadable.translate(request())), TranslationFailure(Kind::keychainUnavailable));
    // The failure itself carries just its kind, so the log is where the keyring status 5 can still
    // be found. Exactly one line is expected.
    EXPECT_EQ(log.messages("translation"),
        QStringList { "stored key state not read: OpenRouter key store failed: the system keyring failed with "
                      "status 5" });
    EXPECT_TRUE(server.requests().isEmpty());
    // Readiness keeps the same distinction: a store that cannot be read is not reported as one
    // without a key.
    EXPECT_EQ(
        run(TranslationReadiness::evaluate(*failing, Preferences())), TranslationReadiness::keychainUnavailable());
}

TEST_F(Translator, RetriesWithBackOffAndServerWaits)
{
    // One scripted exchange. The waits are the seconds asked for between attempts, in order, and
    // an empty list means that the translation ended without waiting.
    struct Row {
        const char* what;
        QList<Reply> replies;
        std::optional<TranslationFailure> outcome; // none: success
        std::vector<double> waits;
    };
    // There are at most three of these attempts, with waits of 1 and 2 seconds between them. A
    // Retry-After of 5 or 3 replaces the back-off, while 30 ends the translation at once. A 429
    // with rate-limit headers counts as a used-up quota and is not retried, unlike a plain 429.
    const Row rows[] = {
        { "503 every time", { status(503), status(503), status(503) }, TranslationFailure(Kind::server), { 1, 2 } },
        { "503 asking for 5 s, then success", { status(503, { { "Retry-After", "5" } }), answer("ok") }, std::nullopt,
            { 5 } },
        { "503 asking for 30 s", { status(503, { { "Retry-After", "30" } }) }, TranslationFailure(Kind::server), {} },
        { "429 without headers", { status(429), status(429), status(429) },
            TranslationFailure::rateLimited(std::nullopt), { 1, 2 } },
        { "429 asking for 3 s, then success", { status(429, { { "Retry-After", "3" } }), answer("ok") }, std::nullopt,
            { 3 } },
        { "429 with rate-limit headers", { status(429, { { "X-RateLimit-Remaining", "0" } }) },
            TranslationFailure::freeQuotaExhausted(TranslationLogic::nextUTCMidnight(std::chrono::system_clock::now())),
            {} },
        { "a cut-off answer", { answer("Hal", "length") }, TranslationFailure(Kind::truncated), {} },
        { "a rejected key", { status(401) }, TranslationFailure(Kind::keyRejected), {} },
        { "a dropped connection, then success", { dropped(), answer("ok") }, std::nullopt, { 1 } },
    };
    for (const Row& row : rows) {
        script = row.replies;
        waits.clear();
        // The rows share one server whose request list keeps growing, so each row counts from
        // where the previous one ended.
        const qsizetype before = server.requests().size();
        const auto outcome = failure(request());
        EXPECT_EQ(outcome, row.outcome) << row.what;
        EXPECT_EQ(waits, row.waits) << row.what;
        EXPECT_EQ(server.requests().size() - before, row.replies.size()) << row.what;
        EXPECT_TRUE(script.isEmpty()) << row.what;
    }
}

TEST_F(Translator, ATimeOutIsNotRetried)
{
    Reply stall;
    stall.mode = Reply::Mode::stall;
    script = { stall };
    // The 200 ms limit replaces the default of 10 s to keep the test short. One request and no
    // recorded wait together show that the time-out ended the translation.
    EXPECT_EQ(failureOf<TranslationFailure>(translator(200ms).translate(request())), TranslationFailure(Kind::timeout));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(waits.empty());
}

TEST_F(Translator, ARefusalGetsOneRetryWithTheShortPrompt)
{
    // The refusal arrives as an ordinary 200 answer with finish reason "stop", so it can be
    // recognised by its text alone.
    script = { answer("I cannot translate this."), answer("Hallo") };
    EXPECT_EQ(run(translator().translate(request())).text, "Hallo");
    const QString shortSystem = "Translate the user message into German." + TranslationLogic::closingInstructions();
    EXPECT_EQ(QString::fromStdString(body(1)["messages"][0]["content"]), shortSystem);
    // The retry after a refusal goes out at once, since the service was not overloaded.
    EXPECT_TRUE(waits.empty());

    script = { answer("I cannot translate this."), answer("As an AI I won't") };
    EXPECT_EQ(failure(request()), TranslationFailure(Kind::refused));

    // Even on the third attempt; a fourth that fails is not retried.
    script = { dropped(), dropped(), answer("i can't translate"), dropped() };
    waits.clear();
    const qsizetype before = server.requests().size();
    EXPECT_EQ(failure(request()), TranslationFailure(Kind::network));
    EXPECT_EQ(server.requests().size() - before, 4);
    // The two waits belong to the two dropped connections. The short-prompt request adds none, and
    // the fourth reply's failure is reported as it is, as a network failure and not as a refusal.
    EXPECT_EQ(waits, (std::vector<double> { 1, 2 }));
}

namespace {
// A translator that fails with a rejected key once it is let go.
class GatedRejection : public TextTranslating {
public:
    QCoro::Task<TranslationResult> translate(TranslationRequest, std::stop_token) override
    {
        // Without a gate the rejection comes at once. With one, the translation stays suspended
        // until the timer fires, which leaves time to clear the mark while it runs.
        if (gate) {
            auto opened = qCoro(gate, &QTimer::timeout);
            co_await std::move(opened);
        }
        throw TranslationFailure(Kind::keyRejected);
    }
    QTimer* gate = nullptr;
};
} // namespace

TEST(KeyRejectionObservingTranslator, MarksARejectionOnlyFromATranslationStartedAfterTheLastClear)
{
    auto wrapped = std::make_shared<GatedRejection>();
    std::chrono::system_clock::time_point clock { std::chrono::seconds(1000) };
    // Each reading is one second later than the one before, starting at 1001, so a start and a
    // clear never share the same time and their order is unambiguous.
    KeyRejectionObservingTranslator observing(wrapped, [&clock] { return clock += 1s; });
    EXPECT_FALSE(observing.isStoredKeyRejected());

    EXPECT_EQ(failureOf<TranslationFailure>(observing.translate({})), TranslationFailure(Kind::keyRejected));
    EXPECT_TRUE(observing.isStoredKeyRejected());

    // Cleared while a translation runs: its rejection does not count.
    observing.clearStoredKeyRejection();
    QTimer gate;
    gate.setSingleShot(true);
    wrapped->gate = &gate;
    // The callback runs once the event loop turns, when the translation has started and waits at
    // the gate. The mark must be cleared before the gate starts, or the rejection could arrive
    // first.
    QTimer::singleShot(0, [&] {
        observing.clearStoredKeyRejection();
        gate.start(0);
    });
    EXPECT_TRUE(failureOf<TranslationFailure>(observing.translate({})));
    EXPECT_FALSE(observing.isStoredKeyRejected());

    wrapped->gate = nullptr;
    // A translation started after the clear is marked again, so clearing discards older rejections
    // without switching the observation off.
    EXPECT_TRUE(failureOf<TranslationFailure>(observing.translate({})));
    EXPECT_TRUE(observing.isStoredKeyRejected());
}

TEST(TranslationReadiness, FollowsTheStoredKey)
{
    MemoryAPIKeyStore store;
    EXPECT_EQ(run(TranslationReadiness::evaluate(store, Preferences())), TranslationReadiness::notConfigured());
    // Any stored key is enough for readiness; the evaluation gets only the store and the
    // preferences, so it does not ask the service about the key.
    run(store.saveKey("k"));
    EXPECT_EQ(run(TranslationReadiness::evaluate(store, Preferences())),
        TranslationReadiness::ready({ QString("ru"), "de", "openrouter/free", std::nullopt }));
}
