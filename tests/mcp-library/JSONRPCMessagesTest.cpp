/*
 * Checks how requests, notifications, responses and errors are read from JSON and written back.
 * The small templates at the top go through the shared decoder and encoder, and describeFailure
 * turns a decoding error into its text so that tests can compare the reason as well as the
 * failure. The recurring question is what absent, null and wrongly typed members mean, and the
 * answer differs between members.
 */
#include "MCPDecodingError.h"
#include "MCPError.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPNotification.h"
#include "MCPRequest.h"
#include "MCPResponse.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {

// T cannot be deduced from the argument, so callers have to name the message type.
template <typename T> T decode(std::string_view text)
{
    return mcpJSONDecoder().decode<T>(text);
}

// Shows what decoding normalises, since the result is the encoder's form and not the input text.
template <typename T> std::string roundTrip(std::string_view text)
{
    return mcpJSONEncoder().encode(decode<T>(text));
}

// Returns the detail of a decoding error, or "decoded" when nothing was thrown, which matches none
// of the expected texts and so fails the comparison. Other exception types are not caught and end
// the calling test.
std::string describeFailure(std::string_view text, auto decodeFunction)
{
    try {
        decodeFunction(text);
    } catch (const MCPDecodingError& error) {
        return error.detail();
    }
    return "decoded";
}

} // namespace

TEST(JSONRPCMessages, RequestIdsKeepTheirKind)
{
    struct Case {
        const char* id;
        const char* writtenBack;
        bool isString;
    };
    // The largest 64-bit integer must come back digit for digit; a detour through a double would
    // round it up to 9223372036854775808. "0042" keeps its zeros because it stays a string.
    const Case ids[] = {
        { "0", "0", false },
        { "-1", "-1", false },
        { "9223372036854775807", "9223372036854775807", false },
        { "\"0042\"", "\"0042\"", true },
        { "\"7\"", "\"7\"", true },
    };
    for (const auto& c : ids) {
        const auto request = decode<MCPRequest>(std::string(R"({"method":"m","id":)") + c.id + "}");
        EXPECT_EQ(request.id.isString(), c.isString) << c.id;
        EXPECT_EQ(mcpJSONEncoder().encode(request.id.toJson()), c.writtenBack);
    }
    // The string "1" and the number 1 are different ids. text() gives the plain characters of
    // either kind without quotes, so it does not show which kind it was.
    EXPECT_NE(MCPRequestID("1"), MCPRequestID(1));
    EXPECT_EQ(MCPRequestID(42).text(), "42");
    EXPECT_EQ(MCPRequestID("a b").text(), "a b");

    // 9223372036854775808 is one past the largest 64-bit integer, and it is refused instead of
    // being rounded. A fraction is refused as well.
    for (const char* notAnID : { "1.5", "null", "true", "false", "[]", "{}", "9223372036854775808" }) {
        const auto description = describeFailure(
            std::string(R"({"method":"m","id":)") + notAnID + "}", [](auto t) { return decode<MCPRequest>(t); });
        // The message is compared in full, so a change to its wording in the library has to be
        // repeated here.
        EXPECT_EQ(description, "Идентификатор запроса не является ни строкой, ни числом") << notAnID;
    }
}

TEST(JSONRPCMessages, RequestDecoding)
{
    // jsonrpc may be absent or any text, but must be a string.
    EXPECT_NO_THROW(decode<MCPRequest>(R"({"id":1,"method":"m"})"));
    EXPECT_NO_THROW(decode<MCPRequest>(R"({"jsonrpc":"1.0","id":1,"method":"m"})"));
    EXPECT_THROW(decode<MCPRequest>(R"({"jsonrpc":2,"id":1,"method":"m"})"), MCPDecodingError);
    // id and method are both required, the method must be a string, and the message itself must be
    // an object.
    EXPECT_THROW(decode<MCPRequest>(R"({"id":1})"), MCPDecodingError);
    EXPECT_THROW(decode<MCPRequest>(R"({"id":1,"method":3})"), MCPDecodingError);
    EXPECT_THROW(decode<MCPRequest>(R"({"method":"m"})"), MCPDecodingError);
    EXPECT_THROW(decode<MCPRequest>(R"([1])"), MCPDecodingError);

    // Absent params and null params are the same request, and both are
    // written back as a present null.
    const auto absent = decode<MCPRequest>(R"({"id":1,"method":"m"})");
    const auto null = decode<MCPRequest>(R"({"id":1,"method":"m","params":null})");
    EXPECT_EQ(absent, null);
    // The optional is filled and holds a null value, which is not the same as an empty optional:
    // GoldenLines below shows that an empty one leaves "params" out when written.
    ASSERT_TRUE(absent.params);
    EXPECT_TRUE(absent.params->isNull());
    EXPECT_EQ(mcpJSONEncoder().encode(absent), R"({"id":1,"jsonrpc":"2.0","method":"m","params":null})");
    EXPECT_EQ(*decode<MCPRequest>(R"({"id":1,"method":"m","params":[1]})").params, MCPValue::array({ 1 }));

    const auto notification = decode<MCPNotification>(R"({"method":"n"})");
    EXPECT_EQ(notification, (MCPNotification { "n", MCPValue() }));
    // A null jsonrpc is not treated as absent, unlike null params; the member must be a string
    // once it is there.
    EXPECT_THROW(decode<MCPNotification>(R"({"jsonrpc":null,"method":"n"})"), MCPDecodingError);
    EXPECT_THROW(decode<MCPNotification>(R"({})"), MCPDecodingError);
}

TEST(JSONRPCMessages, GoldenLines)
{
    struct Case {
        std::string written;
        std::string expected;
    };
    const auto& encoder = mcpJSONEncoder();
    // The texts are encoded while the array is built, so a throwing encode ends the test before
    // the first comparison. Empty params are omitted, a null result is still written, since a
    // response must carry one, and slashes stay unescaped.
    const Case cases[] = {
        { encoder.encode(MCPRequest { 7, "tools/list", std::nullopt }),
            R"({"id":7,"jsonrpc":"2.0","method":"tools/list"})" },
        { encoder.encode(MCPRequest { "a/b", "m", MCPValue::object({ { "p", "/x" } }) }),
            R"({"id":"a/b","jsonrpc":"2.0","method":"m","params":{"p":"/x"}})" },
        { encoder.encode(MCPNotification { "notifications/initialized", std::nullopt }),
            R"({"jsonrpc":"2.0","method":"notifications/initialized"})" },
        { encoder.encode(MCPNotification { "n", MCPValue::object({ { "a", 1 } }) }),
            R"({"jsonrpc":"2.0","method":"n","params":{"a":1}})" },
        { encoder.encode(MCPResponse::result(1, MCPValue::object({}))), R"({"id":1,"jsonrpc":"2.0","result":{}})" },
        { encoder.encode(MCPResponse::result("x", MCPValue())), R"({"id":"x","jsonrpc":"2.0","result":null})" },
        { encoder.encode(MCPResponse::error(2, MCPError::methodNotFound("Method not found: ping"))),
            R"({"error":{"code":-32601,"message":"Method not found: ping"},"id":2,"jsonrpc":"2.0"})" },
        { encoder.encode(MCPError::internalError("boom", MCPValue::array({ 1 }))),
            R"({"code":-32603,"data":[1],"message":"boom"})" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);

    // The numbers are the error codes reserved by JSON-RPC 2.0, which clients rely on.
    EXPECT_EQ(MCPError::parseError("Parse error").code(), -32700);
    EXPECT_EQ(MCPError::invalidRequest("x").code(), -32600);
    EXPECT_EQ(MCPError::invalidParams("x").code(), -32602);
}

TEST(JSONRPCMessages, ResponseCarriesExactlyOneOfResultAndError)
{
    // The presence of the key counts, not its value: a null result is a result, and resultValue
    // points to a null value instead of being a null pointer.
    const auto nullResult = decode<MCPResponse>(R"({"id":1,"result":null})");
    ASSERT_NE(nullResult.resultValue(), nullptr);
    EXPECT_TRUE(nullResult.resultValue()->isNull());

    const auto error
        = decode<MCPResponse>(R"({"jsonrpc":"2.0","id":"a","error":{"code":-1,"message":"m","data":null}})");
    ASSERT_NE(error.errorValue(), nullptr);
    // Null data is read as no data and disappears when the error is written again, whereas null
    // params of a request are kept.
    EXPECT_FALSE(error.errorValue()->data());
    EXPECT_EQ(mcpJSONEncoder().encode(error), R"({"error":{"code":-1,"message":"m"},"id":"a","jsonrpc":"2.0"})");

    // Because presence counts, a null member does not give way to the other one: "error":null
    // beside "result":2 is refused just like two filled members or none.
    for (const char* bad : { R"({"id":1})", R"({"id":1,"result":1,"error":{"code":1,"message":"m"}})",
             R"({"id":1,"result":null,"error":null})", R"({"id":1,"error":null,"result":2})" }) {
        const auto description = describeFailure(bad, [](auto t) { return decode<MCPResponse>(t); });
        EXPECT_EQ(description, "Ответ обязан нести либо result, либо error, но не оба и не ни одного") << bad;
    }
    // A null id, a fractional error code and an error without a message are refused too.
    EXPECT_THROW(decode<MCPResponse>(R"({"id":null,"result":1})"), MCPDecodingError);
    EXPECT_THROW(decode<MCPResponse>(R"({"id":1,"error":{"code":1.5,"message":"m"}})"), MCPDecodingError);
    EXPECT_THROW(decode<MCPResponse>(R"({"id":1,"error":{"code":1}})"), MCPDecodingError);

    // Reading and writing adds the missing jsonrpc and sorts the keys, in the nested object as
    // well.
    EXPECT_EQ(roundTrip<MCPResponse>(R"({"id":5,"result":{"b":1,"a":[]}})"),
        R"({"id":5,"jsonrpc":"2.0","result":{"a":[],"b":1}})");
}
