// The model picker's options and the chosen model's title.
#include "ui/settings/TranslationViewLogic.h"
#include "text/translation/TranslationLogic.h"

#include <QStringList>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::TranslationViewLogic;

namespace {
// Only the id and the name vary between test entries. The two remaining fields stay unset, so no
// expectation below can depend on them.
OpenRouterModel model(const char* id, const char* name)
{
    return { id, name, std::nullopt, std::nullopt };
}

// Reduces options to their ids in list order, so one comparison checks content, order and
// duplicates together.
QStringList ids(const std::vector<ModelOption>& options)
{
    QStringList list;
    for (const ModelOption& option : options)
        list << option.id;
    return list;
}
} // namespace

TEST(TranslationViewLogic, ModelOptions)
{
    const auto pinned = TranslationLogic::modelCatalogue();
    ASSERT_EQ(pinned.size(), 2u);
    const QString freeChoice = "openrouter/free";
    // Picks the pinned entry that is not the free router whichever way round the two stand, so
    // reordering the pinned list does not break the test.
    const QString paidChoice = pinned[0].id == freeChoice ? pinned[1].id : pinned[0].id;
    QStringList allPinned;
    for (const auto& choice : pinned)
        allPinned << choice.id;
    // Two entries are traps: "openrouter/free" repeats a pinned id, and "meta/llama" has ":free"
    // in its name but not in its id, so it must not count as free.
    const std::vector<OpenRouterModel> catalog = { model("z-ai/glm:free", "GLM Free"), model("openai/gpt-4o", "GPT-4o"),
        model("openrouter/free", "Duplicate of the free router"), model("meta/llama", "Llama :free edition") };

    const struct {
        const char* name;
        QString query;
        bool freeOnly;
        QStringList expected;
    } cases[] = {
        { "empty query lists pinned first, catalogue order, duplicates kept", "", false,
            allPinned + QStringList { "z-ai/glm:free", "openai/gpt-4o", "openrouter/free", "meta/llama" } },
        { "trimmed and lower-cased, by id", "  GPT-4O \n", false, { "openai/gpt-4o" } },
        { "by title", "llama", false, { "meta/llama" } },
        { "free only keeps the free router and :free ids", "", true,
            { freeChoice, "z-ai/glm:free", "openrouter/free" } },
        { "nothing matches", "nothing", false, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(modelOptions(catalog, c.query, c.freeOnly)), c.expected) << c.name;

    const auto options = modelOptions(catalog, "", false);
    EXPECT_TRUE(options[0].isPinned);
    EXPECT_FALSE(options[pinned.size()].isPinned);
    // The three are the pinned free router, "z-ai/glm:free" and the catalogue's own
    // "openrouter/free".
    EXPECT_EQ(std::count_if(options.begin(), options.end(), [](const ModelOption& o) { return o.isFree; }), 3);
    EXPECT_TRUE(ids(modelOptions(catalog, "", true)).indexOf(paidChoice) < 0);
}

TEST(TranslationViewLogic, TitleComesFromThePinnedChoiceThenTheCatalogueThenTheId)
{
    const auto pinned = TranslationLogic::modelCatalogue();
    // The first entry reuses a pinned id under another name, and "a/b" appears twice, so both
    // precedence rules have a losing candidate.
    const std::vector<OpenRouterModel> catalog
        = { model(pinned[0].id.toUtf8().constData(), "Catalogue name"), model("a/b", "A B"), model("a/b", "Second") };
    EXPECT_EQ(title(pinned[0].id, catalog), pinned[0].label);
    EXPECT_EQ(title("a/b", catalog), "A B");
    EXPECT_EQ(title("x/unknown", catalog), "x/unknown");
}

TEST(TranslationViewLogic, TheDefaultPromptIsTwentyLinesOf1307Bytes)
{
    const QString& prompt = TranslationLogic::defaultPromptTemplate();
    EXPECT_EQ(prompt.toUtf8().size(), 1307);
    // Twenty pieces mean nineteen line breaks. A trailing break would add an empty piece, which
    // the last check rules out.
    EXPECT_EQ(prompt.split('\n').size(), 20);
    EXPECT_FALSE(prompt.endsWith('\n'));
}
