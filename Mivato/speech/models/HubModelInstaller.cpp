#include "speech/models/HubModelInstaller.h"

#include "base/FileSystemError.h"
#include "base/OffThread.h"
#include "platform/files/Sha256.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStoreError.h"
#include "speech/models/SpeechModelFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mivato {
namespace {
// Where the model's files are fetched from: its commit, or the main branch
// for a model whose every file is known by content, since a branch moved to
// other bytes then fails the check instead of being installed. A model with
// neither cannot be installed safely, and no request is made for it.
QString hubRevision(const ModelDescriptor& descriptor)
{
    if (ModelHubClient::isCommitId(descriptor.repoRevision))
        return descriptor.repoRevision;
    if (descriptor.repoRevision.isEmpty() && descriptor.isContentPinned())
        return QString::fromLatin1(ModelHubClient::mainBranch);
    throw ModelStoreError::interrupted(descriptor.displayName
        + QStringLiteral(" is not available from this build: neither its commit nor its files are pinned."));
}

// The listed file the component names, carrying the component's checksum
// where the catalogue pins one. A listing that contradicts a pin (size, or
// the large-file hash where the hub gives one) names a file other than the
// one this build installs: refused before a byte of it is fetched.
ModelHubFile listedComponent(const QList<ModelHubFile>& listed, const ModelComponent& component)
{
    const auto found = std::find_if(
        listed.begin(), listed.end(), [&](const ModelHubFile& file) { return file.path == component.path; });
    if (found == listed.end())
        throw ModelStoreError::manifestMissing();
    ModelHubFile file = *found;
    if (!component.isContentPinned())
        return file;
    if (file.size != *component.bytes || (file.sha256 && *file.sha256 != *component.sha256))
        throw ModelStoreError::checksumMismatch(component.path);
    file.sha256 = component.sha256;
    return file;
}

// Lower-case hex of the SHA-256 of the file's bytes; nothing when it cannot be read.
std::optional<QByteArray> sha256OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Sha256 hash;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(4 << 20);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        hash.addData(chunk);
    }
    return hash.hexResult();
}

// A file an earlier install left under its final name needs no transfer. A
// file known by content is kept only when its bytes still hash to the pin:
// something else may have been put there since.
QCoro::Task<bool> isAlreadyHere(QString path, ModelHubFile file)
{
    const QFileInfo existing(path);
    if (!existing.isFile() || existing.size() != file.size || QFileInfo::exists(path + QStringLiteral(".partial")))
        co_return false;
    if (!file.sha256)
        co_return true;
    auto hashing = runOffThread([path] { return sha256OfFile(path); });
    const std::optional<QByteArray> digest = co_await hashing;
    co_return digest == file.sha256;
}
} // namespace

HubModelInstaller::HubModelInstaller(ModelStorage storage, std::shared_ptr<ModelHubClient> hub)
    : storage_(std::move(storage))
    , hub_(std::move(hub))
{
}

QString HubModelInstaller::modelFolder(const ModelDescriptor& descriptor) const
{
    return storage_.modelFolder(descriptor.directoryName);
}

void HubModelInstaller::requireFamily(const ModelDescriptor& descriptor) const
{
    if (!accepts(descriptor))
        throw ModelInstallingError(descriptor.identifier);
}

bool HubModelInstaller::isUsable(const QString&, const ModelDescriptor&) const
{
    return true;
}

QCoro::Task<void> HubModelInstaller::install(
    ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel)
{
    requireFamily(descriptor);
    const QString revision = hubRevision(descriptor);
    storage_.prepareDirectory();
    storage_.ensureFreeSpace(descriptor.approximateTotalSizeBytes);
    const QString folder = modelFolder(descriptor);
    auto report = [progress](DownloadPhase phase, double fraction) {
        if (progress)
            progress(phase, fraction);
    };

    auto downloading = ModelNetworkGate::withNetworkAccess([&]() -> QCoro::Task<void> {
        report(DownloadPhase::listing(), 0);
        auto listing = hub_->listFiles(descriptor.repoRemotePath, revision, cancel);
        const QList<ModelHubFile> listed = co_await listing;
        QList<ModelHubFile> needed;
        for (const ModelComponent& component : descriptor.components)
            needed.append(listedComponent(listed, component));
        std::int64_t totalBytes = 0;
        for (const ModelHubFile& file : needed)
            totalBytes += file.size; // each at most ModelHubClient::maxFileBytes: no overflow
        std::int64_t doneBytes = 0;
        const auto count = std::int64_t(needed.size());
        for (std::int64_t i = 0; i < count; ++i) {
            const ModelHubFile& file = needed[i];
            const auto fraction = [&](std::int64_t bytes) {
                return totalBytes > 0 ? double(doneBytes + bytes) / double(totalBytes) : double(i) / double(count);
            };
            // A file already on disk needs no transfer that could notice the stop.
            if (cancel.stop_requested())
                throw ModelStoreError::cancelled();
            report(DownloadPhase::downloading(i, count), fraction(0));
            auto checking = isAlreadyHere(folder + u'/' + file.path, file);
            if (!co_await checking) {
                auto fetching = hub_->download(
                    descriptor.repoRemotePath, revision, file, folder,
                    [&](std::int64_t bytes) { report(DownloadPhase::downloading(i, count), fraction(bytes)); }, cancel);
                co_await fetching;
            }
            doneBytes += file.size;
        }
        report(DownloadPhase::downloading(count, count), 1.0);
    });
    co_await downloading;
    verify(descriptor);
}

void HubModelInstaller::verify(const ModelDescriptor& descriptor) const
{
    requireFamily(descriptor);
    const QString folder = modelFolder(descriptor);
    if (!SpeechModelFiles::isComplete(folder, descriptor.componentPaths()) || !isUsable(folder, descriptor))
        throw ModelStoreError::fileMissing(folder);
}

void HubModelInstaller::remove(const ModelDescriptor& descriptor) const
{
    const QString folder = modelFolder(descriptor);
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return;
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(folder).removeRecursively() : QFile::remove(folder);
    if (!removed)
        throw FileSystemError(FileSystemError::Kind::removeFailed, folder, QStringLiteral("Cannot delete ") + folder);
}
} // namespace mivato
