#include "speech/models/ModelStorage.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileStatus.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace mivato {
ModelStorageError::ModelStorageError(Kind k, std::int64_t r, std::int64_t a)
    : std::runtime_error(k == Kind::insufficientDiskSpace ? "insufficient disk space" : "data folder unavailable")
    , kind(k)
    , required(r)
    , available(a)
{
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
        throw std::runtime_error("cannot create the models folder " + baseDirectory_.toStdString());
    return baseDirectory_;
}

std::optional<std::int64_t> ModelStorage::availableBytes(const QString& path)
{
    return FileStatus::availableBytes(path);
}

void ModelStorage::ensureFreeSpace(std::int64_t bytes) const
{
    const std::int64_t required = bytes + freeSpaceHeadroom;
    const QString volume
        = QFileInfo::exists(baseDirectory_) ? baseDirectory_ : QFileInfo(baseDirectory_).absolutePath();
    const auto available = availableBytes(volume);
    if (!available)
        throw std::runtime_error("cannot read the free space of " + volume.toStdString());
    if (*available < required)
        throw ModelStorageError(ModelStorageError::Kind::insufficientDiskSpace, required, *available);
}

std::int64_t ModelStorage::totalSize() const
{
    std::int64_t total = 0;
    QDirIterator it(
        baseDirectory_, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (const auto bytes = FileStatus::allocatedBytes(it.next()))
            total += *bytes;
    }
    return total;
}
} // namespace mivato
