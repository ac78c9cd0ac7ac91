/*
 * Covers the JSON value type and the shared reader and writer around it. The first tests fix which
 * kind a text decodes to, what the accessors return and when two values are equal. The later ones
 * deal with output form, invalid UTF-8, use from several threads, and limits on nesting and NUL
 * bytes. One test holds the encoder's output against the dump of the equivalent JSON tree, so the
 * two ways of writing a value cannot drift apart. The two local helpers go through the shared
 * instances.
 */
#include "MCPDecodingError.h"
#include "MCPEncodingError.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPValue.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <thread>
#include <unordered_set>

using namespace mivato;

namespace {

MCPValue decode(std::string_view text)
{
    return mcpJSONDecoder().decodeValue(text);
}

std::string encode(const MCPValue& value)
{
    return mcpJSONEncoder().encode(value);
}

} // namespace

TEST(JsonValue, DecodesEachKindInTheFixedOrder)
{
    struct Case {
        const char* json;
        MCPValue::Kind kind;
    };
    // A whole number that fits in 64 signed bits is an Int, and one beyond that becomes a Double:
    // 9223372036854775807 still fits, 9223372036854775808 does not. The spelling matters as well,
    // so "2.0" is a Double although its value is whole.
    const Case cases[] = {
        { "null", MCPValue::Kind::Null },
        { "true", MCPValue::Kind::Bool },
        { "1", MCPValue::Kind::Int },
        { "-7", MCPValue::Kind::Int },
        { "9223372036854775807", MCPValue::Kind::Int },
        { "-9223372036854775808", MCPValue::Kind::Int },
        { "9223372036854775808", MCPValue::Kind::Double },
        { "18446744073709551616", MCPValue::Kind::Double },
        { "1.5", MCPValue::Kind::Double },
        { "1e300", MCPValue::Kind::Double },
        { "2.0", MCPValue::Kind::Double },
        { "\"1\"", MCPValue::Kind::String },
        { "[1,\"a\"]", MCPValue::Kind::Array },
        { "{\"a\":null}", MCPValue::Kind::Object },
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.json).kind(), c.kind) << c.json;

    EXPECT_EQ(decode("1"), MCPValue(1));
    EXPECT_EQ(decode("1.5"), MCPValue(1.5));
    EXPECT_EQ(decode("true"), MCPValue(true));
    EXPECT_EQ(decode("\"1\""), MCPValue("1"));
    // This is 2 to the power of 63, which a double holds exactly, so plain equality is right here.
    EXPECT_EQ(decode("9223372036854775808").doubleValue(), 9223372036854775808.0);
}

TEST(JsonValue, ReadersGiveOnlyTheirOwnKind)
{
    // Widening goes one way: an Int can be read as a double, but 3.0 is not readable as an
    // integer. Booleans and integers do not stand in for each other.
    EXPECT_FALSE(MCPValue(3.0).intValue());
    EXPECT_EQ(MCPValue(3).doubleValue(), 3.0);
    EXPECT_FALSE(MCPValue(1).boolValue());
    EXPECT_FALSE(MCPValue(true).intValue());
    EXPECT_EQ(*MCPValue("x").stringValue(), "x");
    EXPECT_EQ(MCPValue(1).stringValue(), nullptr);
    EXPECT_EQ(MCPValue().arrayValue(), nullptr);

    // member returns a pointer so that a key holding null can be told from a missing key. On a
    // value that is not an object it gives a null pointer instead of throwing.
    const auto object = MCPValue::object({ { "a", MCPValue() }, { "b", 2 } });
    ASSERT_NE(object.member("a"), nullptr);
    EXPECT_TRUE(object.member("a")->isNull());
    EXPECT_EQ(object.member("B"), nullptr);
    EXPECT_EQ(MCPValue::object({}).member("a"), nullptr);
    for (const auto& notObject : { MCPValue::array({ 1 }), MCPValue("a"), MCPValue() })
        EXPECT_EQ(notObject.member("a"), nullptr);
}

TEST(JsonValue, EqualityFollowsKindAndValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The kind is compared before the number, so 1 and 1.0 differ. Doubles follow the usual
    // floating-point rules: NaN differs from itself, and 0.0 equals -0.0.
    EXPECT_NE(MCPValue(1), MCPValue(1.0));
    EXPECT_NE(MCPValue(nan), MCPValue(nan));
    EXPECT_EQ(MCPValue(0.0), MCPValue(-0.0));
    EXPECT_NE(MCPValue::array({ 1, 2 }), MCPValue::array({ 2, 1 }));
    EXPECT_NE(MCPValue(true), MCPValue(1));
    EXPECT_EQ(MCPValue(), MCPValue(nullptr));

    const auto ab = decode(R"({"b":1,"a":2})");
    const auto ba = decode(R"({"a":2,"b":1})");
    // The order of keys in the source text does not count, and equal objects must have equal
    // hashes or the set below would keep both.
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(ab.hash(), ba.hash());
    EXPECT_EQ(encode(ab), R"({"a":2,"b":1})");
    // The two zeros have different bit patterns but compare equal, so hashing the raw bits would
    // break hashed containers.
    EXPECT_EQ(MCPValue(0.0).hash(), MCPValue(-0.0).hash());

    // Six values go in and five remain: ab and ba are the same object, while 1, 1.0 and "1" stay
    // separate.
    const std::unordered_set<MCPValue> set { MCPValue(1), MCPValue(1.0), MCPValue("1"), MCPValue(), ab, ba };
    EXPECT_EQ(set.size(), 5u);
}

TEST(JsonValue, ObjectLiteralKeepsTheLaterOfTwoKeys)
{
    const auto value = MCPValue::object({ { "k", 1 }, { "k", 2 } });
    EXPECT_EQ(value.objectValue()->size(), 1u);
    EXPECT_EQ(*value.member("k"), MCPValue(2));
}

TEST(JsonValue, WriterIsCompactSortedAndLeavesSlashesAlone)
{
    // The keys are listed out of order to show the sorting, which goes by byte value and so puts
    // "_" ahead of the lower-case letters. Both spellings of é are the same character and come out
    // as plain UTF-8, not as an escape.
    const auto value = MCPValue::object({
        { "inputSchema", MCPValue::object({}) },
        { "description", "/Users/me/a.m4a" },
        { "annotations", MCPValue::array({ true, MCPValue(), 2.5, -3 }) },
        { "_meta", "é — \u00e9" },
    });
    EXPECT_EQ(encode(value),
        R"({"_meta":"é — é","annotations":[true,null,2.5,-3],"description":"/Users/me/a.m4a","inputSchema":{}})");

    // Every double reads back as the same number.
    for (double d : { 0.1, 1e300, -2.0, 5e-324, 123456789.125 })
        EXPECT_EQ(decode(encode(MCPValue(d))), MCPValue(d)) << d;
}

TEST(JsonValue, NonFiniteNumberFailsTheWholeEncode)
{
    // JSON has no form for these numbers. One of them deep inside the tree must make the whole
    // encode throw, so that no partly valid text or silent null goes out.
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity() }) {
        const auto value
            = MCPValue::object({ { "ok", 1 }, { "deep", MCPValue::array({ MCPValue::object({ { "x", bad } }) }) } });
        EXPECT_THROW(encode(value), MCPEncodingError);
    }
}

TEST(JsonValue, InvalidUTF8IsADecodeErrorAndIsReplacedWhenWritten)
{
    // The byte 0xff never occurs in UTF-8, and C0 AF is an overlong form of the slash. Reading is
    // strict about both, while writing replaces a bad byte with U+FFFD and goes on.
    EXPECT_THROW(decode("\"\xff\""), MCPDecodingError);
    EXPECT_THROW(decode("\"\xc0\xaf\""), MCPDecodingError);
    // The literals are split because a hex escape takes in as many hex digits as follow, and "b"
    // is one of them.
    EXPECT_EQ(encode(MCPValue(std::string("a\xff"
                                          "b"))),
        "\"a\xEF\xBF\xBD"
        "b\"");
}

TEST(JsonValue, ReaderAcceptsExactlyOneValue)
{
    // Empty input, trailing text, a second value, trailing commas and single quotes are all
    // errors; white space around the one value is not.
    for (const char* bad : { "", " ", "{", "{} x", "{}{}", "1 2", "[1,]", "nul", "'a'", "{\"a\":1,}", "NaN" })
        EXPECT_THROW(decode(bad), MCPDecodingError) << bad;
    EXPECT_EQ(decode(" \r\n[] \t"), MCPValue::array({}));
    EXPECT_EQ(decode("\"x\""), MCPValue("x"));
}

TEST(JsonValue, SharedWriterAndReaderAreSafeFromManyThreads)
{
    const auto value = decode(R"({"a":[1,2.5,"x",{"b":null}],"c":true})");
    // Eight threads encode and decode the same constant value at once. They count mismatches in an
    // atomic and leave the check to the main thread. An exception inside a thread would end the
    // whole program, not just this test.
    std::vector<std::thread> threads;
    std::atomic<int> failures { 0 };
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                if (decode(encode(value)) != value)
                    ++failures;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    // Repeated calls must return the same object, otherwise the threads above would not have been
    // sharing anything.
    EXPECT_EQ(&mcpJSONEncoder(), &mcpJSONEncoder());
    EXPECT_EQ(&mcpJSONDecoder(), &mcpJSONDecoder());
}

TEST(JsonValue, EncoderWritesValuesAndEnvelopesExactlyAsTheirJsonTreeDumps)
{
    // Chosen for the spots where two writers tend to differ: the integer limits, negative zero,
    // whole and tiny doubles, control characters, multi-byte text, broken and cut-off UTF-8, empty
    // containers, and a key that needs both escaping and replacement.
    const std::vector<MCPValue> values {
        MCPValue(),
        true,
        0,
        -1,
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max(),
        0.1,
        -0.0,
        3.0,
        1e300,
        5e-324,
        123456.789,
        "a/b \"q\" \\ \b\f\n\r\t \x01\x1f\x7f",
        "Grüße \xF0\x9F\x8E\x89",
        "bad \xff\xfe bytes \xc3\x28 cut \xe2\x82",
        MCPValue::array({}),
        MCPValue::object({}),
        MCPValue::object({ { "z", 1 }, { "a", MCPValue::array({ 1.5, "x", MCPValue(), MCPValue::object({}) }) },
            { "key\n\"\xff", false } }),
    };
    for (const auto& value : values) {
        // The trace is dumped with non-ASCII characters escaped, so odd bytes do not garble the
        // test log; the comparison below uses the unescaped form.
        SCOPED_TRACE(value.toJson().dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
        EXPECT_EQ(encode(value), value.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        // The same value is then wrapped in a response and in both wire frames, since these
        // envelopes must match their tree form too.
        const MCPResponse response = MCPResponse::result(7, value);
        EXPECT_EQ(mcpJSONEncoder().encode(response), mcpJSONEncoder().encode(response.toJson()));
        const MCPWireOutboundFrame outbound { MCPWireResponse::result("wire-1", value) };
        EXPECT_EQ(mcpJSONEncoder().encode(outbound), mcpJSONEncoder().encode(outbound.toJson()));
        const MCPWireInboundFrame inbound { MCPWireRequest { 4, { "client", "1.0" }, "echo", value, "wire-2" } };
        EXPECT_EQ(mcpJSONEncoder().encode(inbound), mcpJSONEncoder().encode(inbound.toJson()));
    }
    // Non-finite numbers are tested apart from the list, because a tree dump writes null for them
    // while the encoder throws.
    EXPECT_THROW(encode(MCPValue::object({ { "a", MCPValue::array({ std::nan("") }) } })), MCPEncodingError);
    EXPECT_THROW(mcpJSONEncoder().encode(MCPResponse::result(1, INFINITY)), MCPEncodingError);
}

TEST(JsonValue, DecoderRefusesNulBytesAndNestingBeyondTheLimit)
{
    constexpr int limit = MCPValue::maxNestingDepth;
    // Builds arrays nested `depth` deep, so depth 3 gives [[[]]].
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(decode(nested(limit)));
    EXPECT_THROW(decode(nested(limit + 1)), MCPDecodingError);
    // The object is a level of its own, so an array at the limit inside it is one level too deep.
    EXPECT_THROW(decode("{\"a\":" + nested(limit) + "}"), MCPDecodingError);
    // Brackets inside strings are text, escaped quotes included.
    EXPECT_NO_THROW(decode("[\"\\\"" + std::string(2 * limit, '[') + "\"]"));
    // The lengths are given explicitly because a literal would end at its first NUL. Even a NUL
    // after a complete value is refused, as in "1\0". The failure message prints the size, not the
    // text.
    for (const std::string text : { std::string("{}\0garbage", 10), std::string("\"a\0b\"", 5), std::string("1\0", 2) })
        EXPECT_THROW(decode(text), MCPDecodingError) << text.size();

    // A tree built elsewhere is held to the same limit.
    nlohmann::json deep = nlohmann::json::array();
    // The tree starts one level deep and each pass wraps it once more, so it ends at limit + 1.
    // Its first element is one level shallower and sits exactly at the limit.
    for (int level = 1; level <= limit; ++level)
        deep = nlohmann::json::array({ std::move(deep) });
    EXPECT_THROW(MCPValue::fromJson(deep), MCPDecodingError);
    EXPECT_NO_THROW(MCPValue::fromJson(deep[0]));
}
