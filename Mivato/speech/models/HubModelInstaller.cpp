#include "speech/models/HubModelInstaller.h"

#include "base/FileSystemError.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStoreError.h"
#include "speech/models/SpeechModelFiles.h"

#include <QDir>
#include <QFileInfo>

namespace mivato {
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
    storage_.prepareDirectory();
    storage_.ensureFreeSpace(descriptor.approximateTotalSizeBytes);
    const QString folder = modelFolder(descriptor);
    auto report = [progress](DownloadPhase phase, double fraction) {
        if (progress)
            progress(phase, fraction);
    };

    auto downloading = ModelNetworkGate::withNetworkAccess([&]() -> QCoro::Task<void> {
        report(DownloadPhase::listing(), 0);
        auto listing = hub_->listFiles(descriptor.repoRemotePath, descriptor.repoRevision, cancel);
        const QList<ModelHubFile> listed = co_await listing;
        QList<ModelHubFile> needed;
        for (const ModelComponent& component : descriptor.components) {
            const auto found = std::find_if(
                listed.begin(), listed.end(), [&](const ModelHubFile& f) { return f.path == component.path; });
            if (found == listed.end())
                throw ModelStoreError::manifestMissing();
            needed.append(*found);
        }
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
            const QFileInfo existing(folder + u'/' + file.path);
            const bool alreadyHere = existing.isFile() && existing.size() == file.size
                && !QFileInfo::exists(existing.filePath() + QStringLiteral(".partial"));
            if (!alreadyHere) {
                auto fetching = hub_->download(
                    descriptor.repoRemotePath, descriptor.repoRevision, file, folder,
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
