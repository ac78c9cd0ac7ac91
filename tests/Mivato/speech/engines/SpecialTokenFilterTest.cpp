#include "speech/engines/SpecialTokenFilter.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(SpecialTokenFilter, StripsTagsInOnePassWithoutNesting)
{
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        { "<|en|>Hello<|0.00|> world", "Hello world" },
        { "Hello <|noise", "Hello " }, // an unclosed tag takes the rest
        { "a|>b", "a|>b" }, // a closing marker outside a tag is text
        { "<|a<|b|>c|>", "c|>" }, // the first closing marker ends the tag
        { "  spaced <|x|> out  ", "  spaced  out  " }, // nothing is trimmed
        { "<|", "" },
        { "<|>", "" },
        { "", "" },
        { "Grüße 😀 <|ru|>привет", "Grüße 😀 привет" },
        // A marker character carrying a combining mark is another character.
        { "a<|\u0301b|>c", "a<|\u0301b|>c" },
        { "a<|b|\u0301>c|>d", "ad" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpecialTokenFilter::strip(QString::fromUtf8(c.text)), QString::fromUtf8(c.stripped)) << c.text;
    }
}

TEST(SpecialTokenFilter, CleansTextAndSegmentsAndDropsEmptySegments)
{
    const Transcript given {
        QStringLiteral("<|en|> hi there <|nospeech|>\n"),
        { { QStringLiteral("<|nospeech|>"), 0.0, 0.5 }, { QStringLiteral(" hi <|x|>"), 0.5, 1.0 },
            { QStringLiteral(" <|x|> "), 1.0, 1.2 }, { QStringLiteral(" there"), 1.2, 2.0 } },
    };
    const Transcript expected {
        QStringLiteral("hi there"),
        { { QStringLiteral(" hi "), 0.5, 1.0 }, { QStringLiteral(" there"), 1.2, 2.0 } },
    };
    EXPECT_EQ(SpecialTokenFilter::clean(given), expected);
}

TEST(SpecialTokenFilter, StripsSegmentTagsEvenWhenTheTextNeedsNoChange)
{
    // Engines may put tags only into their timed pieces; they must not reach
    // subtitles because the whole text happened to be clean.
    const Transcript given {
        QStringLiteral("Hello world"),
        { { QStringLiteral("<|0.00|>Hello"), 0.0, 0.4 }, { QStringLiteral(" world<|0.80|>"), 0.4, 0.8 } },
    };
    const Transcript expected {
        QStringLiteral("Hello world"),
        { { QStringLiteral("Hello"), 0.0, 0.4 }, { QStringLiteral(" world"), 0.4, 0.8 } },
    };
    EXPECT_EQ(SpecialTokenFilter::clean(given), expected);
}

TEST(SpecialTokenFilter, ReturnsTranscriptsThatNeedNothingAsTheyAre)
{
    const Transcript clean { QStringLiteral("hello"), { { QStringLiteral(" hello  "), 0.0, 1.0 } } };
    EXPECT_EQ(SpecialTokenFilter::clean(clean), clean);
    EXPECT_EQ(SpecialTokenFilter::clean(Transcript {}), Transcript {});

    // Only the text is trimmed; the untouched segment keeps its spaces.
    const Transcript padded { QStringLiteral("  hello  "), { { QStringLiteral(" hello "), 0.0, 1.0 } } };
    EXPECT_EQ(SpecialTokenFilter::clean(padded),
        (Transcript { QStringLiteral("hello"), { { QStringLiteral(" hello "), 0.0, 1.0 } } }));
}
