/*
 * Writes the manifest into a fresh staging folder, removes the earlier bundle, then runs zip
 * inside the staging folder and returns the bundle's path when zip exits with 0. A step that fails
 * throws MCPBundleBuildError with the path concerned. The runner is held by reference and must
 * outlive the builder's use of it.
 */
#include "mcp/MCPBundleBuilder.h"

#include "mcp/MCPBundleBuildError.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace mivato {
namespace {
using Kind = MCPBundleBuildErrorKind;
const QString manifestName = QStringLiteral("manifest.json");
} // namespace

MCPBundleBuilder::MCPBundleBuilder(MCPProcessRunning& runner, QString destinationFolder, QString zipProgram)
    : runner_(runner)
    , destinationFolder_(std::move(destinationFolder))
    , zipProgram_(std::move(zipProgram))
{
}

QString MCPBundleBuilder::bundleFileName()
{
    return QString::fromUtf8(MCPClientConfigLogic::serverName) + QStringLiteral(".mcpb");
}

QCoro::Task<QString> MCPBundleBuilder::build(MCPClientConfigLogic::MCPClientEntry entry)
{
    if (!AppPaths::makePrivateFolder(destinationFolder_))
        throw MCPBundleBuildError(Kind::folderUnavailable, destinationFolder_, {});
    // A new UUID for each build keeps two builds from sharing a staging folder.
    const QString staging
        = destinationFolder_ + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // mkdir also fails when the name already exists, so the build never works in a folder it did
    // not make.
    if (!QDir().mkdir(staging))
        throw MCPBundleBuildError(Kind::folderUnavailable, staging, {});
    // The staging folder goes in every case, also when a step below throws.
    struct StagingCleanup {
        QString path;
        ~StagingCleanup() { QDir(path).removeRecursively(); }
    } cleanup { staging };

    const QString manifest = staging + QLatin1Char('/') + manifestName;
    const AtomicFile::Result written
        = AtomicFile::write(manifest, QByteArray::fromStdString(MCPClientConfigLogic::desktopManifestData(entry)));
    if (!written.ok)
        throw MCPBundleBuildError(Kind::writeFailed, manifest, written.error);

    const QString bundle = destinationFolder_ + QLatin1Char('/') + bundleFileName();
    QFile old(bundle);
    // exists() follows links and is false for a dangling one, so isSymLink is asked as well.
    if (QFileInfo(bundle).exists() || QFileInfo(bundle).isSymLink()) {
        // zip updates an archive it finds, so entries of an old bundle would otherwise stay in the
        // new one.
        if (!old.remove())
            throw MCPBundleBuildError(Kind::writeFailed, bundle, old.errorString());
    }
    // Run from the staging folder, zip stores the bare name "manifest.json" at the archive's root.
    auto zipped = runner_.run(zipProgram_, { QStringLiteral("-q"), bundle, manifestName }, staging);
    // The cleanup object lives in the coroutine frame, so the staging folder stays until zip has
    // ended.
    const MCPProcessResult result = co_await zipped;
    if (result.exitStatus != 0)
        throw MCPBundleBuildError(Kind::zipFailed, bundle, result.standardError, result.exitStatus);
    co_return bundle;
}
} // namespace mivato
