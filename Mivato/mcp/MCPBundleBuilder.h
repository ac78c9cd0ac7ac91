#pragma once
// Makes the Claude Desktop extension bundle "mivato.mcpb": a zip archive
// holding only "manifest.json", which names the bridge. It is built in a
// private (0700) folder of the user's cache, never in the shared temporary
// folder where another user could plant a file or link first. A bundle left
// from an earlier install is replaced.
//
//     MCPBundleBuilder builder { runner, cacheFolder + "/mcp-bundle" };
//     auto task = builder.build(entry);
//     QString bundle = co_await task; // throws MCPBundleBuildError
//
// Main thread: zip runs as a child process through the runner.
#include "MCPClientConfigLogic.h"
#include "mcp/MCPProcessRunning.h"

namespace mivato {
class MCPBundleBuilder {
public:
    MCPBundleBuilder(
        MCPProcessRunning& runner, QString destinationFolder, QString zipProgram = QStringLiteral("/usr/bin/zip"));

    static QString bundleFileName(); // "mivato.mcpb"

    // The bundle's path.
    QCoro::Task<QString> build(MCPClientConfigLogic::MCPClientEntry entry);

private:
    MCPProcessRunning& runner_;
    QString destinationFolder_;
    QString zipProgram_;
};
} // namespace mivato
