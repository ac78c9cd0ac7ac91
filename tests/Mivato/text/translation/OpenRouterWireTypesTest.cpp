// The JSON bodies exchanged with the language-model service: exact keys on the
// way out, strict kinds on the way in.
#include "text/translation/OpenRouterChatRequest.h"
#include "text/translation/OpenRouterChatResponse.h"
#include "text/translation/OpenRouterCoding.h"
#include "text/translation/OpenRouterErrorEnvelope.h"
#include "text/translation/OpenRouterKeyInfo.h"
#include "text/translation/OpenRouterModel.h"

#include <gmock/gmock.h>

using namespace mivato;
using nlohmann::json;

namespace {
// A request with every field set. The message mixes Cyrillic letters and quotation marks so that
// encoding has to handle both UTF-8 and escaping.
OpenRouterChatRequest sampleRequest()
{
    OpenRouterChatRequest request;
    request.model = "openrouter/free";
    request.messages = { { "system", "Translate." }, { "user", "Привет \"мир\"" } };
    request.temperature = 0.2;
    request.maxCompletionTokens = 256;
    // The order is enabled, then exclude, as the expected JSON below shows; swapping the two would
    // still compile.
    request.reasoning = { false, true };
    request.provider = { "deny" };
    request.stream = false;
    return request;
}
} // namespace

TEST(OpenRouterChatRequest, WritesEveryKeyAndLeavesOutAnAbsentTemperature)
{
    OpenRouterChatRequest request = sampleRequest();
    const json written = json::parse(request.encoded().toStdString());
    // Both sides are compared as parsed JSON, so key order and number formatting do not matter,
    // but a missing, extra or misspelt key fails.
    EXPECT_EQ(written, json::parse(R"({"model":"openrouter/free",
        "messages":[{"role":"system","content":"Translate."},{"role":"user","content":"Привет \"мир\""}],
        "temperature":0.2,"max_completion_tokens":256,"reasoning":{"enabled":false,"exclude":true},
        "provider":{"data_collection":"deny"},"stream":false})"));
    EXPECT_FALSE(request.encoded().contains('\n')) << "compact output";

    request.temperature.reset();
    const json without = json::parse(request.encoded().toStdString());
    EXPECT_FALSE(without.contains("temperature"));
    // Seven keys less the temperature. The count shows that nothing else disappeared along with
    // it, and the check above that it is left out instead of written as null.
    EXPECT_EQ(without.size(), 6u);
}

TEST(OpenRouterChatRequest, ATemperatureJSONCannotHoldFailsToEncode)
{
    OpenRouterChatRequest request = sampleRequest();
    // JSON has no NaN, and the JSON library would by default write null in its place. Encoding
    // must throw so that such a value never goes out as a null temperature.
    request.temperature = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(request.encoded(), OpenRouterCodingError);
}

TEST(OpenRouterChatResponse, ReadsChoicesUsageAndTheFinishReasonFallback)
{
    // The three choices cover both finish reasons present, a null one with a native value, and
    // neither. Unknown keys appear at several levels and must be ignored.
    const auto response = OpenRouterChatResponse::decode(R"({"id":"gen-1","model":"x/y","unknown":[1,2],
        "choices":[{"message":{"content":"Hallo","extra":1},"finish_reason":"stop","native_finish_reason":"end"},
                   {"finish_reason":null,"native_finish_reason":"length"},
                   {"message":null}],
        "usage":{"cost":0.0012,"prompt_tokens":3}})");
    // The assertions stop the test here, because the lines below dereference the optional and
    // index the list.
    ASSERT_TRUE(response.choices);
    ASSERT_EQ(response.choices->size(), 3u);
    EXPECT_EQ((*response.choices)[0].message->content, QString("Hallo"));
    // When both reasons are given, finish_reason wins: "stop" is kept over the native "end". In
    // the next choice it is null, so the native "length" is used.
    EXPECT_EQ((*response.choices)[0].finishReason, QString("stop"));
    EXPECT_EQ((*response.choices)[1].finishReason, QString("length"));
    // A message that is missing and one that is null, as in the third choice, both read as absent.
    EXPECT_FALSE((*response.choices)[1].message);
    EXPECT_FALSE((*response.choices)[2].message);
    EXPECT_FALSE((*response.choices)[2].finishReason);
    EXPECT_EQ(response.model, QString("x/y"));
    EXPECT_EQ(response.usage->cost, 0.0012);

    // An empty object is a valid response with every part absent; only a wrong kind of value is an
    // error.
    EXPECT_EQ(OpenRouterChatResponse::decode("{}"), OpenRouterChatResponse {});
}

TEST(OpenRouterWireTypes, BodiesThatDoNotRead)
{
    // The read is stored as a function so that decoding happens inside the loop's check and not
    // while the table is built.
    struct Case {
        const char* what;
        std::function<void()> read;
    };
    // These helpers capture just the pointer, which is enough because the bodies are string
    // literals and live as long as the program.
    const auto chat = [](const char* body) { return [body] { OpenRouterChatResponse::decode(body); }; };
    const auto models = [](const char* body) { return [body] { OpenRouterModelListEnvelope::decode(body); }; };
    const auto key = [](const char* body) { return [body] { OpenRouterKeyInfo::decode(body); }; };
    const auto envelope = [](const char* body) { return [body] { OpenRouterErrorEnvelope::decode(body); }; };
    // Some cases are subtle. A native finish reason of the wrong kind fails even though "stop"
    // would have been used. One model without a name rejects the whole list, including the good
    // model before it. The number 9223372036854775808 is 2^63, one more than a signed 64-bit
    // integer can hold.
    const Case cases[] = {
        { "not JSON", chat("<html>") },
        { "an array at the top", chat("[]") },
        { "a number where text belongs", chat(R"({"model":5})") },
        { "a native finish reason that is not text",
            chat(R"({"choices":[{"finish_reason":"stop","native_finish_reason":3}]})") },
        { "a cost given as text", chat(R"({"usage":{"cost":"0.1"}})") },
        { "choices that are not a list", chat(R"({"choices":{}})") },
        { "a model without a name", models(R"({"data":[{"id":"a","name":"A"},{"id":"b"}]})") },
        { "a model with a null name", models(R"({"data":[{"id":"b","name":null}]})") },
        { "a price given as a number", models(R"({"data":[{"id":"b","name":"B","pricing":{"prompt":0.1}}]})") },
        { "a parameter that is not text", models(R"({"data":[{"id":"b","name":"B","supported_parameters":[1]}]})") },
        { "a list without data", models(R"({"models":[]})") },
        { "key information without data", key(R"({"limit":1})") },
        { "key information whose data is a list", key(R"({"data":[]})") },
        { "a free tier given as a number", key(R"({"data":{"is_free_tier":1}})") },
        { "a daily count with a fraction", key(R"({"data":{"free_model_daily_requests":{"remaining":1.5}}})") },
        { "a daily count beyond 64 bits",
            key(R"({"data":{"free_model_daily_requests":{"limit":9223372036854775808}}})") },
        { "an error code given as text", envelope(R"({"error":{"code":"429"}})") },
        { "an error that is not an object", envelope(R"({"error":"boom"})") },
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.read(), OpenRouterCodingError) << c.what;
}

TEST(OpenRouterModel, OptionalPartsKeepTheDifferenceBetweenNoneAndEmpty)
{
    // The three models differ in their optional parts: null, partly filled or empty, and complete.
    const auto list = OpenRouterModelListEnvelope::decode(R"({"data":[
        {"id":"a","name":"A","pricing":null,"supported_parameters":null},
        {"id":"b","name":"B","pricing":{"prompt":"0.000001"},"supported_parameters":[],"context_length":8192},
        {"id":"c","name":"C","pricing":{"prompt":"1","completion":"2"},"supported_parameters":["temperature"]}]})")
                          .data;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].pricing);
    EXPECT_FALSE(list[0].supportedParameters);
    // Prices stay text exactly as received, so no digits are lost to rounding. The missing
    // completion price stays absent and does not become zero.
    EXPECT_EQ(list[1].pricing, (OpenRouterModelPricing { QString("0.000001"), std::nullopt }));
    // An empty list says that the model supports no listed parameter, while the absent one above
    // says that nothing is known. The two must not be merged.
    EXPECT_EQ(list[1].supportedParameters, std::vector<QString> {});
    EXPECT_EQ(list[2].supportedParameters, std::vector<QString> { "temperature" });

    // What is written reads back the same, with absent parts left out rather than null.
    const json written = OpenRouterModel::listToJson(list);
    EXPECT_FALSE(written[0].contains("pricing"));
    EXPECT_FALSE(written[0].contains("supported_parameters"));
    EXPECT_FALSE(written[1]["pricing"].contains("completion"));
    // Compares the whole list, so the empty parameter list of the second model has to survive the
    // round trip as empty, not as absent.
    EXPECT_EQ(OpenRouterModel::listFromJson(written), list);
}

TEST(OpenRouterKeyInfo, ReadsFromInsideData)
{
    const auto info = OpenRouterKeyInfo::decode(R"({"data":{"is_free_tier":true,"limit":10,"usage":2.5,
        "free_model_daily_requests":{"remaining":49,"limit":50},"label":"x"}})");
    EXPECT_EQ(info.isFreeTier, true);
    // The whole number 10 is accepted where a fraction is allowed, as with the usage of 2.5. The
    // daily counts are stricter and refuse a fraction.
    EXPECT_EQ(info.limit, 10.0);
    EXPECT_EQ(info.usage, 2.5);
    EXPECT_EQ(info.freeModelDailyRequests, (OpenRouterFreeModelDailyRequests { 49, 50 }));
    // The data object may be empty but not missing: a body without it is among the failing cases
    // above.
    EXPECT_EQ(OpenRouterKeyInfo::decode(R"({"data":{}})"), OpenRouterKeyInfo {});
    // A whole number written with an exponent is still a whole number.
    EXPECT_EQ(OpenRouterKeyInfo::decode(R"({"data":{"free_model_daily_requests":{"limit":5e1}}})")
                  .freeModelDailyRequests->limit,
        50);
}

TEST(OpenRouterErrorEnvelope, ReadsCodeAndErrorTypeAndIgnoresTheRest)
{
    const auto envelope = OpenRouterErrorEnvelope::decode(
        R"({"error":{"code":429,"message":"slow down","metadata":{"error_type":"rate_limit_exceeded","raw":{}}}})");
    // Stops the test before the error is dereferenced below.
    ASSERT_TRUE(envelope.error);
    EXPECT_EQ(envelope.error->code, 429);
    EXPECT_EQ(envelope.error->metadata->errorType, QString("rate_limit_exceeded"));
    // A body without an error reads as "no error" and does not throw, so an ordinary answer can be
    // passed through this decoder too.
    EXPECT_FALSE(OpenRouterErrorEnvelope::decode(R"({"choices":[]})").error);
}
