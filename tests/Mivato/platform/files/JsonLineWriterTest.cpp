/*
 * Compares lines built piece by piece with JsonLineWriter to the same document dumped in one go. A
 * recursive helper feeds the writer, splitting containers down to a chosen depth, and each depth
 * must give identical bytes. JsonLinesFile::encode has to agree with both, and also in refusing
 * numbers that are not finite.
 */
#include "platform/files/JsonLineWriter.h"

#include "base/EncodingError.h"
#include "platform/files/JsonLinesFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace mivato;

namespace {
// The line as the files have always held it: the whole document dumped
// compactly, every "/" escaped.
QByteArray wholeDocumentLine(const nlohmann::json& json)
{
    QByteArray line;
    for (char c : json.dump()) {
        // Outside strings a JSON dump has no slash, and inside them an escaped slash means the
        // same as a plain one, so the value does not change: "d/e" becomes "d\/e".
        if (c == '/')
            line.append('\\');
        line.append(c);
    }
    return line;
}

// Writes every container piece by piece down to `depth` and hands deeper
// values over whole.
void write(JsonLineWriter& line, const nlohmann::json& json, int depth)
{
    // Depth counts the container levels still to be split. For {"a":[1]} at depth 1 the object is
    // opened and key a written, then [1] goes to value() whole; at depth 0 the entire object does.
    if (depth == 0 || !json.is_structured()) {
        line.value(json);
    } else if (json.is_object()) {
        line.beginObject();
        for (auto member = json.begin(); member != json.end(); ++member) {
            line.key(member.key());
            write(line, member.value(), depth - 1);
        }
        line.endObject();
    } else {
        line.beginArray();
        for (const nlohmann::json& element : json)
            write(line, element, depth - 1);
        line.endArray();
    }
}
} // namespace

TEST(JsonLineWriterTest, PiecesMakeTheLineOfTheWholeDocument)
{
    // Empty containers stand alone, first, in the middle and last, where a wrong comma would show.
    // The rest brings slashes in keys and values, quotes, control characters, text beyond ASCII
    // and numbers with long or exponent forms.
    const nlohmann::json documents[] = {
        nlohmann::json::object(),
        nlohmann::json::array(),
        { { "a", nlohmann::json::array() }, { "b", nlohmann::json::object() }, { "c", 1 } },
        nlohmann::json::array({ nlohmann::json::object(), { { "b/c", "d/e" } }, nlohmann::json::array(), 0.1 + 0.2 }),
        { { "x", { { "y", { 1, 2.5, "z", nullptr, true, { { "k", nlohmann::json::array() } } } } } },
            { "path", "/home/a b/\"quoted\"\\" } },
        { { "text", "Grüße 😀 привет\n\t\u0001" }, { "empty", "" }, { "tiny", 1e-7 }, { "huge", 1e21 } },
        "just/a/string",
    };
    JsonLineWriter line; // one writer for all: taking a line starts the next afresh
    for (const nlohmann::json& document : documents) {
        const QByteArray expected = wholeDocumentLine(document);
        for (int depth : { 0, 1, 8 }) {
            write(line, document, depth);
            EXPECT_EQ(line.take(), expected) << document.dump() << " written to depth " << depth;
        }
        EXPECT_EQ(JsonLinesFile::encode(document), expected);
    }
}

TEST(JsonLineWriterTest, ANumberThatIsNotFiniteIsRefused)
{
    for (double number : { std::nan(""), std::numeric_limits<double>::infinity() }) {
        JsonLineWriter line;
        line.beginArray();
        // The library's own dump would turn such a number into null without a word. It sits two
        // levels down here, so looking at the outer value alone would miss it.
        EXPECT_THROW(line.value({ { "inner", { 1.0, number } } }), EncodingError);
        EXPECT_THROW(JsonLinesFile::encode({ { "n", number } }), EncodingError);
    }
}
