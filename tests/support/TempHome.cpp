/*
 * Points HOME and three XDG variables of the process at a temporary directory for as long as a
 * TempHome lives. The constructor saves the old values before it sets new ones, and the destructor
 * puts them back. The folder getters build paths without touching the disk, and free functions
 * write, read and inspect files.
 */
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mivato::test {
namespace {
const char* const variables[] = { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" };
}

TempHome::TempHome()
{
    for (const char* name : variables) {
        // An unset variable is kept apart from an empty one, so that it can be unset again later.
        saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }
    const QString root = dir_.path();
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/.local/share"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/.config"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/.cache"));
}

TempHome::~TempHome()
{
    // This body runs before dir_ is destroyed, so the variables stop naming the directory before
    // it is removed.
    for (const auto& [name, value] : saved_) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QString TempHome::dataFolder() const
{
    return path() + "/.local/share/app.mivato.Mivato";
}
QString TempHome::configFolder() const
{
    return path() + "/.config/app.mivato.Mivato";
}
QString TempHome::cacheFolder() const
{
    return path() + "/.cache/app.mivato.Mivato";
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion leaves only this function; the caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(data), data.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
unsigned fileMode(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Drops the file type bits: 0100600 becomes 0600.
    return st.st_mode & 07777;
}
} // namespace mivato::test
