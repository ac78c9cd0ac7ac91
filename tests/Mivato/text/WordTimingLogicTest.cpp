/*
 * Checks how timed text pieces are joined into words: a piece that starts with a space, tab or
 * line feed opens a word, and other pieces extend the current one. A word takes its start time
 * from its first piece and its end time from its last, and its half-open token range counts
 * pieces. The table checks spans with ranges; the last test checks plain words, which carry times
 * alone.
 */
#include "text/WordTimingLogic.h"

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::WordTimingLogic;

namespace mivato::WordTimingLogic {
// Placed in the namespace of WordSpan so that gtest finds it by argument-dependent lookup; the
// closing parenthesis shows that the upper bound is excluded.
void PrintTo(const WordSpan& span, std::ostream* out)
{
    *out << '"' << span.text.toStdString() << "\" " << span.startTime << "-" << span.endTime << " ["
         << span.tokenRange.lowerBound << "," << span.tokenRange.upperBound << ")";
}
} // namespace mivato::WordTimingLogic

namespace {
// Pieces one second apart: piece i runs from i to i + 1.
QList<Segment> pieces(std::initializer_list<const char16_t*> texts)
{
    QList<Segment> result;
    double time = 0;
    for (const char16_t* text : texts) {
        result.append(Segment { QString::fromUtf16(text), time, time + 1 });
        time += 1;
    }
    return result;
}

WordSpan span(const char16_t* text, qsizetype from, qsizetype to)
{
    // The same numbers serve as seconds and as piece indexes, which holds only for input built by
    // pieces().
    return WordSpan { QString::fromUtf16(text), double(from), double(to), IndexRange { from, to } };
}

struct SpanCase {
    const char* name;
    QList<Segment> pieces;
    QList<WordSpan> expected;
};
} // namespace

TEST(WordTimingLogic, MergesPiecesIntoWords)
{
    // A white-space piece ends the word before it and yields no word itself. In the last row "a"
    // covers pieces 0 and 1, pieces 2 and 3 vanish, and "b" starts afresh at 4.
    const SpanCase cases[] = {
        { "no pieces", {}, {} },
        { "word pieces", pieces({ u" Hel", u"lo", u" world" }), { span(u"Hello", 0, 2), span(u"world", 2, 3) } },
        { "a lone space belongs to no word", pieces({ u"Hello", u" ", u"world" }),
            { span(u"Hello", 0, 1), span(u"world", 2, 3) } },
        { "the first piece starts a word without a space", pieces({ u"Hi", u"!" }), { span(u"Hi!", 0, 2) } },
        { "line feed and tab start words", pieces({ u"One", u"\nNext", u"\tlast" }),
            { span(u"One", 0, 1), span(u"Next", 1, 2), span(u"last", 2, 3) } },
        // Trailing white space goes from the piece that starts the word only.
        { "a starting piece ending in a space", pieces({ u" end ", u"s", u" x" }),
            { span(u"ends", 0, 2), span(u"x", 2, 3) } },
        { "a continuation keeps its spaces", pieces({ u" a", u"b ", u"c" }), { span(u"ab c", 0, 3) } },
        { "other Unicode spaces do not start a word", pieces({ u" 10", u"\u00A0km", u"\u2009h" }),
            { span(u"10\u00A0km\u2009h", 0, 3) } },
        { "white-space pieces in a row", pieces({ u" ", u" ", u" a", u"b" }), { span(u"ab", 2, 4) } },
        { "empty continuation pieces", pieces({ u" a", u"", u" ", u"", u"b" }),
            { span(u"a", 0, 2), span(u"b", 4, 5) } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(spans(c.pieces), c.expected) << c.name;
}

TEST(WordTimingLogic, WordsKeepTheTimesOfTheirPieces)
{
    // These times are exact in binary, so comparing them for equality is reliable; the pause from
    // 0.75 to 1.0 belongs to neither word.
    const QList<Segment> timed { { QStringLiteral(" Hel"), 0.25, 0.5 }, { QStringLiteral("lo"), 0.5, 0.75 },
        { QStringLiteral(" world"), 1.0, 1.5 } };
    const QList<Word> expected { { QStringLiteral("Hello"), 0.25, 0.75 }, { QStringLiteral("world"), 1.0, 1.5 } };
    EXPECT_EQ(words(timed), expected);
}
