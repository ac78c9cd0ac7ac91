/*
 * Finds a client by testing lists of paths that are built once from the home folder and PATH.
 * candidatePaths sets the order and locate returns the first hit, so an earlier folder wins over a
 * later one. A locator does not notice a later change of PATH, but it tests the files afresh on
 * each call.
 */
#include "mcp/MCPClientLocator.h"

#include "common/UserHome.h"

#include <QFileInfo>

namespace mivato {
namespace {
std::optional<QString> firstExisting(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        // exists follows symbolic links, so a dangling link is skipped like a missing file; a
        // folder with the tool's name is skipped too.
        if (info.exists() && !info.isDir())
            return info.canonicalFilePath();
    }
    return std::nullopt;
}
} // namespace

MCPClientLocator::MCPClientLocator(
    QStringList claudeCodeCandidatePaths, QStringList codexCandidatePaths, QString claudeDesktopFolder)
    : claudeCodeCandidatePaths(std::move(claudeCodeCandidatePaths))
    , codexCandidatePaths(std::move(codexCandidatePaths))
    , claudeDesktopFolder(std::move(claudeDesktopFolder))
{
}

QStringList MCPClientLocator::candidatePaths(const QString& tool, const QString& home, const QString& searchPath)
{
    QStringList paths { home + QStringLiteral("/.local/bin/") + tool, QStringLiteral("/usr/local/bin/") + tool,
        QStringLiteral("/usr/bin/") + tool };
    // A relative PATH entry would depend on the app's working folder.
    for (const QString& folder : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (folder.startsWith(QLatin1Char('/')))
            paths.append(folder + QLatin1Char('/') + tool);
    }
    // Keeps the first of equal paths. For codex, home /home/u and PATH "/usr/bin:bin:/opt/x", bin
    // is dropped and the second /usr/bin/codex removed, leaving /home/u/.local/bin/codex,
    // /usr/local/bin/codex, /usr/bin/codex and /opt/x/codex.
    paths.removeDuplicates();
    return paths;
}

MCPClientLocator MCPClientLocator::forCurrentUser()
{
    const QString home = QString::fromStdString(userHomeFolder());
    const QString searchPath = qEnvironmentVariable("PATH");
    return { candidatePaths(QStringLiteral("claude"), home, searchPath),
        candidatePaths(QStringLiteral("codex"), home, searchPath),
        QString::fromStdString(userConfigFolder()) + QStringLiteral("/Claude") };
}

std::optional<QString> MCPClientLocator::locate(MCPClientKind kind) const
{
    switch (kind) {
    case MCPClientKind::claudeCode:
        return firstExisting(claudeCodeCandidatePaths);
    case MCPClientKind::codex:
        return firstExisting(codexCandidatePaths);
    case MCPClientKind::claudeDesktop:
        break;
    }
    const QFileInfo folder(claudeDesktopFolder);
    if (folder.isDir())
        return folder.canonicalFilePath();
    return std::nullopt;
}
} // namespace mivato
