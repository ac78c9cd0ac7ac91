/*
 * Checks the way from a vocabulary file on disk to merged rules and the messages shown about them.
 * Bytes are read under a size limit, their encoding is detected, and the parser returns either
 * rows with skipped lines or a rejection of the whole file. The accepted rows then go to the
 * merge, whose counts feed the summary, while skipped lines feed a separate report. Messages are
 * compared word for word, so a change of wording fails here.
 */
#include "text/vocabulary/VocabularyImport.h"
#include "text/vocabulary/VocabularyImportFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mivato;
using namespace mivato::VocabularyLogic;

namespace mivato::VocabularyLogic {
// These printers sit in the namespace of their types so that the test library finds them and a
// failed comparison shows fields instead of raw bytes.
void PrintTo(const ParsedRow& row, std::ostream* out)
{
    *out << "row(" << row.line << ", \"" << row.word.toStdString() << "\", \"" << row.replacement.toStdString()
         << "\")";
}
void PrintTo(const SkippedRow& row, std::ostream* out)
{
    *out << "skipped(" << row.line << ", \"" << row.reason.toStdString() << "\")";
}
// Printing the two lists goes back through the row printers above.
void PrintTo(const CSVParsed& parsed, std::ostream* out)
{
    *out << "parsed " << ::testing::PrintToString(parsed.rows) << " " << ::testing::PrintToString(parsed.skipped);
}
void PrintTo(const CSVRejected& rejected, std::ostream* out)
{
    *out << "rejected(\"" << rejected.message.toStdString() << "\")";
}
} // namespace mivato::VocabularyLogic

namespace {
const QString tooLarge
    = QStringLiteral("The file is too large for a vocabulary: the limit is 4 MB. Import a smaller file.");
const QString binary = QStringLiteral(
    "The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.");
const QString wordEmpty = QStringLiteral("The word column is empty.");
const QString unclosed = QStringLiteral("The quoted field is never closed before the end of the file.");

// Takes the number of fields found, and spares the tables below from repeating the sentence.
QString columns(int count)
{
    return QStringLiteral("Expected 2 columns (word, replacement), found %1.").arg(count);
}

// What the vocabulary screen does with a file's bytes: detect, then read.
CSVParseResult parse(const QByteArray& bytes, bool confirmed = false)
{
    return parseImportFile(bytes, TextEncodingDetector::detect(bytes), confirmed);
}

// Wraps the rows in the same variant type that the parser returns, so one equality check covers
// both the alternative and its content.
CSVParseResult parsed(QList<ParsedRow> rows, QList<SkippedRow> skipped = {})
{
    return CSVParsed { std::move(rows), std::move(skipped) };
}

CSVParseResult rejected(const QString& message)
{
    return CSVRejected { message };
}

// Makes legacy-encoded bytes with the external iconv program, which must be installed. The text
// goes in as UTF-8 and comes back from standard output in the requested encoding.
QByteArray encoded(const QString& text, const char* encoding)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
        { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QString::fromLatin1(encoding) });
    EXPECT_TRUE(iconv.waitForStarted()) << "iconv is needed to make the fixtures";
    iconv.write(text.toUtf8());
    // Marks the end of the input. Without it iconv would go on waiting for more, and the wait
    // below would run into its timeout.
    iconv.closeWriteChannel();
    iconv.waitForFinished();
    EXPECT_EQ(iconv.exitCode(), 0);
    return iconv.readAllStandardOutput();
}

// A valid vocabulary of exactly `size` bytes: rows of "wNNNNNNN,r\n", the last one padded.
QByteArray vocabularyOfSize(qsizetype size)
{
    // A full row takes 11 bytes: the letter, seven digits and the four-character rest with its
    // line end counted as three bytes plus the letter.
    QByteArray bytes;
    bytes.reserve(size);
    // Stops as soon as another 11 bytes would not fit. For 4,194,304 bytes that gives 381,300 rows
    // and leaves 4 bytes for the padding.
    for (int row = 0; bytes.size() + 11 <= size; ++row)
        bytes += "w" + QByteArray::number(row).rightJustified(7, '0') + ",r\n";
    // The padding has no separator and no line end, so it reads as one more row with a word and an
    // empty replacement.
    bytes += QByteArray(size - bytes.size(), 'x');
    return bytes;
}

// The bytes are kept as QByteArray because one case contains NULs, which a plain C string would
// cut short.
struct ParseCase {
    const char* name;
    QByteArray bytes;
    CSVParseResult expected;
};
} // namespace

TEST(VocabularyImport, ReadsSeparatorsQuotesAndHeaders)
{
    const ParseCase cases[] = {
        { "comma, CR LF", "api,interface\r\njason,JSON\r\n",
            parsed({ { 1, "api", "interface" }, { 2, "jason", "JSON" } }) },
        { "semicolon before any comma decides; later commas are text", "a;b,c\nd,e;f\n",
            parsed({ { 1, "a", "b,c" }, { 2, "d,e", "f" } }) },
        { "tab", "a\tb\nc\td\n", parsed({ { 1, "a", "b" }, { 2, "c", "d" } }) },
        { "a quoted separator on the first line does not decide", "\"a,b\";c\nx;y\n",
            parsed({ { 1, "a,b", "c" }, { 2, "x", "y" } }) },
        { "no separator on the first line: comma, one field per line", "alpha\nbeta;gamma\n",
            parsed({ { 1, "alpha", "" }, { 2, "beta;gamma", "" } }) },
        { "lone CR line ends", "a,b\rc,d", parsed({ { 1, "a", "b" }, { 2, "c", "d" } }) },
        { "quoted delimiter, doubled quote and line break; later lines count the break",
            "\"New, \"\"York\"\"\r\ncity\",NYC\nnext,row\n",
            parsed({ { 1, "New, \"York\"\ncity", "NYC" }, { 3, "next", "row" } }) },
        { "a quote inside an unquoted field opens a quoted stretch", "ab\"c,d\"e,f\n",
            parsed({ { 1, "abc,de", "f" } }) },
        { "fields are kept as read, spaces included", " a , b \n", parsed({ { 1, " a ", " b " } }) },
        { "header then two rows", "word,replacement\nfoo,bar\nbaz,qux\n",
            parsed({ { 2, "foo", "bar" }, { 3, "baz", "qux" } }) },
        { "header in other case and spacing", " Word ;REPLACEMENT\nfoo;bar\n", parsed({ { 2, "foo", "bar" } }) },
        { "a one-column header", "word\nkubernetes\n", parsed({ { 2, "kubernetes", "" } }) },
        { "a header alone is a row", "word,replacement\n", parsed({ { 1, "word", "replacement" } }) },
        { "not a header", "word,spelling\nfoo,bar\n", parsed({ { 1, "word", "spelling" }, { 2, "foo", "bar" } }) },
        { "terms", "alpha\nbeta,\n", parsed({ { 1, "alpha", "" }, { 2, "beta", "" } }) },
        { "wrong column counts", "alpha,beta,gamma\nalpha,beta,\nok,fine\n",
            parsed({ { 3, "ok", "fine" } }, { { 1, columns(3) }, { 2, columns(3) } }) },
        { "empty word columns; empty lines are neither", "   \n\n\"\",x\n,y\nok\n\n",
            parsed({ { 5, "ok", "" } }, { { 1, wordEmpty }, { 3, wordEmpty }, { 4, wordEmpty } }) },
        { "an unclosed quote swallows the rest", "one,1\n\"two,2\nthree,3\n",
            parsed({ { 1, "one", "1" } }, { { 2, unclosed } }) },
        { "only a header and then an unclosed quote", "word\n\"x", parsed({}, { { 2, unclosed } }) },
        { "empty file", "", parsed({}) },
        { "NUL in UTF-16 text",
            QByteArray("\xFF\xFE"
                       "a\0,\0\0\0",
                8),
            rejected(binary) },
    };
    // The name identifies the failing case, and the loop continues to the others.
    for (const auto& c : cases)
        EXPECT_EQ(parse(c.bytes), c.expected) << c.name;
}

TEST(VocabularyImport, SizeLimitIsExactlyFourMebibytes)
{
    // The input lands exactly on the limit, so this check and the one with an extra byte pin down
    // both sides of the boundary.
    const QByteArray atLimit = vocabularyOfSize(importSizeLimit);
    ASSERT_EQ(atLimit.size(), 4'194'304);
    const auto read = parse(atLimit);
    ASSERT_TRUE(std::holds_alternative<CSVParsed>(read));
    // The division gives 381,300 full rows, and the padded remainder of 4 bytes adds the last one.
    EXPECT_EQ(std::get<CSVParsed>(read).rows.size(), 4'194'304 / 11 + 1);
    EXPECT_EQ(parse(atLimit + 'x'), rejected(tooLarge));
    // The message is built from the limit, so the size named in the text has to agree with the
    // constant.
    EXPECT_EQ(fileTooLargeMessage(importSizeLimit), tooLarge);
}

TEST(VocabularyImport, UncertainEncodingNeedsConfirmation)
{
    // These bytes are valid in a Japanese encoding, which the detector recognises but the import
    // does not take without confirmation.
    const QByteArray shiftJis = encoded(QStringLiteral("東京,とうきょう\n"), "SHIFT_JIS");
    const QString doubt = QStringLiteral("The file looks like Shift_JIS text, which is not an encoding expected for "
                                         "a dictionary. Save the file as UTF-8 and import it again.");
    EXPECT_EQ(parse(shiftJis), rejected(doubt));
    // Confirmed, it is read as Windows-1251: one row of whatever that makes of it.
    const auto confirmed = parse(shiftJis, true);
    // An ASSERT is needed here, because taking the rows from a rejection would throw.
    ASSERT_TRUE(std::holds_alternative<CSVParsed>(confirmed));
    EXPECT_EQ(std::get<CSVParsed>(confirmed).rows.size(), 1);
    // A broken file behind a UTF-8 mark stays rejected, with the detector's message.
    const QByteArray brokenMark("\xEF\xBB\xBF"
                                "caf\xC3,cafe\n");
    const QString markDoubt = QStringLiteral("The file starts with a UTF-8 byte order mark, but the bytes after it "
                                             "are not valid UTF-8. Save the file as UTF-8 and import it again.");
    EXPECT_EQ(parse(brokenMark), rejected(markDoubt));
    // Confirmation helps with a doubtful guess, but not with a file that contradicts its own byte
    // order mark.
    EXPECT_EQ(parse(brokenMark, true), rejected(markDoubt));
    // Doubtful UTF-8 with a NUL is confirmed as UTF-8 and then refused as binary.
    EXPECT_EQ(parse(QByteArray("a\0,b\n", 5), true), rejected(binary));
}

TEST(VocabularyImport, LegacyCyrillicFileMergesAsImportedRules)
{
    // Only the English header is dropped; a translated one is a rule like any other.
    const QString csv = QStringLiteral("слово;замена\r\nпитер;Санкт-Петербург\r\n  ;пусто\r\nёж\r\n");
    // No confirmation is passed, so this encoding has to be accepted on detection alone.
    const auto read = parse(encoded(csv, "WINDOWS-1251"));
    ASSERT_EQ(read,
        parsed({ { 1, QStringLiteral("слово"), QStringLiteral("замена") },
                   { 2, QStringLiteral("питер"), QStringLiteral("Санкт-Петербург") },
                   { 4, QStringLiteral("ёж"), QString() } },
            { { 3, wordEmpty } }));
    const auto& rows = std::get<CSVParsed>(read);
    // Merging into an empty vocabulary makes each of the three rows an addition. The imported
    // source is passed in by the caller, since parsed rows carry none.
    const auto outcome = merge(rows.rows, {}, VocabularyEntry::Source::imported);
    ASSERT_EQ(outcome.entries.size(), 3);
    EXPECT_EQ(outcome.entries[0].source, VocabularyEntry::Source::imported);
    // The skipped line is handed over but not mentioned in the summary once something was
    // imported.
    EXPECT_EQ(importSummary(outcome.added, outcome.updated, outcome.unchanged, rows.skipped),
        QStringLiteral("3 entries added."));
}

TEST(VocabularyImport, SummaryAndReportWording)
{
    const QList<SkippedRow> one { { 4, wordEmpty } };
    // Parts with a zero count are left out, and each count picks its own singular or plural.
    EXPECT_EQ(importSummary(3, 0, 1, {}), QStringLiteral("3 entries added, 1 entry unchanged."));
    EXPECT_EQ(importSummary(1, 2, 0, one), QStringLiteral("1 entry added, 2 entries updated."));
    EXPECT_EQ(importSummary(0, 1, 5, {}), QStringLiteral("1 entry updated, 5 entries unchanged."));
    // All counts are zero here, and the skipped rows decide the wording: lines that failed mean
    // nothing was imported, while no lines at all mean an empty file.
    EXPECT_EQ(importSummary(0, 0, 0, one), QStringLiteral("No entries imported."));
    EXPECT_EQ(importSummary(0, 0, 0, {}), QStringLiteral("Nothing to import: the file has no entries."));

    // Without skipped rows there is not even a heading.
    EXPECT_EQ(skippedRowsReport({}), QStringList {});
    EXPECT_EQ(skippedRowsReport(one), (QStringList { "1 line could not be read:", "Line 4: " + wordEmpty }));
    QList<SkippedRow> many;
    // Gives line numbers 2, 4 up to 24 with 3 to 14 columns, so a mixed-up index shows in the
    // text.
    for (int line = 1; line <= 12; ++line)
        many.append({ line * 2, columns(line + 2) });
    const auto twelve = skippedRowsReport(many);
    // The heading, ten listed lines and a closing remark make 12 strings.
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve.front(), QStringLiteral("12 lines could not be read:"));
    EXPECT_EQ(twelve[10], "Line 20: " + columns(12));
    EXPECT_EQ(twelve.back(), QStringLiteral("\u2026and 2 more lines."));
    // Eleven rows still give 12 strings, but the remark now covers one line and turns singular.
    const auto eleven = skippedRowsReport(many.first(11));
    ASSERT_EQ(eleven.size(), 12);
    EXPECT_EQ(eleven.back(), QStringLiteral("\u2026and 1 more line."));
    // Ten rows fit completely, so there is a heading and no closing remark.
    EXPECT_EQ(skippedRowsReport(many.first(10)).size(), 11);
}

TEST(VocabularyImportFile, ReadsRegularFilesUpToTheLimit)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("words.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(vocabularyOfSize(importSizeLimit));
    // Closing flushes the buffered bytes, so the reader sees the full size on disk.
    file.close();
    const auto atLimit = VocabularyImportFile::read(path);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(atLimit));
    EXPECT_EQ(std::get<QByteArray>(atLimit), vocabularyOfSize(importSizeLimit));

    // Appending one byte moves the same file just past the limit.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    EXPECT_EQ(VocabularyImportFile::read(path), VocabularyImportFile::Result(CSVRejected { tooLarge }));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    // An empty file is a successful read of no bytes; it is left to the parser and the summary to
    // say that it has no entries.
    EXPECT_EQ(VocabularyImportFile::read(path), VocabularyImportFile::Result(QByteArray()));

    // The system's own reason appears in the message, so this text depends on the platform and on
    // an English locale.
    EXPECT_EQ(VocabularyImportFile::read(folder.filePath("missing.csv")),
        VocabularyImportFile::Result(CSVRejected {
            QStringLiteral("The file could not be read (No such file or directory). Nothing was imported.") }));
}

// A pipe with no writer would block a plain read forever, and a device can
// stream without end; neither is read at all.
TEST(VocabularyImportFile, RefusesWhatIsNotARegularFile)
{
    const VocabularyImportFile::Result refused(CSVRejected { QStringLiteral(
        "This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on "
        "disk.") });
    QTemporaryDir folder;
    const QString fifo = folder.filePath("words.csv");
    // The call needs the path in the file system's encoding, which encodeName supplies. A failure
    // here would make the next check meaningless.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(VocabularyImportFile::read(fifo), refused);
    EXPECT_EQ(VocabularyImportFile::read(QStringLiteral("/dev/zero")), refused);
    EXPECT_EQ(VocabularyImportFile::read(folder.path()), refused);
    // A link to a regular file is read like the file.
    const QString target = folder.filePath("real.csv");
    QFile real(target);
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write("a,b\n");
    real.close();
    // On Unix this creates a symbolic link, so the check for a regular file has to apply to the
    // target.
    ASSERT_TRUE(QFile::link(target, folder.filePath("link.csv")));
    EXPECT_EQ(
        VocabularyImportFile::read(folder.filePath("link.csv")), VocabularyImportFile::Result(QByteArray("a,b\n")));
}
