/*
 * Launches the program inside a temporary folder tree and tells from outside when a launched copy
 * has become the running instance. The constructor makes the home and runtime folders,
 * environment() points a child at them, and start() launches it. The lock and socket paths derive
 * from the same root, so lockHolder() and waitUntilHolding() look where that child was sent.
 */
#include "MivatoCopies.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace mivato::test {
QString mivatoProgram()
{
    return QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato");
}

QString errorOutput(QProcess& copy)
{
    return QString::fromLocal8Bit(copy.readAllStandardError());
}

MivatoCopies::MivatoCopies()
{
    QDir(root()).mkpath(QStringLiteral("home"));
    QDir(root()).mkpath(QStringLiteral("runtime"));
    // Owner-only access, mode 0700, is what the XDG base directory rules ask of a runtime folder.
    QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString MivatoCopies::runtimeFolder() const
{
    return root() + QStringLiteral("/runtime");
}
QString MivatoCopies::guardFolder() const
{
    return runtimeFolder() + QStringLiteral("/app.mivato.Mivato");
}
QString MivatoCopies::socketPath() const
{
    return guardFolder() + QStringLiteral("/instance.sock");
}
QString MivatoCopies::lockPath() const
{
    return guardFolder() + QStringLiteral("/instance.lock");
}

QProcessEnvironment MivatoCopies::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the XDG folders unset, their defaults fall under the private HOME set below.
    for (const char* name : { "MIVATO_ALLOW_MULTIPLE_INSTANCES", "MIVATO_TEST_HOST", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
             "XDG_CACHE_HOME", "QT_LOGGING_RULES" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), root() + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

std::unique_ptr<MivatoCopy> MivatoCopies::start(
    const QStringList& arguments, const std::optional<QByteArray>& allowMultiple, const QString& workingDirectory) const
{
    auto copy = std::make_unique<MivatoCopy>();
    QProcessEnvironment environment = this->environment();
    // An empty value still sets the variable; only nullopt leaves it unset.
    if (allowMultiple)
        environment.insert(QStringLiteral("MIVATO_ALLOW_MULTIPLE_INSTANCES"), QString::fromUtf8(*allowMultiple));
    copy->setProcessEnvironment(environment);
    copy->setWorkingDirectory(workingDirectory.isEmpty() ? root() : workingDirectory);
    copy->start(mivatoProgram(), arguments);
    copy->waitForStarted();
    return copy;
}

qint64 MivatoCopies::lockHolder() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    // The lock object is only asked for its information and never locked, so looking does not
    // compete with the copies.
    QLockFile lock(lockPath());
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool MivatoCopies::waitUntilHolding(const QProcess& copy) const
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20'000) {
        // Comes before the pid comparison because a process that is not running has pid 0, which
        // would equal lockHolder()'s answer for no lock.
        if (copy.state() == QProcess::NotRunning)
            return false;
        if (lockHolder() == copy.processId() && QFileInfo(socketPath()).exists())
            return true;
        QThread::msleep(10);
    }
    return false;
}
} // namespace mivato::test
