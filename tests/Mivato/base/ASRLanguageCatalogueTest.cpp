/*
 * Checks the static language tables and the lookups built on them: a Whisper table, a shorter
 * Parakeet code list that must resolve through it, and names produced for a given interface
 * language or in the language itself. The tests pin sizes, end entries and order, so adding,
 * removing or moving a language means updating the numbers here. Unknown codes are expected to
 * give an empty result or the caller's fallback name. The tests share no fixture, but the last one
 * changes ICU's process-wide default locale and puts it back.
 */
#include "base/ASRLanguageCatalogue.h"

#include <QSet>
#include <gtest/gtest.h>
#include <unicode/locid.h>

using namespace mivato;

TEST(ASRLanguageCatalogue, HoldsTheNinetyNineWhisperLanguagesInOrder)
{
    const auto& table = ASRLanguageCatalogue::whisperTable();
    // Fatal on a mismatch, so first() and last() below are never called on an empty list.
    ASSERT_EQ(table.size(), 99);
    EXPECT_EQ(table.first(), (ASRLanguageCatalogue::Entry { { "af" }, "Afrikaans" }));
    EXPECT_EQ(table.last(), (ASRLanguageCatalogue::Entry { { "yo" }, "Yoruba" }));
    QSet<QString> codes;
    for (const auto& entry : table) {
        EXPECT_EQ(entry.language.code, entry.language.code.toLower());
        codes.insert(entry.language.code);
    }
    // A set drops repeats, so 99 codes from 99 rows means no code occurs twice.
    EXPECT_EQ(codes.size(), 99);
    EXPECT_EQ(ASRLanguageCatalogue::whisperCodes().size(), 99);
    EXPECT_EQ(ASRLanguageCatalogue::whisperCodes().indexOf("jw"), 41);
    EXPECT_TRUE(codes.contains("no") && codes.contains("nn"));
    EXPECT_EQ(ASRLanguageCatalogue::defaultTranslationTarget(), "en");
}

TEST(ASRLanguageCatalogue, ParakeetLanguagesAreTwentyFiveWhisperCodes)
{
    const QStringList& parakeet = ASRLanguageCatalogue::parakeetCodes();
    ASSERT_EQ(parakeet.size(), 25);
    EXPECT_EQ(parakeet.first(), "bg");
    EXPECT_EQ(parakeet.last(), "uk");
    for (const QString& code : parakeet)
        EXPECT_TRUE(ASRLanguageCatalogue::entry(code)) << code.toStdString();
}

TEST(ASRLanguageCatalogue, LooksUpExactCodesOnly)
{
    const auto hawaiian = ASRLanguageCatalogue::entry("haw");
    ASSERT_TRUE(hawaiian);
    EXPECT_EQ(hawaiian->englishName, "Hawaiian");
    EXPECT_FALSE(ASRLanguageCatalogue::entry("HAW"));
    EXPECT_FALSE(ASRLanguageCatalogue::entry("xx"));
    EXPECT_FALSE(ASRLanguageCatalogue::entry(""));
}

TEST(ASRLanguageCatalogue, ListsEntriesInTableOrderWithoutDuplicates)
{
    // The request order is ignored: ru, en, ru, xx gives English then Russian, with the second ru
    // merged and xx dropped.
    const auto found = ASRLanguageCatalogue::entries({ { "ru" }, { "en" }, { "ru" }, { "xx" } });
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].englishName, "English");
    EXPECT_EQ(found[1].englishName, "Russian");
    EXPECT_TRUE(ASRLanguageCatalogue::entries({}).isEmpty());
}

TEST(ASRLanguageCatalogue, NamesLanguagesInTheInterfaceLanguage)
{
    EXPECT_EQ(ASRLanguageCatalogue::displayName("fr", "French", AppLanguage::german), "Französisch");
    EXPECT_EQ(ASRLanguageCatalogue::displayName("fr", "French", AppLanguage::japanese), "フランス語");
    EXPECT_EQ(ASRLanguageCatalogue::displayName("xx", "Unknown", AppLanguage::german), "Unknown");
    // The test host shows English.
    EXPECT_EQ(ASRLanguageCatalogue::displayName("de", "German"), "German");
}

TEST(ASRLanguageCatalogue, NamesLanguagesInTheirOwnLanguageOrNotAtAll)
{
    EXPECT_EQ(ASRLanguageCatalogue::nativeName("ja"), QStringLiteral("日本語"));
    EXPECT_EQ(ASRLanguageCatalogue::nativeName("de"), QStringLiteral("Deutsch"));
    EXPECT_FALSE(ASRLanguageCatalogue::nativeName("xx"));
    EXPECT_FALSE(ASRLanguageCatalogue::nativeName(""));

    // A language without locale data of its own must not be named in the
    // user's language instead.
    const icu::Locale previous = icu::Locale::getDefault();
    // ICU calls do nothing when handed a failed status, so it has to start as success.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getGerman(), status);
    EXPECT_FALSE(ASRLanguageCatalogue::nativeName("ba"));
    // The check above is non-fatal, so a failed expectation still reaches this restore and later
    // tests keep their locale.
    icu::Locale::setDefault(previous, status);
}
