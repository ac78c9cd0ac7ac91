#pragma once
// Looks for the clients' tools where their installers put them: the user's
// ~/.local/bin, /usr/local/bin, /usr/bin, then each absolute folder of PATH,
// in that order; only existence counts. Claude Desktop counts as present when
// its configuration folder ($XDG_CONFIG_HOME/Claude) is a folder.
//
//     MCPClientLocator locator = MCPClientLocator::forCurrentUser();
//     if (auto claude = locator.locate(MCPClientKind::claudeCode)) ...
//
// Any thread; reads the file system only.
#include "mcp/MCPClientLocating.h"

#include <QStringList>

namespace mivato {
class MCPClientLocator : public MCPClientLocating {
public:
    MCPClientLocator(
        QStringList claudeCodeCandidatePaths, QStringList codexCandidatePaths, QString claudeDesktopFolder);

    QStringList claudeCodeCandidatePaths;
    QStringList codexCandidatePaths;
    QString claudeDesktopFolder;

    // The candidates for a tool named `tool` under `home` with the given PATH.
    static QStringList candidatePaths(const QString& tool, const QString& home, const QString& searchPath);
    static MCPClientLocator forCurrentUser();

    std::optional<QString> locate(MCPClientKind kind) const override;
};
} // namespace mivato
