/*
 * Locates the folder for installed models and measures the disk around it: the room left on its
 * volume before a download and the space stored files take. The object keeps only the base path,
 * so each query asks the file system anew. Constructing it creates nothing; prepareDirectory()
 * makes the folder, and ensureFreeSpace() can run before that.
 */
#include "speech/models/ModelStorage.h"

#include "base/FileSystemError.h"
#include "base/Localized.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileStatus.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace mivato {
ModelStorageError::ModelStorageError(Kind kind, std::int64_t required, std::int64_t available)
    : KindedError(kind)
    , required(required)
    , available(available)
{
    // Comes after the members are set, because localizedDescription() reads both byte counts.
    describe();
}

QString ModelStorageError::localizedDescription() const
{
    switch (kind()) {
    case Kind::insufficientDiskSpace:
        return Localized::string("Not enough disk space for the model: %lld bytes needed, %lld available.",
            { static_cast<long long>(required), static_cast<long long>(available) });
    case Kind::baseDirectoryUnavailable:
        break;
    }
    return Localized::string("The folder for speech models is unavailable.");
}

ModelStorage::ModelStorage()
{
    const auto data = AppPaths::dataFolder();
    if (!data)
        throw ModelStorageError(ModelStorageError::Kind::baseDirectoryUnavailable);
    baseDirectory_ = *data + QStringLiteral("/Models.noindex");
}

ModelStorage::ModelStorage(QString baseDirectory)
    : baseDirectory_(std::move(baseDirectory))
{
}

QString ModelStorage::prepareDirectory() const
{
    if (!AppPaths::makePrivateFolder(baseDirectory_))
        throw FileSystemError(FileSystemError::Kind::createFailed, baseDirectory_,
            QStringLiteral("Cannot create the models folder ") + baseDirectory_);
    return baseDirectory_;
}

std::optional<std::int64_t> ModelStorage::availableBytes(const QString& path)
{
    return FileStatus::availableBytes(path);
}

void ModelStorage::ensureFreeSpace(std::int64_t bytes) const
{
    // The headroom counts as needed space: a 500,000,000-byte model requires 604,857,600 free
    // bytes, and exactly that much still passes.
    const std::int64_t required = bytes + freeSpaceHeadroom;
    // Before the first download the folder may not exist, so its parent is asked instead.
    const QString volume
        = QFileInfo::exists(baseDirectory_) ? baseDirectory_ : QFileInfo(baseDirectory_).absolutePath();
    const auto available = availableBytes(volume);
    // An unreadable figure is a failure of its own, taken neither as enough space nor as zero.
    if (!available)
        throw FileSystemError(
            FileSystemError::Kind::readFailed, volume, QStringLiteral("Cannot read the free space of ") + volume);
    if (*available < required)
        throw ModelStorageError(ModelStorageError::Kind::insufficientDiskSpace, required, *available);
}

std::int64_t ModelStorage::totalSize() const
{
    std::int64_t total = 0;
    // Hidden and system files take up space too, so the filter includes them; folders are entered
    // but add nothing themselves.
    QDirIterator it(
        baseDirectory_, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString item = it.next();
        const auto bytes = FileStatus::allocatedBytes(item);
        if (!bytes)
            throw FileSystemError(
                FileSystemError::Kind::readFailed, item, QStringLiteral("Cannot read the size of ") + item);
        total += *bytes;
    }
    return total;
}
} // namespace mivato
