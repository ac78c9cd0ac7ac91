/*
 * Checks the small value types that tool calls pass around. Errors and denials compare by their
 * text, errors can also be hashed and caught as standard exceptions, and a text outcome may carry
 * structured content. Ids are random version 4 UUIDs printed in upper case, and parsing is strict
 * about their layout.
 */
#include "MCPToolOutcome.h"

#include <gtest/gtest.h>
#include <set>
#include <unordered_set>

using namespace mivato;

TEST(ToolOutcome, ErrorsAndDenialsCompareByText)
{
    EXPECT_EQ(MCPToolError("m"), MCPToolError("m"));
    EXPECT_NE(MCPToolError("m"), MCPToolError("n"));
    EXPECT_EQ(MCPDenial::disabled("a"), MCPDenial::disabled("a"));
    EXPECT_NE(MCPDenial::disabled("a"), MCPDenial::disabled("b"));
    // Equal errors must also hash equally, or the set would hold two.
    EXPECT_EQ((std::unordered_set<MCPToolError> { MCPToolError("m"), MCPToolError("m") }.size()), 1u);

    try {
        throw MCPToolError("The file could not be read.");
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "The file could not be read.");
    }

    const auto text = MCPToolOutcome::text("t");
    EXPECT_FALSE(std::get<MCPToolOutcome::Text>(text.value).structured);
    const auto structured = MCPToolOutcome::text("t", MCPValue::object({ { "a", 1 } }));
    EXPECT_EQ(std::get<MCPToolOutcome::Text>(structured.value).structured, MCPValue::object({ { "a", 1 } }));
}

TEST(UUID, RandomIdsAreVersion4InCanonicalUpperCase)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const auto text = MCPUUID::random().uuidString();
        // The length is asserted first because the checks below index up to position 19.
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[8], '-');
        // Position 14 holds the version digit. Position 19 holds the variant, whose two fixed top
        // bits leave only 8, 9, A or B.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);

    // Parsing takes lower case and prints upper. This id has D in the version place, so parsing
    // does not insist on version 4.
    const auto parsed = MCPUUID::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->uuidString(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    // The rows are empty, without hyphens, one digit short, with a non-hex letter, and with a
    // hyphen moved while the length stays 36.
    for (const char* bad : { "", "6f9619ff8b86d011b42d00c04fc964ff", "6f9619ff-8b86-d011-b42d-00c04fc964f",
             "6f9619ff-8b86-d011-b42d-00c04fc964fg", "6f9619f-f8b86-d011-b42d-00c04fc964ff" })
        EXPECT_FALSE(MCPUUID::parse(bad)) << bad;
}
