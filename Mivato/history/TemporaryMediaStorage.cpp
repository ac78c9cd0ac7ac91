/*
 * Makes and deletes job folders beneath one base folder, refusing either when the base is not this
 * user's own. Creation throws on failure; removal first resolves where the location really lies,
 * deletes it only if that is the base or something beneath it, and logs instead of throwing.
 */
#include "history/TemporaryMediaStorage.h"

#include "base/CanonicalUuid.h"
#include "base/FileSystemError.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace mivato {
TemporaryMediaStorage::TemporaryMediaStorage()
    : TemporaryMediaStorage(AppPaths::cacheFolderPath() + QStringLiteral("/tmp-media"))
{
}

TemporaryMediaStorage::TemporaryMediaStorage(const QString& baseDirectory)
    : baseDirectory_(QDir::cleanPath(baseDirectory))
{
}

QString TemporaryMediaStorage::makeJobDirectory(const QUuid& jobID)
{
    const QString folder = baseDirectory_ + QLatin1Char('/') + canonicalUuidString(jobID);
    // Works from the outside in. Ownership is checked before the job folder is made, so nothing is
    // put into a base that fails the check.
    if (!AppPaths::makePrivateFolder(QFileInfo(baseDirectory_).path()) || !AppPaths::makePrivateFolder(baseDirectory_)
        || !baseIsOurs() || !AppPaths::makePrivateFolder(folder))
        throw FileSystemError(FileSystemError::Kind::createFailed, folder,
            QStringLiteral("cannot create the private folder %1").arg(folder));
    return folder;
}

void TemporaryMediaStorage::remove(const QString& location)
{
    const QString path = QDir::cleanPath(QFileInfo(location).absoluteFilePath());
    if (!FileStatus::exists(path))
        return;
    // Judge the place by where its parent really is, so a symlink inside the
    // folder cannot lead the removal elsewhere; the entry itself is removed as
    // it is (a symlink is removed, not followed).
    const QString realParent = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    const QString realBase = QFileInfo(baseDirectory_).canonicalFilePath();
    const QString realPath
        = path == baseDirectory_ ? realBase : realParent + QLatin1Char('/') + QFileInfo(path).fileName();
    // Without the emptiness test, a base that does not resolve would shrink the prefix to "/" and
    // match every absolute path. The added slash keeps siblings out: for the base /c/tmp-media,
    // /c/tmp-media/a matches but /c/tmp-media-old/a does not.
    const bool inside
        = !realBase.isEmpty() && (realPath == realBase || realPath.startsWith(realBase + QLatin1Char('/')));
    if (!inside || !baseIsOurs()) {
        qCCritical(log::temporaryMedia).noquote()
            << QStringLiteral("refusing to remove %1: it is not inside the temporary media folder").arg(path);
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error) {
        qCCritical(log::temporaryMedia).noquote() << QStringLiteral("failed to remove temporary media at ") + path
                + QStringLiteral(": ") + QString::fromLocal8Bit(error.message().c_str());
    }
}

bool TemporaryMediaStorage::baseIsOurs() const
{
    return FileStatus::isOwnFolder(baseDirectory_);
}
} // namespace mivato
