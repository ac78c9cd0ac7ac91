/*
 * Checks the cut made to tool output that is too long. Length is counted in user-perceived
 * characters, so a joined emoji or an accented letter is one unit however many bytes it takes.
 * Text within the limit passes through with no structured content. Longer text keeps its first
 * 500000 characters, gains a note, and comes with structured content giving the same figures.
 */
#include "MCPOutputLimit.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {

std::string repeated(std::string_view unit, std::int64_t times)
{
    std::string out;
    // Reserving the full size avoids repeated regrowth, as some of these strings run to many
    // megabytes.
    out.reserve(unit.size() * static_cast<std::size_t>(times));
    for (std::int64_t i = 0; i < times; ++i)
        out += unit;
    return out;
}

const std::int64_t limit = MCPOutputLimit::characterLimit;

} // namespace

TEST(OutputLimit, TextUpToTheLimitIsUnchanged)
{
    const auto exact = repeated("a", limit);
    const auto shaped = MCPOutputLimit::shape(exact, "/p");
    EXPECT_EQ(shaped.text, exact);
    EXPECT_FALSE(shaped.structuredContent);

    // Many bytes, few characters: the byte length plays no part.
    const auto family = repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", limit);
    // Each family is three 4-byte emoji and two 3-byte joiners, 18 bytes, so this text has
    // 9,000,000 bytes but only 500,000 characters.
    EXPECT_EQ(MCPOutputLimit::characterCount(family), limit);
    EXPECT_FALSE(MCPOutputLimit::shape(family).structuredContent);
}

TEST(OutputLimit, CutsAfterTheLastWholeCharacterAndSaysSo)
{
    struct Case {
        std::string unit; // one user-perceived character
        std::int64_t count;
        std::optional<std::string> path;
    };
    // The units cover combining marks, a joined emoji with a skin tone, a flag made of two code
    // points, and a CR LF pair, which also counts as one character.
    const Case cases[] = {
        { "a", limit + 1, std::nullopt },
        { "e\u0301\u0327", limit + 3, "/home/me/.local/share/app.mivato.Mivato/mcp-overflow-X.txt" },
        { "\U0001F469\U0001F3FD\u200D\U0001F4BB", limit + 2, "" },
        { "\U0001F1FA\U0001F1E6", limit + 10, std::nullopt },
        { "\r\n", limit + 1, std::nullopt },
    };
    for (const auto& c : cases) {
        const auto text = repeated(c.unit, c.count);
        const auto shaped = MCPOutputLimit::shape(text, c.path);
        const std::string head = repeated(c.unit, limit);
        std::string note = "\n\n[TRUNCATED: showing first 500000 of " + std::to_string(c.count) + " characters.]";
        // Presence decides, not content: the empty path in the third case still gets the saved
        // wording.
        note += c.path ? " Full transcript saved at: " + *c.path : " Full transcript was not yet saved to disk.";
        EXPECT_EQ(shaped.text.size(), head.size() + note.size()) << c.count;
        EXPECT_TRUE(shaped.text.starts_with(head));
        EXPECT_EQ(shaped.text.substr(head.size()), note);

        auto expected
            = MCPValue::object({ { "truncated", true }, { "shownLength", 500000 }, { "originalLength", c.count } });
        // Without a path the transcriptPath key is left out altogether, not set to null.
        if (c.path)
            expected = MCPValue::object({ { "truncated", true }, { "shownLength", 500000 },
                { "originalLength", c.count }, { "transcriptPath", *c.path } });
        EXPECT_EQ(shaped.structuredContent, expected);
    }
}

TEST(OutputLimit, MixedTextNeverSplitsACluster)
{
    // Clusters of 1 to 4 code points in turn, so the cut lands inside a
    // multi-code-point sequence unless clusters are honoured.
    const std::string units[]
        = { "a", "e\u0301", "\U0001F44D\U0001F3FF", "\U0001F468\u200D\U0001F469\u200D\U0001F466" };
    std::string text;
    std::string head;
    for (std::int64_t i = 0; i < limit + 5; ++i) {
        // The units hold 1, 2, 2 and 5 code points, so the first 500,000 characters span 1,250,000
        // code points. The last one kept has index 499,999, which is 3 modulo 4: the joined
        // family, the longest unit.
        const auto& unit = units[static_cast<std::size_t>(i % 4)];
        text += unit;
        if (i < limit)
            head += unit;
    }
    const auto shaped = MCPOutputLimit::shape(text);
    EXPECT_TRUE(shaped.text.starts_with(head + "\n\n[TRUNCATED: showing first 500000 of 500005 characters.]"));
}
