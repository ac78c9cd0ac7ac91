/*
 * Checks the byte framing between the two ends of the connection. A frame is a 4-byte length, high
 * byte first, followed by that many payload bytes. Decoding returns no value until a whole frame
 * has arrived, then gives the payload and whatever bytes follow, which the caller feeds back in.
 * Lengths over the limit raise an error from the header alone. The payload's JSON is a separate
 * layer on top, and protocol versions are checked on their own.
 */
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireError.h"
#include "MCPWireFraming.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireVersionLogic.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {

// Building the string byte by byte keeps zero bytes, at which a C string literal would end.
std::string bytes(std::initializer_list<unsigned> values)
{
    std::string out;
    for (unsigned v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Returns the error that decode throws. If it throws none, the test is marked failed and a dummy
// value of zeros is returned, since a value is needed either way.
MCPWireError frameError(std::string_view buffer)
{
    try {
        MCPWireFraming::decode(buffer);
    } catch (const MCPWireError& error) {
        return error;
    }
    ADD_FAILURE() << "no error";
    return MCPWireError::frameTooLarge(0, 0);
}

} // namespace

TEST(WireFraming, Encode)
{
    EXPECT_EQ(MCPWireFraming::encode(""), bytes({ 0, 0, 0, 0 }));
    const std::string payload(300, 'x');
    // 300 is 0x012C, so the last two header bytes are 1 and 0x2C.
    EXPECT_EQ(MCPWireFraming::encode(payload), bytes({ 0, 0, 1, 0x2C }) + payload);
}

TEST(WireFraming, DecodeWaitsForWholeFrames)
{
    // The whole flag is separate from the payload because a frame of length 0 is complete yet has
    // an empty payload.
    struct Case {
        std::string buffer;
        bool whole;
        std::string payload;
        std::string remainder;
    };
    const std::string header5 = bytes({ 0, 0, 0, 5 });
    const Case cases[] = {
        { "", false, "", "" }, { bytes({ 0 }), false, "", "" }, { bytes({ 0, 0, 0 }), false, "", "" },
        { header5 + "abc", false, "", "" }, { header5 + "abcde", true, "abcde", "" },
        { header5 + "abcdefg", true, "abcde", "fg" }, { bytes({ 0, 0, 0, 0 }) + "rest", true, "", "rest" },
        { bytes({ 0x04, 0, 0, 0 }), false, "", "" }, // exactly the limit: wait for the payload
    };
    for (const auto& c : cases) {
        const auto frame = MCPWireFraming::decode(c.buffer);
        // Asserted so that a mismatch stops here with the buffer size printed.
        ASSERT_EQ(frame.has_value(), c.whole) << c.buffer.size();
        if (frame) {
            EXPECT_EQ(frame->payload, c.payload);
            EXPECT_EQ(frame->remainder, c.remainder);
        }
    }
}

TEST(WireFraming, OversizeHeaderFailsBeforeAnyPayload)
{
    // 0x04000001 is 67108865, one over the limit of 67108864. Only the header is supplied, so the
    // refusal cannot depend on payload bytes.
    EXPECT_EQ(frameError(bytes({ 0x04, 0, 0, 1 })), MCPWireError::frameTooLarge(67108865, 67108864));
    // The length must be read as unsigned; as a signed number these bytes would be -1 and slip
    // under the limit.
    EXPECT_EQ(frameError(bytes({ 0xFF, 0xFF, 0xFF, 0xFF })), MCPWireError::frameTooLarge(4294967295, 67108864));

    // A sender does not check the limit; the reader refuses on arrival.
    const std::string big(70'000'000, ' ');
    const auto frame = MCPWireFraming::encode(big);
    EXPECT_EQ(frame.size(), big.size() + 4);
    EXPECT_EQ(frameError(frame), MCPWireError::frameTooLarge(70000000, 67108864));

    // Exactly at the limit passes.
    const std::string limit(MCPWireFraming::maxFrameLength, 'x');
    const auto atLimit = MCPWireFraming::decode(MCPWireFraming::encode(limit));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->payload.size(), limit.size());
}

TEST(WireFraming, ArbitraryReadBoundariesYieldEveryFrameInOrder)
{
    // What a connection's reader does: append each read, then take frames out
    // until decode gives no value.
    std::vector<MCPWireInboundFrame> sent;
    std::string stream;
    for (int i = 0; i < 5; ++i) {
        // The ids grow from 0 to 148 two-byte letters, so frames differ in length and small reads
        // split them at many different places.
        MCPWireInboundFrame frame { MCPWireCancellation { 4, "id-" + std::to_string(i) + repeated("é", i * 37) } };
        stream += MCPWireFraming::encode(mcpJSONEncoder().encode(frame));
        sent.push_back(frame);
    }
    // A step of 1 delivers even the header one byte at a time, while 100000 delivers the whole
    // stream in a single read.
    for (std::size_t step : { 1u, 2u, 3u, 7u, 64u, 1000u, 100000u }) {
        std::string buffer;
        std::vector<MCPWireInboundFrame> received;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            buffer += stream.substr(at, step);
            // A loop is needed, as one read may complete several frames. Taking only one would
            // leave the others waiting in the buffer.
            while (auto frame = MCPWireFraming::decode(buffer)) {
                received.push_back(mcpJSONDecoder().decode<MCPWireInboundFrame>(frame->payload));
                // The leftover becomes the new buffer, so the start of the next frame is kept for
                // the next read.
                buffer = std::move(frame->remainder);
            }
        }
        EXPECT_EQ(received, sent) << step;
        // Leftover bytes here would mean that a frame boundary was misjudged.
        EXPECT_TRUE(buffer.empty());
    }

    // Two whole frames and two bytes of a third, read from a view into a larger buffer.
    const std::string larger = "junk" + MCPWireFraming::encode("one") + MCPWireFraming::encode("two") + bytes({ 0, 0 });
    // Starting 4 bytes in skips "junk", so decoding must count from the start of the view and not
    // of the string behind it.
    const std::string_view view = std::string_view(larger).substr(4);
    auto first = MCPWireFraming::decode(view);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->payload, "one");
    auto second = MCPWireFraming::decode(first->remainder);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->payload, "two");
    EXPECT_EQ(second->remainder, bytes({ 0, 0 }));
    // Two bytes are less than a header, so the answer is to wait for more, not an error.
    EXPECT_FALSE(MCPWireFraming::decode(second->remainder));
}

TEST(WireFraming, ZeroLengthFramePassesFramingButIsNoEnvelope)
{
    const auto frame = MCPWireFraming::decode(bytes({ 0, 0, 0, 0 }));
    ASSERT_TRUE(frame);
    // Framing accepts the empty payload, but empty text is not valid JSON, so the failure comes
    // from the decoder.
    EXPECT_ANY_THROW(mcpJSONDecoder().decode<MCPWireInboundFrame>(frame->payload));
}

TEST(WireVersionLogic, VersionsMustBeEqual)
{
    EXPECT_NO_THROW(MCPWireVersionLogic::check(4, 4));
    // One version below and one above are both refused: there is no compatible range, and a newer
    // helper is no better than an older one.
    for (std::int64_t helper : { 3, 5 }) {
        try {
            MCPWireVersionLogic::check(helper, 4);
            ADD_FAILURE();
        } catch (const MCPWireError& error) {
            // The error carries the helper's version first, in the same order as the arguments to
            // check.
            EXPECT_EQ(error, MCPWireError::versionMismatch(helper, 4));
        }
    }
}
