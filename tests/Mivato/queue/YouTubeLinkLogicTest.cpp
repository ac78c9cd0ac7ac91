/*
 * Runs pasted texts through the link parser and pins the outcome: the video ID, or a reason that
 * maps to a message for the user. Byte-range headers are checked in both directions, from the
 * request value for one chunk to the total and the start read out of a reply. The tests share
 * nothing but constant IDs, so their order does not matter.
 */
#include "queue/YouTubeLinkLogic.h"
#include "queue/ByteRangeLogic.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
const QString id = QStringLiteral("dQw4w9WgXcQ");
// Eleven characters like the other ID, but with a dash and an underscore, which a check for
// letters and digits alone would refuse.
const QString dashID = QStringLiteral("-oabcdef_hi");

// An ID and a reason both convert to the same result type, so one comparison serves accepted and
// refused links.
struct LinkCase {
    const char* text;
    YouTubeLinkCheck expected;
};
} // namespace

TEST(YouTubeLinkLogicTest, AcceptsOneVideoOfTheSiteAndRefusesEverythingElseWithItsReason)
{
    using R = YouTubeLinkRejection;
    // Of a repeated v the first value counts. IDs of ten and twelve characters are refused, and so
    // is one with %2B, although decoding it to a plus gives eleven. A list parameter means a
    // playlist only on the playlist path; beside a valid v it is ignored.
    const LinkCase cases[] = {
        { "  https://youtu.be/dQw4w9WgXcQ \n", id },
        { "https://youtu.be/dQw4w9WgXcQ?t=42", id },
        { "https://www.youtube.com/watch?v=dQw4w9WgXcQ", id },
        { "https://YouTube.com/watch?v=dQw4w9WgXcQ", id },
        { "https://m.youtube.com/watch?feature=share&v=dQw4w9WgXcQ&v=aaaaaaaaaaa", id },
        { "https://music.youtube.com/watch?v=-oabcdef_hi", dashID },
        { "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL123", id },
        { "https://www.youtube.com/shorts/dQw4w9WgXcQ", id },
        { "https://www.youtube.com/embed/dQw4w9WgXcQ?start=3", id },
        { "https://www.youtube.com/live/dQw4w9WgXcQ", id },
        // Only the first component counts on the short-link host.
        { "https://youtu.be/shorts/dQw4w9WgXcQ", R::notUsable },
        { "https://www.youtube.com/watch?v=dQw4w9WgXc", R::notUsable },
        { "https://www.youtube.com/watch?v=dQw4w9WgXcQQ", R::notUsable },
        { "https://www.youtube.com/watch?v=dQw4w9WgX%2BQ", R::notUsable },
        { "https://www.youtube.com/shorts/", R::notUsable },
        { "https://www.youtube.com/playlist?list=PL123", R::playlist },
        { "https://www.youtube.com/playlist", R::notUsable },
        { "https://www.youtube.com/watch?list=PL123", R::notUsable },
        { "https://vimeo.com/watch?v=dQw4w9WgXcQ", R::notVideoSite },
        { "https://notyoutube.com/watch?v=dQw4w9WgXcQ", R::notVideoSite },
        { "https://youtube.com.evil.example/watch?v=dQw4w9WgXcQ", R::notVideoSite },
        { "youtube.com/watch?v=dQw4w9WgXcQ", R::notUsable },
        { "not a link at all", R::notUsable },
        { "", R::notUsable },
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(parseYouTubeLink(QString::fromUtf8(c.text)), c.expected) << c.text;

    EXPECT_EQ(youTubeLinkRejectionMessage(R::playlist),
        QStringLiteral("This is a playlist link — paste a link to a specific video instead"));
    EXPECT_EQ(youTubeLinkRejectionMessage(R::notVideoSite), QStringLiteral("This doesn't look like a YouTube link"));
    EXPECT_EQ(youTubeLinkRejectionMessage(R::notUsable), QStringLiteral("Paste a link to a YouTube video"));
    // The numeric values are pinned as well, so reordering the reasons fails here.
    EXPECT_EQ(int(R::playlist), 0);
    EXPECT_EQ(int(R::notUsable), 2);
}

TEST(YouTubeLinkLogicTest, RangeValuesAskForFiveMebibytesAndReadTheTotal)
{
    // The end is inclusive: 0 + 5242880 - 1 = 5242879, and the next chunk starts one byte later.
    EXPECT_EQ(byteRangeHeaderValue(0, 5'242'880), QStringLiteral("bytes=0-5242879"));
    EXPECT_EQ(byteRangeHeaderValue(5'242'880, 5'242'880), QStringLiteral("bytes=5242880-10485759"));

    EXPECT_EQ(contentRangeTotalLength(QStringLiteral("bytes 0-5242879/12345678")), 12'345'678);
    // A star for the range still leaves a total to read; a star for the total does not.
    EXPECT_EQ(contentRangeTotalLength(QStringLiteral("bytes */12345678")), 12'345'678);
    EXPECT_EQ(contentRangeTotalLength(QStringLiteral("bytes 0-9/*")), std::nullopt);
    EXPECT_EQ(contentRangeTotalLength(QStringLiteral("bytes 0-9")), std::nullopt);
    EXPECT_EQ(contentRangeTotalLength(QStringLiteral("bytes 0-9/")), std::nullopt);

    EXPECT_EQ(contentRangeStart(QStringLiteral("bytes 5242880-10485759/12345678")), 5'242'880);
    EXPECT_EQ(contentRangeStart(QStringLiteral("bytes */12345678")), std::nullopt);
}
