// The single-instance guard as users meet it: real copies of the program,
// started side by side in a private runtime folder.
#include "MivatoCopies.h"

#include "app/SingleInstanceGuard.h"
#include "queue/TranscriptionQueueStore.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <QHash>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

using namespace mivato;
using test::MivatoCopies;

namespace {
QString yieldLine(qint64 pid)
{
    return QStringLiteral("another Mivato is already running (pid %1), yielding").arg(pid);
}

// A yielding copy must be gone well within this; one that stays is running.
constexpr int exitWithinMs = 20'000;
} // namespace

TEST(SingleInstanceGuard, ASecondCopyEndsWithStatusZeroNamingTheRunningCopy)
{
    MivatoCopies copies;
    auto first = copies.start();
    ASSERT_TRUE(copies.waitUntilHolding(*first)) << test::errorOutput(*first).toStdString();
    EXPECT_EQ(test::fileMode(copies.guardFolder()) & 0777, 0700u)
        << "the lock and the socket live in a folder only the user can enter";

    auto second = copies.start({ QStringLiteral("a.wav") });
    ASSERT_TRUE(second->waitForFinished(exitWithinMs));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(test::errorOutput(*second).contains(yieldLine(first->processId())));
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST(SingleInstanceGuard, CopiesStartedTogetherLeaveExactlyOneRunning)
{
    MivatoCopies copies;
    for (int round = 0; round < 15; ++round) {
        auto a = copies.start();
        auto b = copies.start();
        ASSERT_TRUE(a->waitForStarted() && b->waitForStarted());
        // Whichever yields ends quickly; the other keeps running.
        QProcess* yielded = nullptr;
        QProcess* survivor = nullptr;
        for (int waited = 0; waited < exitWithinMs && !yielded; waited += 20) {
            if (a->waitForFinished(10))
                yielded = a.get(), survivor = b.get();
            else if (b->waitForFinished(10))
                yielded = b.get(), survivor = a.get();
        }
        ASSERT_NE(yielded, nullptr) << "round " << round << ": neither copy yielded";
        EXPECT_EQ(yielded->exitCode(), 0) << "round " << round;
        EXPECT_TRUE(copies.waitUntilHolding(*survivor)) << "round " << round << ": no copy runs";
        EXPECT_TRUE(test::errorOutput(*yielded).contains(yieldLine(survivor->processId()))) << "round " << round;
        // Ending the survivor the hard way leaves its lock behind for the next round.
        survivor->kill();
        survivor->waitForFinished();
    }
}

TEST(SingleInstanceGuard, TheAllowMultipleSwitchTurnsTheGuardOffOnlyForValuesOutsideTheFour)
{
    MivatoCopies copies;
    auto holder = copies.start();
    ASSERT_TRUE(copies.waitUntilHolding(*holder));

    struct Row {
        std::optional<QByteArray> value;
        bool guardOn;
    };
    const std::vector<Row> table {
        { QByteArray("1"), false },
        { QByteArray("true"), false },
        { QByteArray("YES"), false },
        { QByteArray("xyz"), false },
        { QByteArray(""), true },
        { QByteArray("0"), true },
        { QByteArray("False"), true },
        { QByteArray("NO"), true },
        { std::nullopt, true },
    };
    std::vector<std::unique_ptr<test::MivatoCopy>> started;
    for (const Row& row : table)
        started.push_back(copies.start({}, row.value));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const char* value = table[i].value ? table[i].value->constData() : "(unset)";
        if (table[i].guardOn) {
            ASSERT_TRUE(started[i]->waitForFinished(exitWithinMs)) << value;
            EXPECT_EQ(started[i]->exitCode(), 0) << value;
            EXPECT_TRUE(test::errorOutput(*started[i]).contains(yieldLine(holder->processId()))) << value;
        }
    }
    // The copies that ignore the guard had as long as the yielding ones to
    // end, and more; they are still running.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].guardOn) {
            EXPECT_EQ(started[i]->state(), QProcess::Running) << table[i].value->constData();
        }
    }

    // The pure table, for the values a process environment cannot carry apart.
    EXPECT_FALSE(SingleInstanceGuard::allowsMultipleInstances(std::nullopt));
    EXPECT_FALSE(SingleInstanceGuard::allowsMultipleInstances(QByteArray("fAlSe")));
    EXPECT_TRUE(SingleInstanceGuard::allowsMultipleInstances(QByteArray(" 0")));
}

TEST(SingleInstanceGuard, ALockLeftByAKilledHolderDoesNotBlockTheNextStart)
{
    MivatoCopies copies;
    auto first = copies.start();
    ASSERT_TRUE(copies.waitUntilHolding(*first));
    first->kill(); // SIGKILL: no chance to clean up
    ASSERT_TRUE(first->waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(copies.lockPath())) << "the killed holder's lock stays behind";
    ASSERT_TRUE(QFileInfo::exists(copies.socketPath())) << "and so does its socket";

    auto next = copies.start();
    ASSERT_TRUE(copies.waitUntilHolding(*next)) << test::errorOutput(*next).toStdString();

    // It really serves: a further copy yields to it.
    auto third = copies.start();
    ASSERT_TRUE(third->waitForFinished(exitWithinMs));
    EXPECT_EQ(third->exitCode(), 0);
    EXPECT_TRUE(test::errorOutput(*third).contains(yieldLine(next->processId())));
    EXPECT_EQ(next->state(), QProcess::Running);
}

// Five copies started at once, each with a thousand files: every copy hears
// that its files were taken, every file is queued exactly once, and SIGTERM
// then ends the running copy normally, its queue saved.
TEST(SingleInstanceGuard, FiveCopiesHandingOverAThousandFilesAtOnceQueueEveryFileOnce)
{
    MivatoCopies copies;
    auto holder = copies.start();
    ASSERT_TRUE(copies.waitUntilHolding(*holder)) << test::errorOutput(*holder).toStdString();

    constexpr int copiesStarted = 5;
    constexpr int filesEach = 1000;
    std::vector<std::unique_ptr<test::MivatoCopy>> senders;
    for (int c = 0; c < copiesStarted; ++c) {
        QStringList files;
        for (int i = 0; i < filesEach; ++i)
            files.append(copies.root() + QStringLiteral("/media/copy %1/talk %2.wav").arg(c).arg(i));
        senders.push_back(copies.start(files));
    }
    for (auto& sender : senders) {
        ASSERT_TRUE(sender->waitForFinished(120'000)); // a hang guard only
        EXPECT_EQ(sender->exitCode(), 0) << test::errorOutput(*sender).toStdString();
    }

    ::kill(pid_t(holder->processId()), SIGTERM);
    ASSERT_TRUE(holder->waitForFinished(60'000)); // a hang guard only
    EXPECT_EQ(holder->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(holder->exitCode(), 0) << test::errorOutput(*holder).toStdString();

    const QString queueFile
        = copies.root() + QStringLiteral("/home/.local/share/app.mivato.Mivato/transcription-queue.json");
    QHash<QString, int> queued;
    for (const TranscriptionJob& job : TranscriptionQueueStore(queueFile).load())
        if (const auto* file = std::get_if<JobSource::File>(&job.source.value))
            ++queued[file->path];
    EXPECT_EQ(queued.size(), copiesStarted * filesEach);
    for (int c = 0; c < copiesStarted; ++c)
        for (int i = 0; i < filesEach; ++i) {
            const QString path = copies.root() + QStringLiteral("/media/copy %1/talk %2.wav").arg(c).arg(i);
            ASSERT_EQ(queued.value(path), 1) << path.toStdString();
        }
}
