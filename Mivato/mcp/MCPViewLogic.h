#pragma once
// What the MCP screen lists about the tools agents can call: one row per
// catalogue tool, in catalogue order, and the summary above them.
#include <QString>
#include <vector>

namespace mivato::MCPViewLogic {
struct ToolRow {
    QString id; // the tool's name
    QString description;
    bool isDestructive = false;
    friend bool operator==(const ToolRow&, const ToolRow&) = default;
};

// Without the link tool, transcribe_url is left out and the others stay as they are.
std::vector<ToolRow> toolRows(bool includeLinkTool);
int destructiveCount(const std::vector<ToolRow>& rows);
// "12 tools, 2 destructive", in the interface language.
QString summary(const std::vector<ToolRow>& rows);
} // namespace mivato::MCPViewLogic
