// Sizes as the screens write them, in the interface language's number style.
#include "base/ByteCount.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(ByteCount, TheModelScreensUseMegabytesAndGigabytesOnly)
{
    // Units are decimal: 506'462'208 bytes divided by 1'000'000 is 506.46, which one fraction
    // digit turns into 506.5. 999'990'000 bytes are 999.99 MB and would round up to 1000, so the
    // text moves on to the next unit. Zero is written as a word in the interface language.
    const struct {
        std::int64_t bytes;
        AppLanguage language;
        const char* text;
    } cases[] = {
        { 1'500'000'000, AppLanguage::english, "1.5 GB" },
        { 1'500'000'000, AppLanguage::german, "1,5 GB" },
        { 200'000'000, AppLanguage::english, "200 MB" },
        { 200'000'000, AppLanguage::german, "200 MB" },
        { 0, AppLanguage::english, "Zero MB" },
        { 0, AppLanguage::german, "Null MB" },
        { 1'234'567'890, AppLanguage::english, "1.23 GB" }, // two fraction digits in gigabytes
        { 506'462'208, AppLanguage::english, "506.5 MB" }, // one in megabytes
        { 93'939, AppLanguage::english, "0.1 MB" }, // never kilobytes
        { 999'990'000, AppLanguage::english, "1 GB" }, // what would read 1000 MB
        { 2'000'000'000, AppLanguage::french, "2 Go" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            formattedByteCount(c.bytes, c.language, ByteCountUnits::megabytesAndGigabytes), QString::fromUtf8(c.text))
            << c.bytes << " " << languageCode(c.language).toStdString();
}

TEST(ByteCount, OtherTextsChooseTheFittingUnit)
{
    // Without the units argument smaller units are open too, so zero is counted in KB here and not
    // in MB as above.
    EXPECT_EQ(formattedByteCount(0, AppLanguage::english), QStringLiteral("Zero KB"));
    EXPECT_EQ(formattedByteCount(1'200'000'000, AppLanguage::english), QStringLiteral("1.2 GB"));
}
