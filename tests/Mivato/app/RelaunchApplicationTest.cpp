// The relaunch watchdog as a real child shell: it waits for a process to end
// and then runs a binary whose path the shell must take as data.
#include "app/RelaunchApplication.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Polls about every 20 ms and keeps the event loop going. The condition is tested once more after
// the loop, so one that turns true right at the deadline still counts.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return condition();
}
} // namespace

TEST(RelaunchApplicationTest, TheNewCopyStartsOnlyAfterTheOldOneHasGone)
{
    QTemporaryDir root;
    // Quote, variable and semicolon are all legal in a folder name. If the shell evaluated the
    // path, `touch pwned` would leave a file, which the last two checks look for.
    const QString folder = root.filePath(QStringLiteral("It's a $HOME; touch pwned"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = root.filePath(QStringLiteral("marker"));
    const QString executable = folder + QStringLiteral("/Mivato 'new'; $(id)");
    {
        // The inner scope closes the file before it is run. Linux refuses to execute a file that
        // is still open for writing, and the script's text might not be flushed yet.
        QFile script(executable);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
    }
    QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess old;
    old.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    ASSERT_TRUE(old.waitForStarted());
    int quits = 0;
    test::LogCapture log;
    // Returns and asks the app to quit while the old process is still alive; the waiting is left
    // to the child shell.
    EXPECT_TRUE(relaunchApplication(QStringLiteral("/bin/sh"), old.processId(), executable, [&] { ++quits; }));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(log.messages("relaunch"), QStringList { "relaunching" });

    // Expected to fail, so this always takes the full 600 ms when the test passes.
    EXPECT_FALSE(waitFor([&] { return QFile::exists(marker); }, 600)) << "started while the old copy ran";
    old.kill();
    ASSERT_TRUE(old.waitForFinished()); // reaped, so kill -0 fails
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }, 5000));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pwned")));
}

TEST(RelaunchApplicationTest, AWatchdogThatCannotStartIsLoggedAndTheAppKeepsRunning)
{
    int quits = 0;
    test::LogCapture log;
    // The shell's path is a parameter, so a path that does not exist forces the start to fail.
    EXPECT_FALSE(relaunchApplication(QStringLiteral("/nonexistent/sh"), QCoreApplication::applicationPid(),
        QStringLiteral("/bin/true"), [&] { ++quits; }));
    EXPECT_EQ(quits, 0);
    ASSERT_EQ(log.messages("relaunch").size(), 1);
    EXPECT_TRUE(log.messages("relaunch")[0].startsWith("relaunch watchdog failed to start: "))
        << log.messages("relaunch")[0].toStdString();
}
