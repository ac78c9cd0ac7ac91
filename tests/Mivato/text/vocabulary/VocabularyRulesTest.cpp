/*
 * Checks how vocabulary rules are normalised, merged, compiled into one pattern and applied to
 * dictated text. Compilation turns the entries into a vocabulary object, or into nothing if no
 * word is usable, and applying it rewrites matches and tidies whitespace. Two keys tie the parts
 * together: one identifies stored entries, the other also treats both apostrophes alike for
 * matching. Captured log messages confirm when duplicates, surplus rules or rules that cannot
 * compile are left out.
 */
#include "text/vocabulary/VocabularyRules.h"
#include "support/LogCapture.h"
#include "text/IcuText.h"
#include "text/vocabulary/VocabularyPattern.h"

#include <gmock/gmock.h>
#include <random>
#include <unicode/regex.h>

// Readable failures.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace mivato;
using namespace mivato::VocabularyLogic;
using ::testing::ElementsAre;

namespace {
// Each call gives a new id and the current time, so tests that compare whole entries must keep the
// object and not build it twice.
VocabularyEntry entry(const QString& word, const QString& replacement = {},
    std::optional<VocabularyEntry::Source> source = VocabularyEntry::Source::manual)
{
    return { QUuid::createUuid(), word, replacement, VocabularyEntry::now(), source };
}

// Compiles and applies in one step. If compilation gives nothing, the check fails and an empty
// string is returned, so the empty optional is not dereferenced.
QString applied(const QList<VocabularyEntry>& entries, const QString& text)
{
    const auto compiled = compile(entries);
    EXPECT_TRUE(compiled);
    return compiled ? apply(*compiled, text) : QString();
}

struct Case {
    const char* name;
    QList<std::pair<QString, QString>> rules;
    QString input;
    QString expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Turns each Case into a separate test, named after it by the generator at the end of the table.
class ApplyTable : public ::testing::TestWithParam<Case> { };

TEST_P(ApplyTable, writesTheRulesIntoTheText)
{
    // The order of the pairs is preserved, so a case controls which rule comes first.
    QList<VocabularyEntry> entries;
    for (const auto& [word, replacement] : GetParam().rules)
        entries.append(entry(word, replacement));
    EXPECT_EQ(applied(entries, GetParam().input), GetParam().expected);
}

// Both rules begin with the same word, which lets the cases tell a longest match from a shorter
// fallback.
const QList<std::pair<QString, QString>> newYork = { { "new york", "New York" }, { "new", "knew" } };

// In "new yorker" the longer rule would end before a letter, so "new" matches and becomes "knew".
// Capitals follow the input only if the stored replacement has none: "API" gives "INTERFACE", yet
// "Jason" gives "JSON". A term in small letters keeps the capitals it was dictated with. Letters,
// digits and combining marks block a match at its edge, while an apostrophe does not. Once "new
// york" is consumed, "york city" has nothing left to match. Whitespace is collapsed even where no
// rule applies.
INSTANTIATE_TEST_SUITE_P(Rules, ApplyTable,
    ::testing::Values(
        // The longest word wins where it fits; where it does not, a shorter one.
        Case { "longerFailsAtNextLetter", newYork, "new yorker", "knew yorker" },
        Case { "longerWins", newYork, "new york.", "New York." },
        Case { "overlapTakesFirstPosition", { { "new york", "New York" }, { "york city", "YC" } }, "new york city",
            "New York city" },
        Case { "capitalsWrittenAsStored", { { "jason", "JSON" } }, "Jason said", "JSON said" },
        Case { "allCapitals", { { "api", "interface" } }, "API docs", "INTERFACE docs" },
        Case { "firstCapital", { { "api", "interface" } }, "Api docs", "Interface docs" },
        Case { "lowerCase", { { "api", "interface" } }, "api docs", "interface docs" },
        Case { "termAtSentenceStart", { { "kubernetes", "" } }, "Kubernetes runs", "Kubernetes runs" },
        Case { "termInCapitals", { { "kubernetes", "" } }, "KUBERNETES", "KUBERNETES" },
        Case { "termSpelling", { { "DevOps", "" } }, "we do devops", "we do DevOps" },
        Case { "singleCapitalCountsAsAll", { { "a", "the" } }, "A", "THE" },
        Case { "punctuationInWord", { { "a.m.", "AM" } }, "at 9 a.m. today", "at 9 AM today" },
        Case { "punctuationInWordThenLetter", { { "a.m.", "AM" } }, "a.m.x", "a.m.x" },
        Case { "apostropheBounds", { { "don", "Don" } }, "don't", "Don't" },
        Case { "letterBounds", { { "don", "Don" } }, "donkey", "donkey" },
        Case { "digitBounds", { { "go", "Go" } }, "go2 2go go", "go2 2go Go" },
        Case { "typographicRuleMatchesPlain", { { "it\u2019s", "it is" } }, "it's fine", "it is fine" },
        Case { "plainRuleMatchesTypographic", { { "don't", "do not" } }, "rock\u2019n\u2019roll, don\u2019t",
            "rock\u2019n\u2019roll, do not" },
        Case { "spacesInsideTheInput", { { "ice cream", "gelato" } }, "some ice  \n cream", "some gelato" },
        Case { "onlyWhitespace", { { "a", "b" } }, " \n\t ", "" },
        Case { "noMatchStillNormalised", { { "zzz", "y" } }, "  cafe\u0301 \n bar ", "caf\u00e9 bar" },
        Case { "cyrillic", { { "пайтон", "Python" } }, "я люблю Пайтон.", "я люблю Python." },
        Case { "cyrillicInsideWord", { { "пайтон", "Python" } }, "пайтоны", "пайтоны" },
        Case { "cyrillicCaseAdaptation", { { "москва", "столица" } }, "МОСКВА и Москва", "СТОЛИЦА и Столица" },
        Case { "greek", { { "αθήνα", "Athens" } }, "Στην ΑΘΉΝΑ.", "Στην Athens." },
        Case { "hanFollowedByLetter", { { "東京", "Tokyo" } }, "東京タワー", "東京タワー" },
        Case { "hanAlone", { { "東京", "Tokyo" } }, "東京。", "Tokyo。" },
        Case { "combiningMarkBounds", { { "cafe", "coffee" } }, "cafe\u0331 cafe", "cafe\u0331 coffee" },
        Case { "emoji", { { "👍", "thumbs up" } }, "ok 👍!", "ok thumbs up!" },
        // Engine and key disagree (full case folding): the match stays as it was.
        Case { "foldingWithoutKey", { { "strasse", "street" } }, "straße STRASSE", "straße STREET" },
        // Pattern syntax in a word is text, nothing more.
        Case { "alternationSyntax", { { "(a|b)", "x" } }, "a (a|b) b", "a x b" },
        Case { "wildcardSyntax", { { ".*", "dot" } }, "abc .* abc", "abc dot abc" },
        Case { "quoteSyntax", { { "\\E|x\\Q", "q" } }, "x \\e|x\\q", "x q" },
        Case { "plusSyntax", { { "c++", "C++" }, { "c", "see" } }, "c++ and c", "C++ and see" }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(VocabularyNormalForms, keysFoldCaseSpacingAndApostrophe)
{
    // The separate accent is composed into one letter, and a no-break space counts as ordinary
    // spacing, so the run around it shrinks to one space.
    EXPECT_EQ(normalForm("  Cafe\u0301 \u00a0 Bar\r\n"), "Caf\u00e9 Bar");
    EXPECT_EQ(storageKey("  NEW\tYork "), "new york");
    // The storage key keeps the curly apostrophe and the match key straightens it. Two stored
    // entries can therefore differ by key and still act as one rule in dictation.
    EXPECT_EQ(storageKey("Don\u2019t"), "don\u2019t");
    EXPECT_EQ(matchKey("Don\u2019t"), "don't");
    // A replacement made of whitespace counts as empty, which makes the entry a term.
    EXPECT_TRUE(entry("x", " \n ").isTerm());
    EXPECT_FALSE(entry("x", "y").isTerm());
}

TEST(VocabularyCollapse, lastWordAndReplacementInFirstPlace)
{
    // The capture has to exist before the call whose messages it is meant to collect.
    test::LogCapture log;
    const VocabularyEntry first = entry("Foo", "a", VocabularyEntry::Source::imported);
    const VocabularyEntry other = entry("bar", "c");
    const VocabularyEntry second = entry("foo", "b");
    const CollapsedEntries result = collapseDuplicates({ first, other, second });
    ASSERT_EQ(result.entries.size(), 2);
    EXPECT_EQ(result.collapsedCount, 1);
    // The survivor mixes both duplicates: id, creation time and source come from the first, word
    // and replacement from the last. The first place in the list is kept as well.
    const VocabularyEntry expected { first.id, "foo", "b", first.createdAt, VocabularyEntry::Source::imported };
    EXPECT_EQ(result.entries[0], expected);
    EXPECT_EQ(result.entries[1], other);
    // One message covers the whole call and gives the number of collapsed entries.
    EXPECT_THAT(log.messages("vocabulary"),
        ElementsAre("Схлопнуты повторы по ключу в словаре: 1; осталась последняя запись каждого ключа — "
                    "та, которую применяет диктовка"));

    log.clear();
    // Without duplicates nothing may be logged, or ordinary loads would fill the log.
    EXPECT_EQ(collapseDuplicates({ first, other }).collapsedCount, 0);
    EXPECT_TRUE(log.messages("vocabulary").isEmpty());
}

TEST(VocabularyCompile, nothingToCompileGivesNoVocabulary)
{
    // An empty list and a list of blank words give the same result, so a caller has to handle the
    // missing vocabulary in both cases.
    EXPECT_FALSE(compile({}));
    EXPECT_FALSE(compile({ entry("  \n"), entry("") }));
}

TEST(VocabularyCompile, laterEntryOfAKeyWins)
{
    // The apostrophes differ, but the match key is the same, so the second replacement is used.
    EXPECT_EQ(applied({ entry("it's", "first"), entry("IT\u2019S", "second") }, "it's"), "second");
}

// Words of about forty characters, all different.
QList<VocabularyEntry> manyRules(int count)
{
    static const QStringList syllables = { "ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "ze", "pu" };
    QList<VocabularyEntry> rules;
    // Each round takes the digits of the index to choose syllables, and index 0 begins with
    // "kakatka kakatlo". Syllables alone could repeat, so the number in the ending is what keeps
    // the words distinct.
    for (int i = 0; i < count; ++i) {
        QString word;
        for (int n = i, part = 0; part < 4; ++part, n /= 10)
            word += syllables[n % 10] + syllables[(n / 3) % 10] + "t" + syllables[(n + part) % 10] + " ";
        word += QStringLiteral("rule%1 ends here").arg(i);
        rules.append(entry(word, QStringLiteral("R%1").arg(i)));
    }
    return rules;
}

TEST(VocabularyCompile, softLimitKeepsTheFirstTwoThousand)
{
    QList<VocabularyEntry> rules = manyRules(2001);
    // Picks rules from the start, the middle and both sides of the limit: index 1999 is the last
    // one applied and 2000 the first left out.
    const QString text = rules[0].word + ", " + rules[1000].word + ", " + rules[1999].word + ", " + rules[2000].word;
    {
        // The inner block limits this capture, so the second half starts with a log of its own.
        test::LogCapture log;
        EXPECT_EQ(applied(rules, text), "R0, R1000, R1999, " + rules[2000].word);
        EXPECT_THAT(log.messages("vocabulary"),
            ElementsAre("Словарь превысил мягкий предел: валидных записей 2001, скомпилированы первые 2000, "
                        "остальные не применяются"));
    }
    {
        // Two spellings of one apostrophe are one rule, so 2001 entries stay within the limit.
        rules[1999] = entry("it's", "it is");
        rules[2000] = entry("IT\u2019S", "it is");
        test::LogCapture log;
        // With the last two entries sharing a key there are 2000 distinct rules. The limit is
        // counted after merging, so rule 1998 and the apostrophe rule both still work.
        EXPECT_EQ(applied(rules, rules[0].word + " it's " + rules[1998].word), "R0 it is R1998");
        EXPECT_TRUE(log.messages("vocabulary").isEmpty());
    }
}

TEST(VocabularyCompile, aRuleThatCannotCompileLeavesTheOthersWorking)
{
    // Beyond the engine's pattern size; nothing else about it is wrong.
    const QString huge(16 * 1024 * 1024 + 16, QChar(u'w'));
    test::LogCapture log;
    // The oversized rule stands between two ordinary ones, so both an earlier and a later rule
    // must survive it.
    const auto compiled = compile({ entry("alpha", "A"), entry(huge, "H"), entry("beta", "B") });
    ASSERT_TRUE(compiled);
    EXPECT_EQ(apply(*compiled, "alpha and beta"), "A and B");
    const QList<test::LogLine> lines = log.lines();
    ASSERT_GE(lines.size(), 2);
    // The combined pattern fails first and is logged as critical. The rules are then tried singly,
    // and the second line counts those left out.
    EXPECT_EQ(lines[0].type, QtCriticalMsg);
    EXPECT_EQ(lines[0].message,
        "vocabulary rules do not compile as one pattern (U_REGEX_PATTERN_TOO_BIG); checking "
        "them one by one");
    EXPECT_EQ(lines[1].message, "vocabulary rules left out because their pattern does not compile: 1");
}

// The grouped pattern must find exactly what the flat alternation finds,
// also where case folding maps one character to several.
TEST(VocabularyPattern, groupingMatchesLikeTheFlatAlternation)
{
    // Many pieces are ligatures, sharp s, dotted i or sigma forms, where ignoring case can change
    // the length or join neighbouring letters. The plain short words add shared prefixes for
    // grouping.
    const QStringList pieces = { "ss", "ß", "ẞ", "s", "st", "ﬅ", "strasse", "straße", "ff", "ﬀ", "ﬃ", "ffi", "fi", "İ",
        "i̇", "i", "istanbul", "K", "\u212a", "k", "kb", "Σ", "σ", "ς", "σς", "ab", "abc", "abd", "a", "b", "ǰ", "ǰ",
        "'", ".", "ａ", "Ａb" };
    // The fixed seed keeps the generated sequence repeatable. A remainder is used because the
    // results of the standard distributions vary between libraries.
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    QStringList words;
    while (words.size() < 60) {
        QString word;
        for (int parts = 1 + pick(3); parts > 0; --parts)
            word += pieces[pick(pieces.size())];
        // Repeats are thrown away, so the loop runs until there are 60 different words.
        if (!words.contains(word))
            words.append(word);
    }
    // An alternation takes the first branch that fits, so longer words must come before their own
    // prefixes. Stable sorting keeps words of equal length in the order they were generated.
    std::stable_sort(
        words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });

    auto compiled = [](const QString& pattern) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError {};
        std::unique_ptr<icu::RegexPattern> regex(
            icu::RegexPattern::compile(IcuText::view(pattern), UREGEX_CASE_INSENSITIVE, parseError, status));
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        return regex;
    };
    // The second argument of 0 asks for the flat form used as the reference, and the default gives
    // the grouped form under test.
    const auto flat = compiled(VocabularyPattern::build(words, 0));
    const auto grouped = compiled(VocabularyPattern::build(words));
    // Both patterns are dereferenced below, so the test has to stop here if either failed to
    // compile.
    ASSERT_TRUE(flat && grouped);
    // Collects the start and end of each match from left to right. Comparing positions also
    // catches a pattern that finds the same number of matches but picks a shorter word.
    auto spans = [](const icu::RegexPattern& regex, const QString& text) {
        // The matcher refers to this string and does not copy it, so it must be declared first and
        // live longer.
        const icu::UnicodeString input = IcuText::view(text);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(regex.matcher(input, status));
        QList<std::pair<int, int>> found;
        while (matcher->find(status))
            found.append({ matcher->start(status), matcher->end(status) });
        return found;
    };
    int matches = 0;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Two of the four separators are empty, so pieces often touch and form matches across
        // their borders.
        for (int parts = 1 + pick(6); parts > 0; --parts)
            text += pieces[pick(pieces.size())] + QStringList { "", " ", "-", "" }[pick(4)];
        const auto expected = spans(*flat, text);
        // Stops at the first difference and prints the text that caused it.
        ASSERT_EQ(spans(*grouped, text), expected) << text.toStdString();
        matches += int(expected.size());
    }
    // Guards against an empty success: two patterns that match nothing would agree in every round.
    EXPECT_GT(matches, 1000);
}

TEST(VocabularyMerge, addsUpdatesKeepsAndSkips)
{
    const VocabularyEntry foo = entry("foo", "x", VocabularyEntry::Source::imported);
    const VocabularyEntry bar = entry("bar", "y");
    // The rows are out of order on purpose. "Foo" updates "foo"; " new  word " is added and its
    // repeat on row 5 is unchanged, as is "bar". That gives 1 added, 1 updated and 2 unchanged.
    const MergeOutcome outcome = merge({ { 4, "Foo", "x" }, { 2, "   ", "" }, { 3, " new  word ", "" },
                                           { 5, "new word", "" }, { 1, "", "z" }, { 6, "bar", "y" } },
        { foo, bar }, VocabularyEntry::Source::imported);
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(outcome.updated, 1);
    EXPECT_EQ(outcome.unchanged, 2);
    const QString reason = "The word column has no usable text.";
    // Skipped rows come out sorted by line, although row 2 was given before row 1.
    EXPECT_THAT(outcome.skipped, ElementsAre(SkippedRow { 1, reason }, SkippedRow { 2, reason }));
    ASSERT_EQ(outcome.entries.size(), 3);
    // A change of letter case alone is an update; the rule keeps who it is.
    EXPECT_EQ(outcome.entries[0], (VocabularyEntry { foo.id, "Foo", "x", foo.createdAt, foo.source }));
    // Existing entries keep their places, and the new one follows at the end.
    EXPECT_EQ(outcome.entries[1], bar);
    // The new word is stored in its normal form, with the outer spaces gone and the inner ones
    // reduced to one.
    EXPECT_EQ(outcome.entries[2].word, "new word");
    EXPECT_EQ(outcome.entries[2].replacement, "");
    EXPECT_EQ(outcome.entries[2].source, VocabularyEntry::Source::imported);
    EXPECT_FALSE(outcome.entries[2].id.isNull());
}

TEST(VocabularyPreview, showsTheCorrection)
{
    // A term has no replacement, so the preview sets its small-letter form against the stored
    // spelling.
    EXPECT_EQ(preview("DevOps", ""), (Preview { "devops", "DevOps" }));
    EXPECT_EQ(preview(" jason ", "JSON"), (Preview { "jason", "JSON" }));
    // A word without usable text has nothing to show, which is reported as no value and not as an
    // empty preview.
    EXPECT_EQ(preview("   ", "x"), std::nullopt);
}
} // namespace
