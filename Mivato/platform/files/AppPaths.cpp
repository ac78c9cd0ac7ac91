/*
 * Works out the application's data, config and cache folders and creates them on request. The path
 * functions only compute; their creating counterparts pass the same path through the
 * private-folder step and give nothing when it fails.
 */
#include "platform/files/AppPaths.h"

#include "common/UserHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace mivato::AppPaths {
namespace {
// The home and XDG rules are the Qt-free library's, so the application and
// the bridge always agree on where the files are.
QString fromNative(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::optional<QString> made(const QString& path)
{
    if (!makePrivateFolder(path))
        return std::nullopt;
    return path;
}
} // namespace

QString dataFolderPath()
{
    return fromNative(userDataFolder()) + "/" + bundleIdentifier;
}
QString configFolderPath()
{
    return fromNative(userConfigFolder()) + "/" + bundleIdentifier;
}
QString cacheFolderPath()
{
    return fromNative(userCacheFolder()) + "/" + bundleIdentifier;
}

std::optional<QString> dataFolder()
{
    return made(dataFolderPath());
}
std::optional<QString> configFolder()
{
    return made(configFolderPath());
}
std::optional<QString> cacheFolder()
{
    return made(cacheFolderPath());
}

bool makePrivateFolder(const QString& path)
{
    const QFileInfo info(path);
    // Tested first, because exists and isDir follow links: a link to a folder would pass as one.
    if (info.isSymLink())
        return false;
    if (!info.exists()) {
        if (!QDir().mkpath(path))
            return false;
    } else if (!info.isDir()) {
        return false;
    }
    // Also needed for a folder just made, whose mode depends on the umask; parents made on the way
    // keep theirs.
    return ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}
} // namespace mivato::AppPaths
