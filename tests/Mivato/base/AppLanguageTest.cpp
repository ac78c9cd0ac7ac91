/*
 * Checks the language table from both directions, from a language to its code and native name and
 * from a code back to its language, together with the number format that belongs to a language.
 */
#include "base/AppLanguage.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(AppLanguage, ListsTheTenLanguagesInOrderWithTheirCodesAndNames)
{
    const struct {
        AppLanguage language;
        const char* code;
        const char* nativeName;
    } expected[] = {
        { AppLanguage::german, "de", "Deutsch" },
        { AppLanguage::english, "en", "English" },
        { AppLanguage::spanish, "es", "Español" },
        { AppLanguage::french, "fr", "Français" },
        { AppLanguage::italian, "it", "Italiano" },
        { AppLanguage::portuguese, "pt", "Português" },
        { AppLanguage::russian, "ru", "Русский" },
        { AppLanguage::chineseSimplified, "zh-Hans", "简体中文" },
        { AppLanguage::japanese, "ja", "日本語" },
        { AppLanguage::korean, "ko", "한국어" },
    };
    // The loop indexes allAppLanguages() by position, so a wrong size has to end the test here
    // before a shorter list is read past its end.
    ASSERT_EQ(allAppLanguages().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(allAppLanguages()[i], expected[i].language);
        EXPECT_EQ(languageCode(expected[i].language), QString::fromUtf8(expected[i].code));
        EXPECT_EQ(nativeName(expected[i].language), QString::fromUtf8(expected[i].nativeName));
        EXPECT_EQ(appLanguageFromCode(QString::fromUtf8(expected[i].code)), expected[i].language);
    }
}

TEST(AppLanguage, AcceptsOnlyExactCodes)
{
    // Near misses of listed codes: wrong case, a subtag cut off or added, a space at either end,
    // nothing at all. The lookup must neither trim, fold case nor fall back from "en-US" to "en".
    for (const char* code : { "zh-hans", "zh", "DE", " de", "de ", "en-US", "" })
        EXPECT_FALSE(appLanguageFromCode(QString::fromUtf8(code))) << code;
}

TEST(AppLanguage, FormatsNumbersInTheLanguagesLocale)
{
    EXPECT_EQ(appLanguageLocale(AppLanguage::german).toString(1234567), "1.234.567");
    EXPECT_EQ(appLanguageLocale(AppLanguage::english).toString(1234567), "1,234,567");
}
