/*
 * Turns the tool catalogue into rows for display and sums them up in one localized line.
 */
#include "mcp/MCPViewLogic.h"

#include "MCPToolCatalogue.h"
#include "base/Localized.h"

#include <algorithm>

namespace mivato::MCPViewLogic {

std::vector<ToolRow> toolRows(bool includeLinkTool)
{
    std::vector<ToolRow> rows;
    for (const MCPTool& tool : MCPToolCatalogue::tools(includeLinkTool))
        rows.push_back({ QString::fromStdString(tool.name), QString::fromStdString(tool.description),
            tool.annotations.destructiveHint });
    return rows;
}

int destructiveCount(const std::vector<ToolRow>& rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const ToolRow& row) { return row.isDestructive; }));
}

// Three rows with one destructive give the arguments 3 and 1, in that order; both are converted to
// match %lld.
QString summary(const std::vector<ToolRow>& rows)
{
    return Localized::string("%lld tools, %lld destructive",
        { static_cast<long long>(rows.size()), static_cast<long long>(destructiveCount(rows)) });
}

} // namespace mivato::MCPViewLogic
