/*
 * Checks how JSON text is split into its top-level parts and what is refused. The parts come back
 * as raw text with quotes and escapes still in place, and keyText() turns a raw key into plain
 * text. Building a document with parse() has a depth limit that validating and splitting do not
 * have.
 */
#include "base/JsonText.h"

#include <gmock/gmock.h>

using namespace mivato;
using ::testing::ElementsAre;

TEST(JsonText, SplitsAtTopLevelOnlyWhateverTheStringsHold)
{
    const auto elements = JsonText::arrayElements(R"( [ 1 , "a,]\"[" ,{"k":[1,2]}, [] ,null] )");
    ASSERT_TRUE(elements);
    EXPECT_THAT(*elements, ElementsAre("1", R"("a,]\"[")", R"({"k":[1,2]})", "[]", "null"));
    EXPECT_THAT(*JsonText::arrayElements("[]"), ElementsAre());

    // Space around a member is dropped, but space inside a value stays, as in "[ ]".
    const auto members = JsonText::objectMembers(R"({"a:b" : "c,d" ,"e\"":{"f":1},"g":[ ] })");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 3u);
    EXPECT_EQ((*members)[0].key, R"("a:b")");
    EXPECT_EQ((*members)[0].value, R"("c,d")");
    EXPECT_EQ(JsonText::keyText((*members)[1].key), "e\"");
    EXPECT_EQ((*members)[1].value, R"({"f":1})");
    EXPECT_EQ((*members)[2].value, "[ ]");
    EXPECT_THAT(*JsonText::objectMembers("{}"), ElementsAre());
}

TEST(JsonText, RefusesWhatIsNotExactlyOneValueOfTheKindAsked)
{
    // A trailing comma, a second value, the wrong kind and a byte that is not UTF-8 are refused
    // alike.
    for (const std::string_view text : { "", "[1,]", "[1] [2]", "{\"a\":1}", "[\"\xff\"]" })
        EXPECT_FALSE(JsonText::arrayElements(text)) << text;
    EXPECT_FALSE(JsonText::objectMembers("[1]"));
    // The explicit length carries the NUL into the view; built from the bare literal, the view
    // would end before it.
    EXPECT_FALSE(JsonText::arrayElements(std::string_view("[1]\0[2]", 7)));
    EXPECT_FALSE(JsonText::parse(std::string_view("{\"a\":1}\0garbage", 15)));
    EXPECT_FALSE(JsonText::parse(std::string_view("{\"a\":1}\0", 8)));
    EXPECT_TRUE(JsonText::parse(std::string_view("{\"a\":\"\\u0000\"}")));
}

TEST(JsonText, NestingIsBoundedBeforeAnythingIsBuilt)
{
    const std::string atLimit = std::string(JsonText::maxDepth, '[') + std::string(JsonText::maxDepth, ']');
    const std::string beyond = "[" + atLimit + "]";
    EXPECT_TRUE(JsonText::parse(atLimit));
    EXPECT_FALSE(JsonText::parse(beyond));
    // Brackets inside strings do not count.
    EXPECT_TRUE(JsonText::parse("[\"" + std::string(100'000, '[') + "\"]"));
    // Validating and splitting work at any depth without building a document.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    EXPECT_TRUE(JsonText::isValid(deep));
    EXPECT_EQ(JsonText::arrayElements(deep)->size(), 1u);
}
