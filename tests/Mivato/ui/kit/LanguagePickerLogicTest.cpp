/*
 * Checks the list logic behind the language picker without any widget: options() turns the offered
 * codes, a search text and the Auto flag into ordered rows, and currentTitle names a single
 * choice. Both depend on the interface language, so each test holds a LanguageGuard and calls
 * useInterfaceLanguage before it asks. Small helpers reduce the rows to ids or titles for
 * comparison.
 */
#include "ui/kit/LanguagePickerLogic.h"

#include "base/Localized.h"
#include "base/TestHost.h"
#include "support/LanguageGuard.h"

#include <gtest/gtest.h>

using namespace mivato;
using LanguagePickerLogic::Option;

namespace {
std::vector<ASRLanguage> languages(std::initializer_list<const char*> codes)
{
    std::vector<ASRLanguage> result;
    for (const char* code : codes)
        result.push_back({ QString::fromLatin1(code) });
    return result;
}

// Plain strings, so a failure prints the codes.
std::vector<std::string> ids(const std::vector<Option>& options)
{
    std::vector<std::string> result;
    for (const Option& option : options)
        result.push_back(option.id().toStdString());
    return result;
}

QStringList titles(const std::vector<Option>& options)
{
    QStringList result;
    for (const Option& option : options)
        result.push_back(option.title);
    return result;
}

// Runs the rest of the test in `code`'s interface language.
void useInterfaceLanguage(const QString& code)
{
    setTestHost(false);
    // The code is captured by value because the source is kept and called after this function has
    // returned.
    Localized::setInterfaceLanguageSource([code] { return std::optional<QString>(code); });
}
} // namespace

TEST(LanguagePickerLogicTest, OptionsAreSortedInTheInterfaceLanguageAndNarrowedBySearch)
{
    struct Case {
        const char* why;
        QString interface;
        std::vector<ASRLanguage> offered;
        QString query;
        bool includesAuto;
        std::vector<std::string> expected;
    };
    // In the "ma" row, Macedonian, Malay and Maltese begin with the text and come first by name;
    // German and Romanian only contain it and follow. In the "o" row Tibetan drops out, since only
    // its code "bo" has an o, while Polish stays. In the last row Färöisch sorts as if spelt with
    // a plain a, before Finnisch; by raw character values it would come last.
    const Case cases[] = {
        { "English names, German under G", "en", languages({ "es", "de", "en", "fr" }), "", true,
            { "auto", "en", "fr", "de", "es" } },
        { "German names, Deutsch under D", "de", languages({ "es", "de", "en", "fr" }), "", true,
            { "auto", "de", "en", "fr", "es" } },
        { "unknown and repeated codes are dropped", "en", languages({ "xx", "de", "de" }), "", false, { "de" } },
        { "trimmed and lower-cased", "en", languages({ "fr", "de", "es" }), " GER ", false, { "de" } },
        { "prefix group first, then substring group, each by name", "en",
            languages({ "ro", "mt", "de", "ms", "mk", "fr" }), "ma", false, { "mk", "ms", "mt", "de", "ro" } },
        { "the code alone puts a language in the prefix group", "en", languages({ "sq", "de" }), "sq", false,
            { "sq" } },
        { "German by its code, Dutch by Nederlands", "en", languages({ "nl", "da", "de" }), "de", false,
            { "de", "nl" } },
        { "a code never counts as a substring", "en", languages({ "bo", "pl" }), "o", false, { "pl" } },
        { "only Auto matches", "en", languages({ "de", "fr" }), "aut", true, { "auto" } },
        { "only Auto matches, Auto not offered", "en", languages({ "de", "fr" }), "aut", false, {} },
        { "Auto in its group, before the languages", "en", languages({ "fr", "pt" }), "u", true, { "auto", "pt" } },
        { "accents count in the search", "en", languages({ "es", "fr" }), "espanol", false, {} },
        { "an accented search finds the native name", "en", languages({ "es", "fr" }), "españ", false, { "es" } },
        { "accents do not count in the sort", "de", languages({ "fr", "fi", "fo" }), "", false, { "fo", "fi", "fr" } },
    };
    for (const Case& c : cases) {
        // Made anew for each row, so one row's language is not set up on top of another's.
        test::LanguageGuard guard;
        useInterfaceLanguage(c.interface);
        EXPECT_EQ(ids(LanguagePickerLogic::options(c.offered, c.query, c.includesAuto)), c.expected) << c.why;
    }
}

TEST(LanguagePickerLogicTest, RowsCarryTheNamesOfTheInterfaceLanguage)
{
    test::LanguageGuard guard;
    useInterfaceLanguage("de");
    const auto options = LanguagePickerLogic::options(languages({ "fo", "de" }), "", true);
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(options.size(), 3u);
    // The Auto row has no language and no code, only a title; its id still reads "auto".
    EXPECT_EQ(options[0], (Option { std::nullopt, QStringLiteral("Automatisch"), std::nullopt }));
    EXPECT_EQ(options[1], (Option { ASRLanguage { "de" }, QStringLiteral("Deutsch"), QStringLiteral("de") }));
    EXPECT_EQ(options[2].title, QStringLiteral("Färöisch"));
}

TEST(LanguagePickerLogicTest, AutoFollowsAChangeOfTheInterfaceLanguage)
{
    test::LanguageGuard guard;
    useInterfaceLanguage("en");
    EXPECT_EQ(LanguagePickerLogic::options(languages({ "de" }), "", true).front().title, "Auto");
    // Switches the language in the middle of the test, so a title kept from the first call would
    // show up below.
    useInterfaceLanguage("de");
    EXPECT_EQ(titles(LanguagePickerLogic::options(languages({ "de" }), "", true)),
        (QStringList { "Automatisch", "Deutsch" }));
    // The search follows the language too: "autom" is found in "Automatisch" but not in "Auto".
    EXPECT_EQ(
        ids(LanguagePickerLogic::options(languages({ "de" }), "autom", true)), std::vector<std::string> { "auto" });
    EXPECT_EQ(LanguagePickerLogic::currentTitle(std::nullopt), "Automatisch");
}

TEST(LanguagePickerLogicTest, CurrentTitle)
{
    test::LanguageGuard guard;
    useInterfaceLanguage("en");
    EXPECT_EQ(LanguagePickerLogic::currentTitle(std::nullopt), "Auto");
    EXPECT_EQ(LanguagePickerLogic::currentTitle(ASRLanguage { "de" }), "German");
    // A code without a known name is shown in capitals here, whereas options() drops such a code
    // from the list. A current choice thus still has a title.
    EXPECT_EQ(LanguagePickerLogic::currentTitle(ASRLanguage { "xq" }), "XQ");
    useInterfaceLanguage("de");
    EXPECT_EQ(LanguagePickerLogic::currentTitle(ASRLanguage { "de" }), "Deutsch");
}
