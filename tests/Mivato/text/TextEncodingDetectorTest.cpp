#include "text/TextEncodingDetector.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace mivato::TextEncodingDetector {
void PrintTo(const Decoded& decoded, std::ostream* out)
{
    *out << "decoded(" << decoded.encoding.toStdString() << ", \"" << decoded.text.toStdString() << "\")";
}
void PrintTo(const Uncertain& uncertain, std::ostream* out)
{
    *out << "uncertain(\"" << uncertain.message.toStdString() << "\")";
}
} // namespace mivato::TextEncodingDetector

using namespace mivato;
using namespace mivato::TextEncodingDetector;

namespace {
const QString notTextMessage = QStringLiteral(
    "The text encoding of the file could not be determined: the file does not read as text in UTF-8 or "
    "Windows-1251. Save the file as UTF-8 and import it again.");
const QString utf8MarkMessage = QStringLiteral("The file starts with a UTF-8 byte order mark, but the bytes after it "
                                               "are not valid UTF-8. Save the file as UTF-8 and import it again.");
const QString utf16MarkMessage = QStringLiteral("The file starts with a UTF-16 byte order mark, but the bytes after "
                                                "it are not valid UTF-16. Save the file as UTF-8 and import it again.");
const QString lossyMessage = QStringLiteral("The text encoding of the file could not be determined: some characters "
                                            "would be replaced or lost. Save the file as UTF-8 and import it again.");

const QString russian = QStringLiteral("слово,замена\r\nпривет,здравствуйте\r\nмосква,Москва\r\nёжик,Ёжик\r\n");
const QString japanese = QStringLiteral("東京,とうきょう\n大阪,おおさか\n日本語,にほんご\n");

// Encodes `text` the way another program would save it, through iconv.
QByteArray encoded(const QString& text, const char* encoding)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
        { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QString::fromLatin1(encoding) });
    EXPECT_TRUE(iconv.waitForStarted()) << "iconv is needed to make the fixtures";
    iconv.write(text.toUtf8());
    iconv.closeWriteChannel();
    iconv.waitForFinished();
    EXPECT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().constData();
    return iconv.readAllStandardOutput();
}

// What a spreadsheet file dropped by mistake holds: compressed data, NULs included.
QByteArray binaryBytes()
{
    QString sheet;
    for (int row = 0; row < 400; ++row)
        sheet += QStringLiteral("<row r=\"%1\"><c t=\"s\"><v>%2</v></c></row>\n").arg(row).arg(row * 7 % 13);
    return qCompress(sheet.toUtf8(), 9);
}

Outcome decoded(const QString& text, const char* encoding)
{
    return Decoded { text, QString::fromLatin1(encoding) };
}

Outcome uncertain(const QString& message)
{
    return Uncertain { message };
}

struct DetectionCase {
    const char* name;
    QByteArray bytes;
    Outcome expected;
};
} // namespace

TEST(TextEncodingDetector, DetectsWhatEditorsAndSpreadsheetsSave)
{
    const QString plain = QStringLiteral("word\treplacement\r\nnaïve,naive\r\n");
    const QByteArray bom("\xEF\xBB\xBF");
    const DetectionCase cases[] = {
        { "empty file", QByteArray(), decoded(QString(), "UTF-8") },
        { "UTF-8 with tabs and CR LF", plain.toUtf8(), decoded(plain, "UTF-8") },
        { "UTF-8 with a byte-order mark", bom + plain.toUtf8(), decoded(plain, "UTF-8") },
        { "only the UTF-8 mark", bom, decoded(QString(), "UTF-8") },
        { "UTF-8 mark before invalid bytes", bom + QByteArray("caf\xC3"), uncertain(utf8MarkMessage) },
        { "UTF-16 with its mark (iconv's native order)", encoded(russian, "UTF-16"), decoded(russian, "UTF-16LE") },
        { "UTF-16 LE with a mark", QByteArray("\xFF\xFE") + encoded(russian, "UTF-16LE"),
            decoded(russian, "UTF-16LE") },
        { "UTF-16 BE with a mark", QByteArray("\xFE\xFF") + encoded(russian, "UTF-16BE"),
            decoded(russian, "UTF-16BE") },
        { "UTF-16 mark before an odd number of bytes", QByteArray("\xFF\xFE") + encoded(russian, "UTF-16LE") + 'x',
            uncertain(utf16MarkMessage) },
        { "UTF-16 mark before a lone surrogate", QByteArray("\xFE\xFF\xD8\x00\x00\x41", 6),
            uncertain(utf16MarkMessage) },
        // Text after a mark is taken as it is, control characters included.
        { "UTF-16 with a control character", QByteArray("\xFF\xFE\x01\x00", 4),
            decoded(QStringLiteral("\x01"), "UTF-16LE") },
        { "Cyrillic in Windows-1251", encoded(russian, "WINDOWS-1251"), decoded(russian, "windows-1251") },
        { "Cyrillic in KOI8-R", encoded(russian, "KOI8-R"), decoded(russian, "KOI8-R") },
        { "Japanese in Shift-JIS", encoded(japanese, "SHIFT_JIS"),
            uncertain(QStringLiteral("The file looks like Shift_JIS text, which is not an encoding expected for a "
                                     "dictionary. Save the file as UTF-8 and import it again.")) },
        // A lead byte with no valid trail: the guessed encoding cannot read every byte.
        { "Shift-JIS with a broken character", encoded(japanese, "SHIFT_JIS") + QByteArray("\x81\x0A"),
            uncertain(lossyMessage) },
        { "binary file", binaryBytes(), uncertain(notTextMessage) },
        // Valid UTF-8 with a control character goes on to detection, which
        // still reads it as UTF-8 and then finds it is not text.
        { "UTF-8 with U+0001", QStringLiteral("привет\x01,мир\n").toUtf8(), uncertain(notTextMessage) },
        { "ASCII with NUL", QByteArray("word\0,replacement\n", 18), uncertain(notTextMessage) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(detect(c.bytes), c.expected) << c.name;
}

// Letters, digits, white space and punctuation are text; at most one
// character in ten may be anything else.
TEST(TextEncodingDetector, SymbolsUpToOneTenthStillReadAsText)
{
    // 18 characters of text and 2 symbols: exactly one tenth.
    const QString exactlyATenth = QStringLiteral("Москва, Ёжик 42 ой©®");
    ASSERT_EQ(exactlyATenth.size(), 20);
    EXPECT_EQ(detect(encoded(exactlyATenth, "WINDOWS-1251")), decoded(exactlyATenth, "windows-1251"));
    // One symbol more is too many.
    EXPECT_EQ(detect(encoded(exactlyATenth + QStringLiteral("±"), "WINDOWS-1251")), uncertain(notTextMessage));
}

TEST(TextEncodingDetector, ConfirmedImportReadsUtf8ElseWindows1251)
{
    // Detected files keep their detected text.
    EXPECT_EQ(decodeConfirmed(encoded(russian, "KOI8-R")), russian);
    EXPECT_EQ(decodeConfirmed(QByteArray()), QString());
    // Doubtful UTF-8 is read as UTF-8.
    const QString withControl = QStringLiteral("привет\x01,мир\n");
    EXPECT_EQ(decodeConfirmed(withControl.toUtf8()), withControl);
    // Anything else as Windows-1251, even when it is not text.
    const QByteArray shiftJis = encoded(japanese, "SHIFT_JIS");
    const auto mojibake = decodeConfirmed(shiftJis);
    ASSERT_TRUE(mojibake);
    EXPECT_EQ(mojibake->size(), shiftJis.size());
    EXPECT_TRUE(mojibake->startsWith(QStringLiteral("\u201C\u040A"))) << qPrintable(*mojibake); // 東 is 93 8C
    const auto binary = decodeConfirmed(binaryBytes());
    ASSERT_TRUE(binary);
    EXPECT_EQ(binary->size(), binaryBytes().size());
    // A broken file behind a UTF-8 mark is never guessed at.
    EXPECT_EQ(decodeConfirmed(QByteArray("\xEF\xBB\xBF"
                                         "caf\xC3")),
        std::nullopt);
}
