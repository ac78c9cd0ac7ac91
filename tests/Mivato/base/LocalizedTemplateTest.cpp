/*
 * Checks how a translated sentence is filled with values. The key sets which placeholders a
 * translation must have; one that departs from them is dropped for the key and logged. Inserted
 * values are never searched for placeholders.
 */
#include "base/LocalizedTemplate.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Fixed locales keep digit grouping independent of the machine: 1500 reads "1.500" in German.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

QString fill(
    const char* key, const char* translation, std::vector<LocalizedArgument> values, const QLocale& locale = english)
{
    return LocalizedTemplate::fill(QString::fromUtf8(key), QString::fromUtf8(translation), values, locale);
}
} // namespace

TEST(LocalizedTemplate, FillsTranslationsThatKeepTheKeysPlaceholders)
{
    const QString name = QStringLiteral("a.wav");
    EXPECT_EQ(fill("%@ has %lld words", "%@ hat %lld Wörter", { name, 1500LL }, german), "a.wav hat 1.500 Wörter");
    // Word order may change through positional placeholders.
    EXPECT_EQ(fill("%@ has %lld words", "%2$lld Wörter in %1$@", { name, 3LL }, german), "3 Wörter in a.wav");
    EXPECT_EQ(fill("%lld%% done", "%lld %% fertig", { 40LL }, german), "40 % fertig");
}

TEST(LocalizedTemplate, DistrustsTranslationsWithOtherPlaceholders)
{
    test::LogCapture log;
    const QString name = QStringLiteral("a.wav");
    // Types swapped without positions, a value missing, one too many, and one value used as two
    // types.
    const struct {
        const char* translation;
    } broken[] = { { "%lld hat %@ Wörter" }, { "%@ hat Wörter" }, { "%@ hat %lld %lld Wörter" }, { "%1$@ %1$lld" } };
    for (const auto& c : broken) {
        EXPECT_EQ(fill("%@ has %lld words", c.translation, { name, 2LL }), "a.wav has 2 words") << c.translation;
    }
    // One message for each refused translation.
    EXPECT_EQ(log.messages("storage").size(), qsizetype(std::size(broken)));
}

TEST(LocalizedTemplate, NeverReadsValuesOrStrayPercentSignsAsPlaceholders)
{
    EXPECT_EQ(fill("Failed: %@", "Failed: %@", { QStringLiteral("%lld %@ %s %n %1$@") }), "Failed: %lld %@ %s %n %1$@");
    EXPECT_EQ(fill("50% of %@ · %d %s %", "50% of %@ · %d %s %", { QStringLiteral("x") }), "50% of x · %d %s %");
    // Position 0 and a position far beyond the values name nothing, so both remain plain text.
    EXPECT_EQ(fill("%0$@ %99999$@", "%0$@ %99999$@", {}), "%0$@ %99999$@");
}
