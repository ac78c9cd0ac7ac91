#include "text/SubtitleLogic.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

using namespace mivato;
using namespace mivato::SubtitleLogic;
using Violations = QSet<ReadabilityViolation>;

namespace mivato::SubtitleLogic {
void PrintTo(const Cue& cue, std::ostream* out)
{
    *out << cue.start << "-" << cue.end << " [" << cue.lines.join(u'|').toStdString() << "] violations "
         << cue.violations.size();
}
} // namespace mivato::SubtitleLogic

namespace {
Word word(const QString& text, double start, double end)
{
    return Word { text, start, end };
}

// Words of `length` letters each, spoken one after another within `duration`.
QList<Word> evenWords(int count, int length, double start, double duration)
{
    QList<Word> result;
    const double each = duration / count;
    for (int i = 0; i < count; ++i)
        result.append(word(QString(length, QChar(u'a' + i % 26)), start + i * each, start + (i + 1) * each));
    return result;
}

QString golden(const char* name)
{
    QFile file(QStringLiteral(MIVATO_SOURCE_DIR "/tests/fixtures/text/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

QList<Segment> piece(const QString& text, double start, double end)
{
    return { Segment { text, start, end } };
}
} // namespace

TEST(SubtitleLogic, ReadingSpeedCountsCharactersOverAtLeastTheMinimum)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // "ab cd" is 5 characters: 4 letters and one space between words.
    const QList<Word> two { word("ab", 1, 1.5), word("cd", 1.5, 3.5) };
    EXPECT_DOUBLE_EQ(readingSpeed(two, 0.833), 5 / 2.5);
    EXPECT_DOUBLE_EQ(readingSpeed(two, 2.5), 5 / 2.5); // the span is not larger than the minimum
    EXPECT_DOUBLE_EQ(readingSpeed(two, 4), 5 / 4.0);
    EXPECT_DOUBLE_EQ(readingSpeed({ word("abc", 2, 2) }, 0), infinity);
    EXPECT_DOUBLE_EQ(readingSpeed({}, 1), 0);
    EXPECT_DOUBLE_EQ(readingSpeed({}, -1), infinity);
    // User-perceived characters: a letter with a combining mark and a flag count once each.
    EXPECT_DOUBLE_EQ(readingSpeed({ word(QStringLiteral("e\u0301\U0001F1E9\U0001F1EA"), 0, 1) }, 0), 2);
}

TEST(SubtitleLogic, WrapsGreedilyWithoutBreakingWords)
{
    // 20 + 1 + 21 = 42 characters fit; one more opens a new line.
    const auto fits = QList<Word> { word(QString(20, u'a'), 0, 1), word(QString(21, u'b'), 1, 2) };
    EXPECT_EQ(wrapLines(fits, 42), QStringList { QString(20, u'a') + u' ' + QString(21, u'b') });
    const auto over = QList<Word> { word(QString(20, u'a'), 0, 1), word(QString(22, u'b'), 1, 2) };
    EXPECT_EQ(wrapLines(over, 42), (QStringList { QString(20, u'a'), QString(22, u'b') }));
    const auto tooLong = QList<Word> { word("a", 0, 1), word(QString(50, u'x'), 1, 2), word("b", 2, 3) };
    EXPECT_EQ(wrapLines(tooLong, 42), (QStringList { "a", QString(50, u'x'), "b" }));
    EXPECT_EQ(wrapLines({}, 42), QStringList {});
    // Lengths count graphemes: 40 accented letters (80 code units), a space and a letter make 42.
    QString accented;
    for (int i = 0; i < 40; ++i)
        accented += QStringLiteral("e\u0301");
    EXPECT_EQ(wrapLines({ word(accented, 0, 1), word("x", 1, 2) }, 42).size(), 1);
}

TEST(SubtitleLogic, GroupsWordsByLinesAndDuration)
{
    // Seven words of 12 letters: two lines hold three each, the seventh would need a third line.
    const auto seven = evenWords(7, 12, 0, 3);
    const auto byLines = makeCues(seven, 42, 2, 7);
    ASSERT_EQ(byLines.size(), 2);
    EXPECT_EQ(byLines[0], seven.first(6));
    EXPECT_EQ(byLines[1], seven.sliced(6));
    // Short words that fit two lines but span more than 7 s.
    const QList<Word> slow { word("one", 0, 1), word("two", 3, 4), word("three", 6.5, 7), word("four", 7, 7.5) };
    const auto byDuration = makeCues(slow, 42, 2, 7);
    EXPECT_EQ(byDuration, (QList<QList<Word>> { slow.first(3), slow.sliced(3) }));
    // A span of exactly the maximum still fits.
    const QList<Word> exact { word("one", 0, 1), word("two", 6, 7) };
    EXPECT_EQ(makeCues(exact, 42, 2, 7).size(), 1);
    EXPECT_TRUE(makeCues({}, 42, 2, 7).isEmpty());
}

TEST(SubtitleLogic, HalvesGroupsThatReadTooFast)
{
    // 39 characters within one second: halved until every part reads slowly enough.
    const auto fast = evenWords(8, 4, 0, 1); // 8 × 4 letters + 7 spaces = 39 characters
    const auto parts = splitForReadingSpeed(fast, 17, 0.833);
    ASSERT_EQ(parts.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts[i], fast.sliced(i * 2, 2)); // "aaaa bbbb": 9 / 0.833 s is below 17
    // Odd counts: the first half is the smaller.
    const auto three = evenWords(3, 10, 0, 0.5);
    EXPECT_EQ(splitForReadingSpeed(three, 17, 0.833),
        (QList<QList<Word>> { three.first(1), three.sliced(1, 1), three.sliced(2) }));
    const QList<Word> single { word(QString(30, u'x'), 0, 0.1) };
    EXPECT_EQ(splitForReadingSpeed(single, 17, 0.833), QList<QList<Word>> { single });
    const auto slow = evenWords(3, 3, 0, 3);
    EXPECT_EQ(splitForReadingSpeed(slow, 17, 0.833), QList<QList<Word>> { slow });
}

TEST(SubtitleLogic, CuesMarkWhatStillBreaksALimit)
{
    EXPECT_TRUE(buildCues({}).isEmpty());
    // A single 50-character word: its own over-long line, too fast to read in 0.2 s.
    const auto longWord = buildCues({ word(QString(50, u'x'), 1, 1.2) });
    ASSERT_EQ(longWord.size(), 1);
    EXPECT_EQ(longWord[0],
        (Cue { { QString(50, u'x') }, 1, 1.833,
            Violations { ReadabilityViolation::lineTooLong, ReadabilityViolation::readingTooFast } }));
    // A short word lasts at least the minimum; a long one keeps its own end.
    EXPECT_EQ(buildCues({ word("Hi", 1, 1.2) }), QList<Cue> { (Cue { { "Hi" }, 1, 1.833, {} }) });
    EXPECT_EQ(buildCues({ word("Hello", 1, 3) }), QList<Cue> { (Cue { { "Hello" }, 1, 3, {} }) });
}

TEST(SubtitleLogic, TimestampsAreFixedWidthAndRounded)
{
    struct Case {
        double seconds;
        QChar separator;
        const char* expected;
    } const cases[] = {
        { 3725.5, u',', "01:02:05,500" },
        { -2, u'.', "00:00:00.000" },
        { 0.0005, u',', "00:00:00,001" },
        { 0.0004, u',', "00:00:00,000" },
        { 360000, u',', "100:00:00,000" },
        { 59.9996, u'.', "00:01:00.000" },
        { 1.2345, u',', "00:00:01,235" },
        { 86399.999, u',', "23:59:59,999" },
        { std::numeric_limits<double>::quiet_NaN(), u',', "00:00:00,000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(timestamp(c.seconds, c.separator), QString::fromLatin1(c.expected)) << c.seconds;
}

TEST(SubtitleLogic, RendersEscapedLinesInEachFormat)
{
    const QList<Cue> cues { { { "a --> b & <c>" }, 1, 2, {} }, { { "Hello there", "my friend" }, 2.5, 4, {} } };
    EXPECT_EQ(renderSRT(cues),
        QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\na \u2192 b & <c>\n\n"
                       "2\n00:00:02,500 --> 00:00:04,000\nHello there\nmy friend"));
    EXPECT_EQ(renderWebVTT(cues),
        QStringLiteral("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\na \u2192 b &amp; &lt;c>\n\n"
                       "00:00:02.500 --> 00:00:04.000\nHello there\nmy friend"));
    EXPECT_EQ(renderPlainText(cues), QStringLiteral("a --> b & <c>\nHello there my friend"));
    EXPECT_EQ(renderSRT({}), QString());
    EXPECT_EQ(renderWebVTT({}), QStringLiteral("WEBVTT\n\n"));
    EXPECT_EQ(renderPlainText({}), QString());
}

// A transcript from recognised pieces to the three export files: wrapping,
// the line and duration limits, reading-speed splits, the minimum duration
// with its overlaps, escaping and hour-long timestamps.
TEST(SubtitleLogic, TranscriptExportsMatchGoldenFiles)
{
    QList<Segment> pieces;
    const auto add = [&](const QString& text, double start, double end) { pieces += piece(text, start, end); };
    add("Wel", 0.0, 0.2);
    add("come", 0.2, 0.4);
    add(" back", 0.4, 0.7);
    add(" to", 0.7, 0.85);
    add(" the", 0.85, 1.0);
    add(" show,", 1.0, 1.5);
    add(" where", 1.6, 1.9);
    add(" we", 1.9, 2.0);
    add(" talk", 2.0, 2.3);
    add(" about", 2.3, 2.6);
    add(" sub", 2.6, 2.9);
    add("titles", 2.9, 3.2);
    add(" &", 3.2, 3.3);
    add(" <captions>.", 3.3, 4.0);
    add(" Then", 4.5, 4.8);
    add(" a", 4.8, 4.9);
    add(" long", 4.9, 5.2);
    add(" pause", 5.2, 5.6);
    add(" -->", 5.6, 5.8);
    add(" arrows", 5.8, 6.2);
    add(" stay.", 6.2, 6.5);
    add(" Later,", 12.0, 12.4);
    add(" quickly", 12.4, 12.6);
    add(" spoken", 12.6, 12.8);
    add(" words", 12.8, 13.0);
    add(" pile", 13.0, 13.1);
    add(" up", 13.1, 13.2);
    add(QStringLiteral(" Nai\u0308ve"), 20.0, 20.2);
    add(" Pneumonoultramicroscopicsilicovolcanoconiosis-ish!", 20.2, 21.0);
    add(" Goodbye.", 3725.5, 3726.0);

    const auto cues = buildCues(WordTimingLogic::words(pieces));
    EXPECT_EQ(renderSRT(cues), golden("transcript.srt"));
    EXPECT_EQ(renderWebVTT(cues), golden("transcript.vtt"));
    EXPECT_EQ(renderPlainText(cues), golden("transcript.txt"));

    ASSERT_EQ(cues.size(), 8);
    const Violations none;
    const Violations longAndFast { ReadabilityViolation::lineTooLong, ReadabilityViolation::readingTooFast };
    for (qsizetype i = 0; i < cues.size(); ++i)
        EXPECT_EQ(cues[i].violations, i == 6 ? longAndFast : none) << i;
}
