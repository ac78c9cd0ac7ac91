/*
 * Small tables of cases pin down how timed words from the two tracks of a call become one
 * transcript. Words are first grouped into lines; a microphone line that repeats an overlapping
 * system line is then recognised as an echo, and merging orders what is left of both tracks. The
 * last test covers tracks that gave no words or no transcription at all. Times are in seconds, and
 * the limits are probed on both sides, so moving one makes a case fail.
 */
#include "calls/CallTranscriptLogic.h"

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::CallTranscriptLogic;
using Word = WordTimingLogic::Word;

namespace {
constexpr RecordingTrack mic = RecordingTrack::microphone;
constexpr RecordingTrack sys = RecordingTrack::system;

CallTranscriptLine line(RecordingTrack track, const QString& text, double start, double end)
{
    return { track, text, start, end };
}

// One segment per word, each with its leading space as the transcribers write them.
QList<Segment> spoken(std::initializer_list<std::tuple<const char*, double, double>> words)
{
    // The leading space is what separates words: a segment without one is joined to the segment
    // before it, so several of them would become a single long word.
    QList<Segment> segments;
    for (const auto& [text, start, end] : words)
        segments.append({ QStringLiteral(" ") + QString::fromUtf8(text), start, end });
    return segments;
}

QString repeated(const QString& piece, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}
} // namespace

TEST(CallTranscriptLogicTest, WordsBecomeLinesAtPausesSentenceEndsAndTheLengthLimit)
{
    // The length limit counts characters as a reader sees them. Counted in code units, this text
    // would already be far over the limit and "x" would start a new line. At 239 characters the
    // line is still open, so it takes " x" and reaches 241, and only then does "y" begin another.
    const QString accented = repeated(QStringLiteral("e\u0301"), 239); // 239 characters, 478 code units
    struct Case {
        const char* name;
        QList<Word> words;
        QList<CallTranscriptLine> lines;
    };
    // A pause runs from the end of one word to the start of the next; 0.6 s breaks the line
    // anywhere, 0.2 s is enough after a sentence end. The exact cases rest on double arithmetic:
    // 1.6 - 1.0 and 2.2 - 2.0 come out a hair above 0.6 and 0.2, so other numbers with the same
    // nominal pause may land below the limit. Overlapping words have a negative pause and stay
    // together.
    const Case cases[] = {
        { "a pause of exactly 0.6 s", { { "a", 0, 1.0 }, { "b", 1.6, 2 } },
            { line(mic, "a", 0, 1), line(mic, "b", 1.6, 2) } },
        { "a shorter pause", { { "a", 0, 1.0 }, { "b", 1.59, 2 } }, { line(mic, "a b", 0, 2) } },
        { "0.2 s after a question", { { "ok?", 0, 2.0 }, { "b", 2.2, 3 } },
            { line(mic, "ok?", 0, 2), line(mic, "b", 2.2, 3) } },
        { "0.19 s after a question", { { "ok?", 0, 2.0 }, { "b", 2.19, 3 } }, { line(mic, "ok? b", 0, 3) } },
        { "sentence end before a tab", { { "so.\t", 0, 2.0 }, { "b", 2.3, 3 } },
            { line(mic, "so.", 0, 2), line(mic, "b", 2.3, 3) } },
        { "ellipsis and exclamation", { { "well\u2026", 0, 1 }, { "hey!", 1.3, 2 }, { "c", 2.25, 3 } },
            { line(mic, "well\u2026", 0, 1), line(mic, "hey!", 1.3, 2), line(mic, "c", 2.25, 3) } },
        { "0.2 s without a sentence end", { { "so", 0, 2.0 }, { "b", 2.3, 3 } }, { line(mic, "so b", 0, 3) } },
        { "overlapping words", { { "a", 0, 1 }, { "b", 0.5, 1.2 } }, { line(mic, "a b", 0, 1.2) } },
        { "239 characters take one more word", { { accented, 0, 1 }, { "x", 1, 2 }, { "y", 2, 3 } },
            { line(mic, accented + " x", 0, 2), line(mic, "y", 2, 3) } },
        { "only spaces and tabs are trimmed", { { " \tHi\t", 0, 1 }, { "there\n", 1, 2 }, { "\u00A0you", 2, 3 } },
            { line(mic, "Hi there\n \u00A0you", 0, 3) } },
        { "empty words still bound the line", { { " ", 0, 0.1 }, { "hi", 0.2, 0.5 }, { "\t", 0.6, 0.9 } },
            { line(mic, "hi", 0, 0.9) } },
        { "a group of white space only", { { " ", 0, 1 }, { "\t ", 1, 2 } }, {} },
        { "no words", {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.words, mic), c.lines) << c.name;

    // From segments, pieces joined into words first.
    const QList<Segment> pieces { { " Hel", 0, 0.2 }, { "lo", 0.2, 0.4 }, { " world.", 0.5, 0.9 },
        { " Next", 1.2, 1.5 } };
    // "lo" has no leading space and extends "Hel" to one word from 0 to 0.4. "Next" starts 0.3 s
    // after "world." ends, which is a break only because of the full stop.
    EXPECT_EQ(lines(pieces, sys),
        (QList<CallTranscriptLine> { line(sys, "Hello world.", 0, 0.9), line(sys, "Next", 1.2, 1.5) }));
}

TEST(CallTranscriptLogicTest, EchoTextIsTheSameNormalisedTextOrMostOfItsWords)
{
    struct Normal {
        QString text, normalized;
    };
    // Runs of punctuation and white space become one space, and none is left at either end.
    // Combining marks and number signs such as ² and ½ are kept. The last Σ of a word must become
    // ς, which lower-casing one character at a time would miss, giving "σασ".
    const Normal normals[] = {
        { "Hello, World!", "hello world" },
        { "ÄRGER—über  den   Rhein", "ärger über den rhein" },
        { "can't", "can t" },
        { "x² 3½", "x² 3½" },
        { "ΣΑΣ", "σας" },
        { "e\u0301!", "e\u0301" },
        { "…!? -", "" },
    };
    for (const Normal& n : normals)
        EXPECT_EQ(normalized(n.text), n.normalized) << n.text.toStdString();

    struct Case {
        const char *m, *s;
        bool echo;
    };
    // The shared distinct words are measured against the word count of the longer text: 3 of 4 is
    // too few, 4 of 5 is enough, and order plays no part. Repeats do count in that length, so "a a
    // a" against "a a a a" is 1 of 4 and no echo.
    const Case cases[] = {
        { "hi", "hi", true },
        { "a b", "a b c", false },
        { "a b c", "a b c d", false }, // 3 / 4
        { "a b c d e", "a b c d f", true }, // 4 / 5
        { "a b c", "c b a", true },
        { "a a a", "a a a a", false }, // distinct shared words count once
        { "a b c d", "e f g h", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isEchoText(c.m, c.s), c.echo) << c.m << " / " << c.s;
}

TEST(CallTranscriptLogicTest, AnEchoOverlapsAtLeastHalfOfTheShorterUnmatchedLine)
{
    // The result is an index into this list. The first microphone line, 0 to 2, shares one second
    // with 1 to 3, and both last two seconds, so it just qualifies; ending at 1.99 it shares 0.99
    // s where 0.995 s are needed.
    const QList<CallTranscriptLine> system { line(sys, "Hello there", 1, 3), line(sys, "Hello there", 1, 3) };
    EXPECT_EQ(echoMatch(line(mic, "hello, there", 0, 2), system, {}), 0); // exactly half
    EXPECT_EQ(echoMatch(line(mic, "hello there", 0, 1.99), system, {}), std::nullopt);
    EXPECT_EQ(echoMatch(line(mic, "hello there", 0, 1), system, {}), std::nullopt); // only touches
    // The last argument holds the indices already taken by earlier microphone lines. The two
    // system lines are identical so that only this set can move the match from 0 to 1.
    EXPECT_EQ(echoMatch(line(mic, "hello there", 1, 3), system, { 0 }), 1);
    EXPECT_EQ(echoMatch(line(mic, "hello there", 1, 3), system, { 0, 1 }), std::nullopt);
    EXPECT_EQ(echoMatch(line(mic, "good bye", 1, 3), system, {}), std::nullopt);
    // Both texts normalise to nothing and would compare equal, but empty text must not count as an
    // echo.
    EXPECT_EQ(echoMatch(line(mic, "?!", 1, 3), { line(sys, "?!", 1, 3) }, {}), std::nullopt);
    EXPECT_EQ(echoMatch(line(mic, "hi", 1, 3), {}, {}), std::nullopt);
}

TEST(CallTranscriptLogicTest, MergeDropsEchoesAndFragmentsAndSortsTheSystemFirst)
{
    const QList<Segment> system = spoken({ { "Hello", 0, 0.5 }, { "there", 0.5, 1 }, { "everyone.", 1, 2 },
        { "Okay", 3, 3.5 }, { "Yes", 5, 5.5 }, { "indeed", 5.5, 9 } });
    // Pauses of at least 0.6 s keep the groups apart as separate lines; the two "yes indeed" are
    // split by the 0.7 s between 6 and 6.7. Closer together they would form one line and the case
    // of a system line already taken would no longer be tested.
    const QList<Segment> microphone = spoken({
        { "hello", 0.1, 0.6 }, { "there", 0.6, 1.1 }, { "everyone", 1.1, 2.1 }, // echo of the first system line
        { "Fine", 3, 3.4 }, // starts with "Okay": the system line comes first
        { "yes", 5.2, 5.6 }, { "indeed", 5.6, 6 }, // echo of "Yes indeed"
        { "yes", 6.7, 7 }, { "indeed", 7, 7.5 }, // the same again: that system line is taken
        { ".", 8.2, 8.4 }, // a fragment inside the (matched) system line
        { "k", 9.5, 9.6 }, // a short line that no system line spans
    });
    // Lines are ordered by start time. "Fine" lies entirely within "Okay" in time but shares no
    // word with it, so it stays, and the equal start of 3 is settled in favour of the system.
    EXPECT_EQ(merge(microphone, system),
        (QList<CallTranscriptLine> {
            line(sys, "Hello there everyone.", 0, 2),
            line(sys, "Okay", 3, 3.5),
            line(mic, "Fine", 3, 3.4),
            line(sys, "Yes indeed", 5, 9),
            line(mic, "yes indeed", 6.7, 7.5),
            line(mic, "k", 9.5, 9.6),
        }));
}

TEST(CallTranscriptLogicTest, OutcomeNeedsAtLeastOneTrack)
{
    const QList<Segment> words = spoken({ { "Hi", 0, 0.5 }, { "you", 0.5, 1 } });
    using Lines = Outcome::Lines;
    // The system track comes first here, the reverse of merge, and as both have the same type the
    // compiler won't notice a swap. A missing value means that the track has no transcription, an
    // empty list that it was transcribed without words; two empty lists are therefore a success
    // with no lines.
    EXPECT_EQ(outcome(std::nullopt, std::nullopt),
        (Outcome { Outcome::Failure { QStringLiteral("Neither track could be transcribed.") } }));
    EXPECT_EQ(outcome(QList<Segment> {}, QList<Segment> {}), (Outcome { Lines { {}, std::nullopt } }));
    EXPECT_EQ(outcome(std::nullopt, words), (Outcome { Lines { { line(mic, "Hi you", 0, 1) }, std::nullopt } }));
    EXPECT_EQ(outcome(words, std::nullopt), (Outcome { Lines { { line(sys, "Hi you", 0, 1) }, std::nullopt } }));
    EXPECT_EQ(outcome(words, QList<Segment> {}), (Outcome { Lines { { line(sys, "Hi you", 0, 1) }, std::nullopt } }));
    // Only the microphone: nothing can be an echo or a fragment.
    const QList<Segment> short_ = spoken({ { ".", 0, 0.1 }, { "a", 1, 1.1 } });
    EXPECT_EQ(outcome(std::nullopt, short_),
        (Outcome { Lines { { line(mic, ".", 0, 0.1), line(mic, "a", 1, 1.1) }, std::nullopt } }));
}
