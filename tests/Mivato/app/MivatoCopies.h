#pragma once
// Starts copies of the real Mivato program in a private desktop folder of
// their own: a temporary HOME and XDG runtime folder, the offscreen platform,
// and none of the switches that turn the single-instance guard off.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace mivato::test {
// A started copy; one still running when the test ends is killed.
class MivatoCopy : public QProcess {
public:
    ~MivatoCopy() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }
};

class MivatoCopies {
public:
    MivatoCopies();

    QString root() const { return dir_.path(); }
    QString runtimeFolder() const; // $XDG_RUNTIME_DIR of the copies
    QString guardFolder() const; // where the lock and the socket live
    QString socketPath() const;
    QString lockPath() const;
    QProcessEnvironment environment() const;

    // `allowMultiple`: the value of MIVATO_ALLOW_MULTIPLE_INSTANCES, or unset.
    std::unique_ptr<MivatoCopy> start(const QStringList& arguments = {},
        const std::optional<QByteArray>& allowMultiple = std::nullopt, const QString& workingDirectory = {}) const;

    // Waits until `copy` holds the lock and listens; false after 20 s.
    bool waitUntilHolding(const QProcess& copy) const;
    // The pid written in the lock file, 0 when there is none.
    qint64 lockHolder() const;

private:
    QTemporaryDir dir_;
};

QString mivatoProgram();
// What a finished copy wrote to its standard error.
QString errorOutput(QProcess& copy);
} // namespace mivato::test
