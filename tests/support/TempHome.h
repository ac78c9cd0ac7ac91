#pragma once
// A temporary HOME with its own XDG folders for one test; the previous
// environment comes back when it goes out of scope.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

namespace mivato::test {
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }
    QString dataFolder() const; // $XDG_DATA_HOME/app.mivato.Mivato (not created)
    QString configFolder() const; // $XDG_CONFIG_HOME/app.mivato.Mivato (not created)
    QString cacheFolder() const; // $XDG_CACHE_HOME/app.mivato.Mivato (not created)

private:
    QTemporaryDir dir_;
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// Writes `data` to `path`, creating folders; fails the test on error.
void writeFile(const QString& path, const QByteArray& data);
QByteArray readFile(const QString& path);
// The permission bits of a file or folder (0 when it does not exist).
unsigned fileMode(const QString& path);
} // namespace mivato::test
