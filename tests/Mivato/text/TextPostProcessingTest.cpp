/*
 * Checks how text is cleaned up, from a single white-space step to a chain that also applies
 * vocabulary rules. The composite feeds the result of one step to the next, so the order of its
 * list matters. The vocabulary step works from a compiled rule set that can be replaced or cleared
 * between calls, which is also what a reload from the store does.
 */
#include "support/TempHome.h"
#include "text/CompositeTextPostProcessor.h"
#include "text/TextPostProcessor.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyReload.h"
#include "text/vocabulary/VocabularyStore.h"

#include <gmock/gmock.h>

// Stands in the global namespace, where QString lives, so that argument-dependent lookup finds it
// and a failed comparison prints readable text.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace mivato;

namespace {
VocabularyEntry entry(const QString& word, const QString& replacement)
{
    return { QUuid::createUuid(), word, replacement, VocabularyEntry::now(), std::nullopt };
}

TEST(TextPostProcessor, collapsesEveryKindOfWhitespace)
{
    const std::pair<QString, QString> cases[] = {
        { "  hello \n\t world  ", "hello world" },
        { "", "" },
        { "  \n \r\n ", "" },
        { "a\u00a0b", "a b" },
        { "a\u200bb\ufeffc", "a\u200bb\ufeffc" },
        { "a\r\nb", "a b" },
        { "a\u3000\u2028\u0085b", "a b" },
        // A space carrying a combining mark is whitespace as a whole.
        { "a \u0301b", "a b" },
        // No normalisation and no case change.
        { " Cafe\u0301 ", "Cafe\u0301" },
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(TextPostProcessor().process(input), expected);
}

TEST(VocabularyPostProcessor, passesTextUnchangedWithoutRules)
{
    VocabularyPostProcessor step;
    const QString text = "  Cafe\u0301  new ";
    EXPECT_EQ(step.process(text), text);

    step.setVocabulary(VocabularyLogic::compile({ entry("zzz", "y") }));
    // One rule switches the step on even if it matches nothing: outer spaces go, the double space
    // becomes one, and e plus U+0301 becomes U+00E9.
    EXPECT_EQ(step.process(text), "Caf\u00e9 new");
    step.setVocabulary(nullptr);
    EXPECT_EQ(step.process(text), text);
}

TEST(CompositeTextPostProcessor, runsTheStepsInOrder)
{
    EXPECT_EQ(CompositeTextPostProcessor({}).process("  as is "), "  as is ");

    auto vocabulary = std::make_shared<VocabularyPostProcessor>();
    vocabulary->setVocabulary(VocabularyLogic::compile({ entry("ice cream", "gelato") }));
    const CompositeTextPostProcessor chain({ std::make_shared<TextPostProcessor>(), vocabulary });
    // White space goes first, giving "Ice cream please"; the rule matches despite the capital, and
    // the result keeps one although the replacement has none.
    EXPECT_EQ(chain.process(" Ice \n\n cream  please "), "Gelato please");
}

TEST(VocabularyReload, compilesWhatTheStoreHolds)
{
    test::TempHome home;
    VocabularyStore store(home.path() + "/vocabulary.json", [](const QString&) {});
    VocabularyPostProcessor step;

    reloadVocabulary(nullptr, step);
    EXPECT_FALSE(step.vocabulary());

    // The words differ only in case, so both match "foo" and the later entry wins.
    store.save({ entry("Foo", "first"), entry("foo", "second") });
    reloadVocabulary(&store, step);
    EXPECT_EQ(step.process("a foo"), "a second");

    // A store that cannot be read leaves dictation without rules.
    test::writeFile(store.fileURL(), "{}");
    reloadVocabulary(&store, step);
    EXPECT_FALSE(step.vocabulary());
    EXPECT_EQ(step.process("a foo"), "a foo");
}
} // namespace
