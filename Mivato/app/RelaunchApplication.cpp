/*
 * Starts a detached shell that polls for the old process every 0.1 seconds, then replaces itself
 * with the binary through exec. The overload without parameters supplies this process's own pid,
 * path and quit call. The shell has to be running before quitting begins, since nothing else would
 * start the new copy.
 */
#include "app/RelaunchApplication.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QProcess>

namespace mivato {
namespace {
// "$1" is the pid to outlive, "$2" the binary; both stay data to the shell.
const QString watchdogScript = QStringLiteral(R"(while kill -0 "$1" 2>/dev/null; do sleep 0.1; done; exec "$2")");
} // namespace

bool relaunchApplication(const QString& shell, qint64 pid, const QString& executable, const std::function<void()>& quit)
{
    QProcess process;
    process.setProgram(shell);
    // The word after the script becomes "$0"; without it the pid would land there and the path in
    // "$1".
    process.setArguments(
        { QStringLiteral("-c"), watchdogScript, QStringLiteral("sh"), QString::number(pid), executable });
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 childPid = 0;
    if (!process.startDetached(&childPid)) {
        qCCritical(log::relaunch).noquote()
            << QStringLiteral("relaunch watchdog failed to start: %1").arg(process.errorString());
        return false;
    }
    qCDebug(log::relaunch).noquote() << QStringLiteral("relaunching");
    if (quit)
        quit();
    return true;
}

void relaunchApplication()
{
    relaunchApplication(QStringLiteral("/bin/sh"), QCoreApplication::applicationPid(),
        QCoreApplication::applicationFilePath(), [] { QCoreApplication::quit(); });
}
} // namespace mivato
