#pragma once
// The folder that holds every installed speech model, "Models.noindex" in
// the data folder, with the free-space check before a download.
#include "base/Error.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace mivato {
enum class ModelStorageErrorKind { insufficientDiskSpace, baseDirectoryUnavailable };

class ModelStorageError : public KindedError<ModelStorageErrorKind> {
public:
    explicit ModelStorageError(Kind kind, std::int64_t required = 0, std::int64_t available = 0);
    std::int64_t required; // insufficientDiskSpace, headroom included
    std::int64_t available; // insufficientDiskSpace
    QString localizedDescription() const override;
};

class ModelStorage {
public:
    static constexpr std::int64_t freeSpaceHeadroom = 104'857'600; // 100 MiB

    // Throws ModelStorageError(baseDirectoryUnavailable) without a data folder.
    ModelStorage();
    explicit ModelStorage(QString baseDirectory);

    const QString& baseDirectory() const { return baseDirectory_; }
    QString modelFolder(const QString& directoryName) const { return baseDirectory_ + u'/' + directoryName; }

    // Creates the folder (mode 0700) when missing; throws FileSystemError.
    QString prepareDirectory() const;
    // Throws insufficientDiskSpace when the volume has less than bytes + headroom.
    void ensureFreeSpace(std::int64_t bytes) const;
    // What the installed models take on disk (allocated blocks); 0 before the
    // first download or when the folder cannot be listed. An item whose size
    // cannot be read throws FileSystemError: a figure that silently leaves
    // files out would understate what deleting models frees.
    std::int64_t totalSize() const;

    // Available bytes for an unprivileged user on the volume of `path`.
    static std::optional<std::int64_t> availableBytes(const QString& path);

private:
    QString baseDirectory_;
};
} // namespace mivato
