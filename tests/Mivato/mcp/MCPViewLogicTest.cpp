// The MCP screen's tool rows and their summary.
#include "mcp/MCPViewLogic.h"
#include "MCPToolCatalogue.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace mivato;

// Builds the rows and the catalogue with the same flag and compares them by position, so order
// counts as well as content.
TEST(MCPViewLogicTest, RowsFollowTheCatalogueWithOrWithoutTheLinkTool)
{
    const struct {
        bool includeLinkTool;
        std::size_t rows;
        // Both cases keep two destructive tools, so the link tool accounts for one row (12 against
        // 11) and for none of the destructive ones.
        const char* summary;
    } cases[] = { { true, 12, "12 tools, 2 destructive" }, { false, 11, "11 tools, 2 destructive" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.includeLinkTool);
        const auto rows = MCPViewLogic::toolRows(c.includeLinkTool);
        const auto tools = MCPToolCatalogue::tools(c.includeLinkTool);
        // The loop below indexes both lists with one counter, so a wrong size has to end the test
        // here instead of reading past the shorter list.
        ASSERT_EQ(rows.size(), c.rows);
        ASSERT_EQ(tools.size(), c.rows);
        QStringList destructive;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].id.toStdString(), tools[i].name);
            EXPECT_EQ(rows[i].description.toStdString(), tools[i].description);
            if (rows[i].isDestructive)
                destructive.append(rows[i].id);
        }
        // The ids were gathered in row order, so this also fixes which destructive tool comes
        // first.
        EXPECT_EQ(destructive, (QStringList { "vocabulary_remove", "model_remove" }));
        EXPECT_EQ(MCPViewLogic::destructiveCount(rows), 2);
        EXPECT_EQ(MCPViewLogic::summary(rows), QString::fromUtf8(c.summary));
        const bool hasLinkTool
            = std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.id == "transcribe_url"; });
        EXPECT_EQ(hasLinkTool, c.includeLinkTool);
    }
    // Leaving the link tool out changes no other row.
    auto all = MCPViewLogic::toolRows(true);
    std::erase_if(all, [](const auto& row) { return row.id == "transcribe_url"; });
    EXPECT_EQ(all, MCPViewLogic::toolRows(false));
}
