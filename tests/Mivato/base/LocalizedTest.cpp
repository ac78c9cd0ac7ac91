/*
 * Checks the lookup of interface texts, the filling of their values and the choice of the
 * interface language. The English text is the key, and it is shown when a table has no entry for
 * it. One test reads the translation tables from the source folder, works out each filled sentence
 * by itself and compares it with what Localized::string() gives. The test-host flag and the
 * language source are shared by the whole process, so the fixture puts both back after its tests.
 */
#include "base/Localized.h"
#include "base/TestHost.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Runs a test as the application would run outside the test host, with the
// stored interface language given by `stored`.
class LocalizedOutsideTestHost : public ::testing::Test {
protected:
    // Google Test calls this even after a failed assertion. Without it, later tests that pass no
    // language would still see the stored one.
    void TearDown() override
    {
        Localized::setInterfaceLanguageSource({});
        setTestHost(true);
    }
    // An empty optional stands for no stored language. The lambda keeps its own copy, because the
    // source is asked again after this method has returned.
    void useStoredLanguage(std::optional<QString> stored)
    {
        setTestHost(false);
        Localized::setInterfaceLanguageSource([stored] { return stored; });
    }
};

struct TableMessage {
    QString source;
    QString translation;
};

// Returns the pairs in file order. A pair is appended when its translation is read, so the source
// has to come before it. readElementText() reports a nested element as an error, so a translation
// split into plural forms would fail the check at the end.
QList<TableMessage> readTable(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<TableMessage> messages;
    TableMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            current.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    // atEnd() is also true after an error, so the loop ends quietly on a damaged file; without
    // this check a cut table would pass as a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return messages;
}
} // namespace

TEST(Localized, LooksUpGermanTextsAndFallsBackToEnglish)
{
    EXPECT_EQ(Localized::string("Transcription complete", AppLanguage::german), "Transkription abgeschlossen");
    EXPECT_EQ(Localized::string("A text no table has", AppLanguage::german), "A text no table has");
    EXPECT_EQ(Localized::string("Transcription complete", AppLanguage::english), "Transcription complete");
}

TEST(Localized, WritesCountsIntoTheTranslatedSentenceWithTheLanguagesLocale)
{
    // Numbers follow the grouping of the language, so 1234 becomes "1.234" in German and "1,234"
    // in English. The Russian sentence moves the number to its end.
    const struct {
        AppLanguage language;
        long long count;
        const char* expected;
    } cases[] = {
        { AppLanguage::english, 0, "0 files are ready." },
        { AppLanguage::english, 2, "2 files are ready." },
        { AppLanguage::german, 3, "3 Dateien sind fertig." },
        { AppLanguage::german, 1234, "1.234 Dateien sind fertig." },
        { AppLanguage::english, 1234, "1,234 files are ready." },
        { AppLanguage::russian, 5, "Готово файлов: 5." },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Localized::string("%lld files are ready.", { c.count }, c.language), QString::fromUtf8(c.expected))
            << c.count;
    }
}

TEST(Localized, SubstitutesValuesInOnePassWithoutFormattingThem)
{
    // Inserted text is never read as a template, and a stray percent sign is text.
    EXPECT_EQ(Localized::string(
                  "File transcription failed: %@", { QStringLiteral("bad %lld %@ %n %s") }, AppLanguage::english),
        "File transcription failed: bad %lld %@ %n %s");
    // The percent sign right after the first placeholder belongs to the sentence and stays, while
    // "%%" below shrinks to a single one.
    EXPECT_EQ(Localized::string(
                  "WER %@% · %@", { QStringLiteral("2.5"), QStringLiteral("LibriSpeech") }, AppLanguage::english),
        "WER 2.5% · LibriSpeech");
    EXPECT_EQ(Localized::string("100%% of %lld", { 7LL }, AppLanguage::english), "100% of 7");
    // A translation may reorder values through positional placeholders.
    EXPECT_EQ(
        Localized::string("%2$@ after %1$@ (%1$@)", { QStringLiteral("a"), QStringLiteral("b") }, AppLanguage::english),
        "b after a (a)");
}

TEST(Localized, LeavesPlaceholdersWhoseValuesDoNotFitAndReportsThem)
{
    // Three kinds of misfit follow: text where a number belongs, no value for a placeholder, and a
    // value without a placeholder. The template is shown unfilled in each case, and each adds one
    // critical message.
    test::LogCapture log;
    EXPECT_EQ(Localized::string("%lld files are ready.", { QStringLiteral("three") }, AppLanguage::english),
        "%lld files are ready.");
    EXPECT_EQ(
        Localized::string("File transcription failed: %@", {}, AppLanguage::english), "File transcription failed: %@");
    EXPECT_EQ(Localized::string("Transcription complete", { 3LL }, AppLanguage::english), "Transcription complete");
    int reports = 0;
    for (const test::LogLine& line : log.lines())
        reports += line.type == QtCriticalMsg && line.message.contains("do not fit");
    EXPECT_EQ(reports, 3);
}

TEST(Localized, EveryTableIsBuiltInAndKeepsItsKeysPlaceholders)
{
    // The expected texts come from the files in the source folder and the shown ones from the
    // tables built into the program, so a table that was not built in shows up as a mismatch.
    const QDir folder(QStringLiteral(MIVATO_SOURCE_DIR "/resources/translations"));
    const QStringList files = folder.entryList({ QStringLiteral("mivato_*.ts") });
    ASSERT_EQ(files.size(), 9);
    for (const QString& name : files) {
        // "mivato_de.ts" without its first seven characters is "de.ts", and without the last three
        // "de". The result must be an exact language code.
        const QString code = name.mid(7).chopped(3);
        const auto language = appLanguageFromCode(code);
        ASSERT_TRUE(language) << name.toStdString();
        for (const TableMessage& message : readTable(folder.filePath(name))) {
            // Every key is filled the way callers do: its placeholders in
            // order, each value telling which one it came from, so a
            // translation that swaps values without saying so is caught.
            const QByteArray key = message.source.toUtf8();
            // The first group is the optional position, the second the kind of value. One digit is
            // enough for a position, since no key may have more than three values.
            static const QRegularExpression placeholder(QStringLiteral("%(?:(\\d)\\$)?(@|lld)"));
            std::vector<LocalizedArgument> values;
            QStringList written;
            for (auto match = placeholder.globalMatch(message.source); match.hasNext();) {
                // The values are 7, 14 and 21, so swapped numbers are noticed. They stay below
                // 1000, where no locale puts in a separator, which is why QString::number() can
                // predict them.
                const long long number = 7 * (long long)(values.size() + 1);
                // The loop header does not advance the iterator; this single next() does, so it
                // must run exactly once in each round.
                if (match.next().captured(2) == QStringLiteral("@"))
                    values.emplace_back(QStringLiteral("⟨%1⟩").arg(values.size() + 1));
                else
                    values.emplace_back(number);
                written << (std::holds_alternative<QString>(values.back()) ? std::get<QString>(values.back())
                                                                           : QString::number(number));
            }
            QString expected;
            // Marks the end of the part of the translation that has already been copied; the text
            // between two placeholders is taken over from there.
            qsizetype copied = 0;
            int sequential = 0;
            for (auto match = placeholder.globalMatch(message.translation); match.hasNext();) {
                const auto found = match.next();
                // A placeholder without a position takes the next value in turn, while "%2$@"
                // gives index 1. An index without a value leaves the placeholder itself in the
                // expected text.
                const int index = found.captured(1).isEmpty() ? sequential++ : found.captured(1).toInt() - 1;
                expected += message.translation.mid(copied, found.capturedStart() - copied)
                    + written.value(index, found.captured());
                copied = found.capturedEnd();
            }
            expected += message.translation.mid(copied);
            // "%%" is a literal percent sign.
            expected.replace(QStringLiteral("%%"), QStringLiteral("%"));
            // Values are passed as a braced list whose length is fixed in the source, so each
            // count has its own call below. A fourth value would be left out there without notice.
            ASSERT_LE(values.size(), 3U) << key.constData();
            const QString shown = values.empty() ? Localized::string(key.constData(), *language)
                : values.size() == 1             ? Localized::string(key.constData(), { values[0] }, *language)
                : values.size() == 2
                ? Localized::string(key.constData(), { values[0], values[1] }, *language)
                : Localized::string(key.constData(), { values[0], values[1], values[2] }, *language);
            EXPECT_EQ(shown, expected) << name.toStdString() << ": " << key.constData();
        }
    }
}

TEST_F(LocalizedOutsideTestHost, FollowsTheStoredLanguageOnlyWhenItIsExactlyOneOfTheTen)
{
    useStoredLanguage(QStringLiteral("de"));
    EXPECT_EQ(Localized::currentLanguage(), AppLanguage::german);
    EXPECT_EQ(Localized::string("Transcription complete"), "Transkription abgeschlossen");
    EXPECT_EQ(Localized::string("%lld files are ready.", { 2LL }), "2 Dateien sind fertig.");

    useStoredLanguage(QStringLiteral("zh-Hans"));
    EXPECT_EQ(Localized::currentLanguage(), AppLanguage::chineseSimplified);

    // The fallback depends on the machine the test runs on, so it is computed and not written
    // down.
    const AppLanguage system = Localized::negotiatedLanguage(Localized::systemPreferredLanguages());
    for (const char* notACode : { "zh-hans", "DE", " de", "" }) {
        useStoredLanguage(QString::fromUtf8(notACode));
        EXPECT_EQ(Localized::currentLanguage(), system) << notACode;
    }
    useStoredLanguage(std::nullopt);
    EXPECT_EQ(Localized::currentLanguage(), system);
}

TEST_F(LocalizedOutsideTestHost, TestHostAlwaysShowsEnglish)
{
    // This call also clears the test-host flag, so setTestHost(true) has to come after it.
    useStoredLanguage(QStringLiteral("de"));
    setTestHost(true);
    EXPECT_EQ(Localized::currentLanguage(), AppLanguage::english);
    EXPECT_EQ(Localized::string("Transcription complete"), "Transcription complete");
}

TEST(Localized, NegotiatesTheBestOfTheTenLanguages)
{
    // Region and encoding are ignored, so "de_DE.UTF-8" gives German. The first preference that
    // matches wins: "fr-CA" beats "de". "zh-TW" and "zh-Hant" do not match Simplified Chinese, so
    // the search goes on to "ja-JP" or ends in English. "RU" is accepted, unlike an upper-case
    // stored code.
    const struct {
        QStringList preferred;
        AppLanguage expected;
    } cases[] = {
        { { "pt-BR" }, AppLanguage::portuguese },
        { { "de_DE.UTF-8" }, AppLanguage::german },
        { { "fr-CA", "de" }, AppLanguage::french },
        { { "zh-Hans" }, AppLanguage::chineseSimplified },
        { { "zh-Hans-CN" }, AppLanguage::chineseSimplified },
        { { "zh_CN" }, AppLanguage::chineseSimplified },
        { { "zh-TW", "ja-JP" }, AppLanguage::japanese },
        { { "zh-Hant" }, AppLanguage::english },
        { { "nl", "sv" }, AppLanguage::english },
        { { "nl", "ko-KR" }, AppLanguage::korean },
        { { "C" }, AppLanguage::english },
        { {}, AppLanguage::english },
        { { "RU" }, AppLanguage::russian },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Localized::negotiatedLanguage(c.preferred), c.expected) << c.preferred.join(',').toStdString();
    }
}
