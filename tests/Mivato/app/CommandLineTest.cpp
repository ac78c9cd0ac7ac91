// The real program's command line, as a terminal user or a desktop launcher
// meets it: answers on the right stream with the right status, Qt's own
// options passed on, and no Qt abort when there is no desktop to open.
#include "app/CommandLine.h"

#include "MivatoCopies.h"
#include "app/SingleInstanceGuard.h"
#include "support/SpinUntil.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Starts out as a crash with status -1, so a result that was never filled in cannot pass for a
// clean exit.
struct Ended {
    QProcess::ExitStatus how = QProcess::CrashExit;
    int status = -1;
    QString out, err;
};

// Runs a copy to its end while this thread's event loop serves hand-overs.
Ended runCopy(const test::MivatoCopies& copies, const QStringList& arguments,
    const std::function<void(QProcessEnvironment&)>& adjust = {})
{
    test::MivatoCopy copy;
    QProcessEnvironment environment = copies.environment();
    if (adjust)
        adjust(environment);
    copy.setProcessEnvironment(environment);
    // Relative arguments resolve against this folder: "a.wav" becomes a.wav directly under the
    // copies' root.
    copy.setWorkingDirectory(copies.root());
    copy.start(test::mivatoProgram(), arguments);
    EXPECT_TRUE(test::spinUntil([&] { return copy.state() == QProcess::NotRunning; }, 20s));
    return { copy.exitStatus(), copy.exitCode(), QString::fromLocal8Bit(copy.readAllStandardOutput()),
        QString::fromLocal8Bit(copy.readAllStandardError()) };
}

// QT_QPA_PLATFORM goes as well, because it could select a platform such as offscreen that needs no
// display at all.
void withoutDesktop(QProcessEnvironment& environment)
{
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
}
} // namespace

TEST(CommandLine, HelpVersionAndRefusalsAreAnsweredWithoutADesktopAndNeverHandedOver)
{
    test::MivatoCopies copies;
    // The guard is taken before any copy starts, so a copy that got as far as the single-instance
    // check would find a holder, and the spy would count its hand-over.
    SingleInstanceGuard holder { copies.guardFolder() };
    ASSERT_EQ(holder.claim({}, copies.root()), SingleInstanceGuard::Result::proceed);
    QSignalSpy handedOver(&holder, &SingleInstanceGuard::activationRequested);

    struct Row {
        QStringList arguments;
        int status;
        QString out; // a pattern
        QString err; // exact
    };
    // Anchored at the front only, so the option list below the usage line can change without
    // touching this test.
    const QString usage = QStringLiteral("^Usage: Mivato \\[options\\] \\[files or links…\\]\n");
    // In the second row a file comes before the help option and help still wins. The refused rows
    // leave standard output empty and put their one sentence on standard error.
    const std::vector<Row> table {
        { { QStringLiteral("--help") }, 0, usage, {} },
        { { QStringLiteral("a.wav"), QStringLiteral("-h") }, 0, usage, {} },
        { { QStringLiteral("--version") }, 0, QStringLiteral("^Mivato \\d+\\.\\d+\\.\\d+\n$"), {} },
        { { QStringLiteral("--frobnicate"), QStringLiteral("a.wav") }, CommandLine::refusedStatus, QStringLiteral("^$"),
            QStringLiteral("Mivato: unknown option “--frobnicate”. Try “Mivato --help”.\n") },
        { { QStringLiteral("-platform") }, CommandLine::refusedStatus, QStringLiteral("^$"),
            QStringLiteral("Mivato: the option “-platform” needs a value. Try “Mivato --help”.\n") },
    };
    for (const Row& row : table) {
        const Ended ended = runCopy(copies, row.arguments, withoutDesktop);
        const std::string name = row.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(ended.how, QProcess::NormalExit) << name;
        EXPECT_EQ(ended.status, row.status) << name;
        EXPECT_TRUE(QRegularExpression(row.out).match(ended.out).hasMatch()) << name << ": " << ended.out.toStdString();
        EXPECT_EQ(ended.err, row.err) << name;
    }
    // A hand-over arrives through the event loop, so a late one gets 100 ms to show up before the
    // count is read.
    QTest::qWait(100);
    EXPECT_EQ(handedOver.count(), 0);
}

TEST(CommandLine, ADesktopThatCannotBeOpenedIsOnePlainSentence)
{
    test::MivatoCopies copies;
    struct Row {
        QStringList arguments;
        std::function<void(QProcessEnvironment&)> adjust;
        QString err;
    };
    // No guard is claimed here, so each copy goes on to open its desktop. The rows fail at
    // different points: no display named, a platform plugin that does not exist, and a named
    // display that does not answer.
    const std::vector<Row> table {
        { {}, withoutDesktop,
            QStringLiteral("Mivato needs a desktop: neither an X11 display (DISPLAY) nor a Wayland one "
                           "(WAYLAND_DISPLAY) is set.\n") },
        { { QStringLiteral("-platform"), QStringLiteral("xyz") }, {},
            QStringLiteral("Mivato could not open its windows: the window system “xyz” is not available.\n") },
        { { QStringLiteral("--platform=xcb") },
            [](QProcessEnvironment& environment) {
                withoutDesktop(environment);
                // The display is set again after being removed, which gets past the first row's
                // sentence and leaves the connection itself to fail.
                environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
            },
            QStringLiteral(
                "Mivato could not reach the desktop’s display; start it from inside your desktop session.\n") },
    };
    for (const Row& row : table) {
        const Ended ended = runCopy(copies, row.arguments, row.adjust);
        const std::string name = row.arguments.join(QLatin1Char(' ')).toStdString();
        // Qt aborts the process when it cannot load a platform, and that would show up here as a
        // crash exit.
        EXPECT_EQ(ended.how, QProcess::NormalExit) << name << " (no abort)";
        EXPECT_EQ(ended.status, 1) << name;
        EXPECT_EQ(ended.err, row.err) << name;
    }
}

// The platform option takes "offscreen" as its value, so that word must not be mistaken for a
// file. After the double dash even "-b.wav" is a file. Of seven arguments two files remain, in
// their given order.
TEST(CommandLine, QtOptionsALauncherPassesStillReachTheRunningCopyWithTheFiles)
{
    test::MivatoCopies copies;
    SingleInstanceGuard holder { copies.guardFolder() };
    ASSERT_EQ(holder.claim({}, copies.root()), SingleInstanceGuard::Result::proceed);
    // The receiver answers with how many files it took, here all of them.
    holder.setReceiver([](const QList<QUrl>& files) { return files.size(); });
    QSignalSpy handedOver(&holder, &SingleInstanceGuard::activationRequested);

    const Ended ended = runCopy(copies,
        { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a.wav"),
            QStringLiteral("--session=1234"), QStringLiteral("-reverse"), QStringLiteral("--"),
            QStringLiteral("-b.wav") });
    EXPECT_EQ(ended.status, 0) << ended.err.toStdString();
    // Stops the test on a miss, since the next check indexes the first emission and its first
    // argument.
    ASSERT_EQ(handedOver.count(), 1);
    EXPECT_EQ(handedOver[0][0].value<QList<QUrl>>(),
        (QList<QUrl> { QUrl::fromLocalFile(copies.root() + QStringLiteral("/a.wav")),
            QUrl::fromLocalFile(copies.root() + QStringLiteral("/-b.wav")) }));
}
