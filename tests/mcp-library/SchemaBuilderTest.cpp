/*
 * Checks the JSON form of schemas and tool descriptions in both directions. Schemas are built from
 * small factory calls, nested, encoded and compared as exact text, then decoded back to an equal
 * value. Tool descriptions are written in full but read leniently, with defaults for absent
 * optional members and errors for some wrongly typed ones. The exact comparison relies on the
 * encoder writing keys in sorted order.
 */
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPSchema.h"
#include "MCPTool.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {

std::string json(const MCPSchema& schema)
{
    return mcpJSONEncoder().encode(schema);
}

} // namespace

TEST(SchemaBuilder, Shapes)
{
    EXPECT_EQ(json(MCPSchema::primitive("string")), R"({"type":"string"})");
    // An empty description is still written; only an absent one is left out.
    EXPECT_EQ(json(MCPSchema::primitive("integer", "")), R"({"description":"","type":"integer"})");
    // Objects refuse extra properties unless told otherwise, and an empty required list is not
    // written.
    EXPECT_EQ(json(MCPSchema::object({})), R"({"additionalProperties":false,"properties":{},"type":"object"})");
    // The required list goes out as given: order and duplicates stay, and "a" is accepted though
    // no such property exists.
    EXPECT_EQ(json(MCPSchema::object({ { "b", MCPSchema::primitive("boolean") } }, { "b", "a", "b" }, true)),
        R"({"additionalProperties":true,"properties":{"b":{"type":"boolean"}},"required":["b","a","b"],"type":"object"})");
    EXPECT_EQ(json(MCPSchema::array(MCPSchema::primitive("string"))), R"({"items":{"type":"string"},"type":"array"})");
    EXPECT_EQ(
        json(MCPSchema::stringEnum({ "z", "a" }, "d")), R"({"description":"d","enum":["z","a"],"type":"string"})");

    const auto inner = MCPSchema::object({ { "x", MCPSchema::primitive("number") } }, { "x" });
    const auto outer = MCPSchema::object({ { "inner", inner } });
    EXPECT_EQ(json(outer),
        R"({"additionalProperties":false,"properties":{"inner":{"additionalProperties":false,"properties":{"x":{"type":"number"}},"required":["x"],"type":"object"}},"type":"object"})");
    // Decoding the nested form must give back an equal schema, so nothing is lost in the text.
    EXPECT_EQ(mcpJSONDecoder().decode<MCPSchema>(json(outer)), outer);
}

TEST(ToolDescription, WritesEveryMemberAndReadsWithDefaults)
{
    // The hints and the interaction flag are written even when false, whereas the absent output
    // schema has no key.
    const MCPTool tool { "t", "d", MCPSchema::object({}), std::nullopt, { false, false, false, false }, false };
    EXPECT_EQ(mcpJSONEncoder().encode(tool),
        R"({"_meta":{"anthropic/requiresUserInteraction":false},"annotations":{"destructiveHint":false,"idempotentHint":false,"openWorldHint":false,"readOnlyHint":false},"description":"d","inputSchema":{"additionalProperties":false,"properties":{},"type":"object"},"name":"t"})");

    const auto minimal = mcpJSONDecoder().decode<MCPTool>(R"({"name":"n","description":"d","inputSchema":null})");
    // With no annotations at all the hints take fixed defaults, two of which are true, so absence
    // differs from the all-false set above.
    EXPECT_EQ(minimal.annotations, (MCPToolAnnotations { false, true, false, true }));
    EXPECT_FALSE(minimal.requiresUserInteraction);
    EXPECT_FALSE(minimal.outputSchema);
    // An explicit null counts as a present input schema and is kept as null.
    EXPECT_TRUE(minimal.inputSchema.value.isNull());

    struct Case {
        const char* extra;
        bool decodes;
        bool requiresUserInteraction;
    };
    // A _meta that is not an object is ignored, and a null flag reads as false, but a flag of
    // another type is an error. Annotations are stricter: once the object is there, it needs all
    // four hints as booleans, so leaving out openWorldHint or giving it as 1 fails.
    const Case cases[] = {
        { R"("_meta":5)", true, false },
        { R"("_meta":"x")", true, false },
        { R"("_meta":{"anthropic/requiresUserInteraction":null})", true, false },
        { R"("_meta":{"anthropic/requiresUserInteraction":true})", true, true },
        { R"("_meta":{"anthropic/requiresUserInteraction":"yes"})", false, false },
        { R"("annotations":{"readOnlyHint":true,"destructiveHint":false,"idempotentHint":true})", false, false },
        { R"("annotations":{"readOnlyHint":true,"destructiveHint":false,"idempotentHint":true,"openWorldHint":1})",
            false, false },
        { R"("outputSchema":null)", true, false },
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"name":"n","description":"d","inputSchema":{},)") + c.extra + "}";
        // For the failing rows the last column has no meaning, as there is no decoded tool to ask.
        if (!c.decodes) {
            EXPECT_ANY_THROW(mcpJSONDecoder().decode<MCPTool>(text)) << c.extra;
            continue;
        }
        EXPECT_EQ(mcpJSONDecoder().decode<MCPTool>(text).requiresUserInteraction, c.requiresUserInteraction) << c.extra;
    }
    // The input schema key is required; this is the counterpart to the null accepted above.
    EXPECT_ANY_THROW(mcpJSONDecoder().decode<MCPTool>(R"({"name":"n","description":"d"})"));
}
