/*
 * Places special files and links at a path, then tells whether code that used the path left them
 * alone. `place`, `isIntact` and `remove` all find the node through `nodePath`, so they must be
 * given the same path. The checks use lstat, which looks at a link itself and does not follow it.
 */
#include "support/ForeignFile.h"

#include <QFile>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace mivato::test {
namespace {
QString nodePath(const ForeignFile& foreign, const QString& path)
{
    return foreign.throughLink ? path + QStringLiteral(".target") : path;
}

mode_t nodeType(ForeignFile::Node node)
{
    return node == ForeignFile::Node::pipe ? S_IFIFO : S_IFCHR;
}
} // namespace

std::vector<ForeignFile> ForeignFile::kinds()
{
    std::vector<ForeignFile> kinds { { "a pipe", Node::pipe, false }, { "a link to a pipe", Node::pipe, true },
        { "a link to nothing", Node::nothing, true } };
    // Making a device node takes privileges that a pipe does not need.
    if (::geteuid() == 0) {
        kinds.push_back({ "a device node", Node::device, false });
        kinds.push_back({ "a link to a device node", Node::device, true });
    }
    return kinds;
}

bool ForeignFile::place(const QString& path) const
{
    // This local hides the member of the same name, hence `this->node` below.
    const QByteArray node = QFile::encodeName(nodePath(*this, path));
    // The null device's numbers: a node that reads nothing and swallows
    // writes, so a store writing through it would not even notice.
    if (this->node != Node::nothing && ::mknod(node.constData(), nodeType(this->node) | 0600, makedev(1, 3)) != 0)
        return false;
    return !throughLink || ::symlink(node.constData(), QFile::encodeName(path).constData()) == 0;
}

bool ForeignFile::isIntact(const QString& path) const
{
    struct stat status { };
    const QByteArray native = QFile::encodeName(path);
    // A store that renames a fresh file over `path` replaces the link, and that is caught here.
    if (throughLink && (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode)))
        return false;
    const bool nodeThere = ::lstat(QFile::encodeName(nodePath(*this, path)).constData(), &status) == 0;
    // For a link to nothing, a target that exists means a write went through the link: "x.target"
    // appeared beside "x".
    if (node == Node::nothing)
        return !nodeThere;
    return nodeThere && (status.st_mode & S_IFMT) == nodeType(node);
}

void ForeignFile::remove(const QString& path) const
{
    ::unlink(QFile::encodeName(path).constData());
    if (throughLink)
        ::unlink(QFile::encodeName(nodePath(*this, path)).constData());
}
} // namespace mivato::test
