/*
 * Renames a file to the first free name in a numbered series, without replacing anything.
 */
#include "platform/files/AsideFile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace mivato::AsideFile {
std::optional<QString> moveAside(const QString& path, const QString& suffix)
{
    const QByteArray from = QFile::encodeName(path);
    for (int number = 1; number <= 10000; ++number) {
        // For a.json and .bad the names are a.json.bad, a.json.bad-2, a.json.bad-3 and so on.
        const QString aside = path + suffix + (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
        const QByteArray to = QFile::encodeName(aside);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return aside;
        // A file system without the flag: a hard link is just as exclusive.
        if (errno == EINVAL && ::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return aside;
        }
        // Only a taken name leads to the next number. When the link was tried and failed, errno is
        // the link's, so a taken name is noticed there too.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}
} // namespace mivato::AsideFile
