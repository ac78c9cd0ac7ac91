/*
 * Pins the JSON of the MCP wire frames in both directions against literal strings. The golden
 * cases encode a frame, compare the text exactly and decode it back; the later tests feed
 * hand-written JSON to see what the decoder tolerates and what ends in MCPDecodingError. Error
 * texts and a fraction that JSON cannot express are checked last. The tests share just a constant
 * request and a decode helper, so they do not depend on each other's order.
 */
#include "MCPDecodingError.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"
#include "MivatoMCPKit.h"

#include <gtest/gtest.h>
#include <limits>

using namespace mivato;

namespace {

template <typename T> T decode(std::string_view text)
{
    return mcpJSONDecoder().decode<T>(text);
}

// The version comes from the library constant while the golden text spells out 4, so changing the
// constant also means changing that text.
const MCPWireRequest sampleRequest { MivatoMCPKit::wireProtocolVersion, { "Claude", "1.2" }, "transcribe_file",
    MCPValue::object({ { "path", "/tmp/a b.m4a" } }), "6F9619FF-8B86-D011-B42D-00C04FC964FF" };

} // namespace

TEST(WireMessages, EveryMessageHasItsGoldenFormAndReadsBack)
{
    struct InboundCase {
        MCPWireInboundFrame frame;
        std::string json;
    };
    // Comparing whole strings also fixes what JSON leaves open: keys in alphabetical order at each
    // level, no whitespace, slashes unescaped. The second case has no client version, and its key
    // is left out rather than written as null.
    const InboundCase inbound[] = {
        { { sampleRequest },
            R"({"kind":"request","payload":{"arguments":{"path":"/tmp/a b.m4a"},"clientInfo":{"name":"Claude","version":"1.2"},"protocolVersion":4,"requestID":"6F9619FF-8B86-D011-B42D-00C04FC964FF","tool":"transcribe_file"}})" },
        { { MCPWireRequest { 4, { "c", std::nullopt }, "t", MCPValue::object({}), "" } },
            R"({"kind":"request","payload":{"arguments":{},"clientInfo":{"name":"c"},"protocolVersion":4,"requestID":"","tool":"t"}})" },
        { { MCPWireCancellation { 4, "W" } },
            R"({"kind":"cancellation","payload":{"protocolVersion":4,"requestID":"W"}})" },
    };
    for (const auto& c : inbound) {
        EXPECT_EQ(mcpJSONEncoder().encode(c.frame), c.json);
        // Decodes the literal, not the encoder's output, so a mistake shared by both directions
        // cannot cancel itself out.
        EXPECT_EQ(decode<MCPWireInboundFrame>(c.json), c.frame);
    }

    struct OutboundCase {
        MCPWireOutboundFrame frame;
        std::string json;
    };
    // A null result is still written, because the key itself marks the outcome. The members of an
    // error depend on its kind: helper and app for versionMismatch, declared and limit for
    // frameTooLarge, here one byte over the limit.
    const OutboundCase outbound[] = {
        { { MCPWireProgress { "W", 0.25, std::nullopt } },
            R"({"kind":"progress","payload":{"fraction":0.25,"requestID":"W"}})" },
        { { MCPWireProgress { "W", 1.0, "Listing model files…" } },
            R"({"kind":"progress","payload":{"fraction":1.0,"message":"Listing model files…","requestID":"W"}})" },
        { { MCPWireResponse::result(
              "W", MCPValue::object({ { "isError", false }, { "content", MCPValue::array({}) } })) },
            R"({"kind":"response","payload":{"requestID":"W","result":{"content":[],"isError":false}}})" },
        { { MCPWireResponse::result("W", MCPValue()) },
            R"({"kind":"response","payload":{"requestID":"W","result":null}})" },
        { { MCPWireResponse::error("W", MCPWireError::versionMismatch(3, 4)) },
            R"({"kind":"response","payload":{"error":{"app":4,"helper":3,"kind":"versionMismatch"},"requestID":"W"}})" },
        { { MCPWireResponse::error("W", MCPWireError::frameTooLarge(67108865, 67108864)) },
            R"({"kind":"response","payload":{"error":{"declared":67108865,"kind":"frameTooLarge","limit":67108864},"requestID":"W"}})" },
    };
    for (const auto& c : outbound) {
        EXPECT_EQ(mcpJSONEncoder().encode(c.frame), c.json);
        EXPECT_EQ(decode<MCPWireOutboundFrame>(c.json), c.frame);
    }
}

TEST(WireMessages, DecodingIsStrictAboutShapeButNotValues)
{
    // Optional members read as absent when null; unknown keys are ignored; the
    // receiver, not the decoder, judges versions and ids.
    const auto progress = decode<MCPWireOutboundFrame>(
        R"({"kind":"progress","extra":1,"payload":{"requestID":"r","fraction":1,"message":null}})");
    // The JSON holds the integer 1, so a whole number must be accepted for a floating-point
    // member.
    EXPECT_EQ(*progress.progress(), (MCPWireProgress { "r", 1.0, std::nullopt }));
    const auto request = decode<MCPWireInboundFrame>(
        R"({"kind":"request","payload":{"protocolVersion":99,"clientInfo":{"name":"","version":null},"tool":"nope","arguments":null,"requestID":""}})");
    EXPECT_EQ(request.request()->protocolVersion, 99);
    EXPECT_FALSE(request.request()->clientInfo.version);
    // Null arguments decode to a null value, but leaving the key out is an error, as an entry of
    // the list below shows.
    EXPECT_TRUE(request.request()->arguments.isNull());

    // A version of 4.5 is not rounded and a numeric requestID is not turned into text. Progress is
    // rejected because it is a kind of the outbound direction.
    const char* badInbound[] = {
        R"({"kind":"Request","payload":{}})",
        R"({"kind":"progress","payload":{"requestID":"r","fraction":0}})",
        R"({"kind":"cancellation"})",
        R"({"payload":{"protocolVersion":4,"requestID":"r"}})",
        R"({"kind":1,"payload":{}})",
        R"({"kind":"request","payload":{"protocolVersion":4,"clientInfo":{"name":"c"},"tool":"t","requestID":"r"}})",
        R"({"kind":"request","payload":{"protocolVersion":4.5,"clientInfo":{"name":"c"},"tool":"t","arguments":{},"requestID":"r"}})",
        R"({"kind":"request","payload":{"protocolVersion":4,"clientInfo":{},"tool":"t","arguments":{},"requestID":"r"}})",
        R"({"kind":"cancellation","payload":{"requestID":"r"}})",
        R"({"kind":"cancellation","payload":{"protocolVersion":4,"requestID":7}})",
        R"([])",
    };
    for (const char* bad : badInbound)
        EXPECT_THROW(decode<MCPWireInboundFrame>(bad), MCPDecodingError) << bad;

    // The string "0.5" is not converted to a number. The frameTooLarge entry carries the members
    // of versionMismatch, so its own are missing.
    const char* badOutbound[] = {
        R"({"kind":"request","payload":{}})",
        R"({"kind":"progress","payload":{"requestID":"r"}})",
        R"({"kind":"progress","payload":{"requestID":"r","fraction":"0.5"}})",
        R"({"kind":"response","payload":{"requestID":"r","error":null}})",
        R"({"kind":"response","payload":{"requestID":"r","error":{"kind":"frameTooLarge","helper":1,"app":2}}})",
        R"({"kind":"response","payload":{"requestID":"r","error":{"kind":"other"}}})",
    };
    for (const char* bad : badOutbound)
        EXPECT_THROW(decode<MCPWireOutboundFrame>(bad), MCPDecodingError) << bad;
}

TEST(WireMessages, ResponseMustCarryExactlyOneOutcome)
{
    // The cases are neither key, both with values, and both null. The last one shows that a null
    // still counts as present.
    for (const char* bad : {
             R"({"requestID":"r"})",
             R"({"requestID":"r","result":1,"error":{"kind":"versionMismatch","helper":1,"app":4}})",
             R"({"requestID":"r","result":null,"error":null})",
         }) {
        // Caught by hand because EXPECT_THROW checks just the type, and the text and path matter
        // here too.
        try {
            decode<MCPWireResponse>(bad);
            ADD_FAILURE() << bad;
        } catch (const MCPDecodingError& error) {
            EXPECT_EQ(error.detail(), "Ответ провода обязан нести либо result, либо error, но не оба и не ни одного");
            EXPECT_EQ(error.path(), "result");
        }
    }
}

TEST(WireMessages, WireErrorTexts)
{
    EXPECT_EQ(MCPWireError::versionMismatch(3, 4).description(),
        "Mivato MCP wire protocol mismatch (helper v3, app v4). Restart the Mivato MCP server \u2014 quit and "
        "relaunch your AI client so it spawns mivato-mcp again.");
    // The first 46 characters end at the comma after the helper version, enough to see that -1
    // keeps its sign.
    EXPECT_EQ(MCPWireError::versionMismatch(-1, 4).description().substr(0, 46),
        "Mivato MCP wire protocol mismatch (helper v-1,");
    // 4294967295 is the largest unsigned 32-bit value; a signed 32-bit type would print it as -1.
    EXPECT_STREQ(MCPWireError::frameTooLarge(4294967295, 67108864).what(),
        "Mivato MCP frame of 4294967295 bytes exceeds the 67108864-byte limit and was rejected.");
}

TEST(WireMessages, NonFiniteFractionIsNotWritten)
{
    const MCPWireOutboundFrame frame { MCPWireProgress {
        "r", std::numeric_limits<double>::quiet_NaN(), std::nullopt } };
    // JSON has no notation for NaN, so the encoder must throw rather than write a substitute.
    EXPECT_ANY_THROW(mcpJSONEncoder().encode(frame));
}
