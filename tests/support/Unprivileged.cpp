/*
 * Repeats the running test in a child process when the effective user is root, and judges it by
 * the child's exit code and output. setpriv drops the child to user and group 65534, where the
 * same function returns false and the test body runs. The EXPECT checks add their failures to the
 * parent's test.
 */
#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mivato::test {
bool rerunUnprivileged()
{
    if (::geteuid() != 0)
        return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite.Name as the filter selects this one test, which the check for "1 test" below relies
    // on.
    const QString name = QString::fromUtf8(test->test_suite_name()) + '.' + QString::fromUtf8(test->name());
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    EXPECT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) is needed to run this test as root";
    // True here too: the failure is already recorded, and the caller must not go on to the body as
    // root.
    if (setpriv.isEmpty())
        return true;

    // The child makes its own temporary home; nothing of root's private
    // folders is handed down.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : { "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR" })
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // The inherited working directory may be closed to the new user.
    child.setWorkingDirectory(QStringLiteral("/"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv,
        { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
            QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + name });
    EXPECT_TRUE(child.waitForFinished(120'000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Passed, not skipped: the failure path really ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test") && !output.contains("[  SKIPPED ]")) << output.toStdString();
    return true;
}
} // namespace mivato::test
