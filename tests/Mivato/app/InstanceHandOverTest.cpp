// The holder's side of the single-instance guard, taken by this test process
// with an application delegate and a composition root under a test host; the
// other side is the real program, a foreign user, or raw bytes.
#include "app/InstanceHandOver.h"

#include "AppFakes.h"
#include "MivatoCopies.h"
#include "app/AppDelegate.h"
#include "app/AppEnvironment.h"
#include "app/LaunchArguments.h"
#include "app/SingleInstanceGuard.h"
#include "dictation/AppState.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace mivato;

namespace {
// This process claims the guard first, which makes every program started later the yielding side.
// Received files travel from the guard through its receiver to the delegate, and from there into
// the environment's pending list, where the tests read them.
class InstanceHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(guard.claim({}, copies.root()), SingleInstanceGuard::Result::proceed);
        ASSERT_TRUE(guard.isHolder());
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        environment = std::make_unique<AppEnvironment>(state, std::make_shared<test::FakeCapture>(), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options);
        delegate.setEnvironment(environment.get());
        // Connected after the delegate has its environment, because a delegate without one drops
        // the files it is given. The count the delegate returns is what the guard reports back to
        // the sender.
        guard.setReceiver([this](const QList<QUrl>& files) { return delegate.openURLs(files); });
    }

    // Runs the real program with `arguments` from `workingDirectory` and waits
    // until it has ended, serving hand-overs meanwhile.
    void handOver(const QStringList& arguments, const QString& workingDirectory)
    {
        auto copy = copies.start(arguments, std::nullopt, workingDirectory);
        // Polling keeps the event loop turning, so the holder can answer while the copy is still
        // waiting to end.
        QTRY_VERIFY_WITH_TIMEOUT(copy->state() == QProcess::NotRunning, 20'000);
        EXPECT_EQ(copy->exitCode(), 0);
        const QString output = test::errorOutput(*copy);
        // The pid in the message is this test's own, which proves that the copy found this holder
        // and not another running instance.
        EXPECT_TRUE(output.contains(QStringLiteral("another Mivato is already running (pid %1), yielding")
                                        .arg(QCoreApplication::applicationPid())))
            << output.toStdString();
    }

    // Members are declared before those built from them: the copies supply the guard's folder, and
    // the store backs the preferences. The delegate comes last and so is destroyed before the
    // environment it points to.
    test::TempHome home;
    test::MivatoCopies copies;
    SingleInstanceGuard guard { copies.guardFolder() };
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    std::unique_ptr<AppEnvironment> environment;
    AppDelegate delegate;
};

// Holds a raw client open while the event loop lets the holder read it.
void sendBytes(const QString& socketPath, const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    ASSERT_TRUE(socket.waitForConnected(5000));
    // Writing only queues the bytes. The wait below also ends when the connection is gone, because
    // the holder may cut off an over-long message before all of it has been sent.
    socket.write(bytes);
    // The holder reads in this same thread, so the bytes go out while the loop turns.
    QTRY_VERIFY_WITH_TIMEOUT(socket.bytesToWrite() == 0 || socket.state() != QLocalSocket::ConnectedState, 20'000);
    socket.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QLocalSocket::UnconnectedState, 5000);
}
} // namespace

TEST_F(InstanceHandOverTest, ALaterCopysFilesArriveAbsoluteInOneChangeInTheirOrder)
{
    QDir(copies.root()).mkpath(QStringLiteral("work"));
    const QString work = copies.root() + QStringLiteral("/work");
    const QString elsewhere = copies.root() + QStringLiteral("/other folder/b.mp3");
    // Counts change signals, not files: two files arriving together must cause a single change.
    QSignalSpy changes(environment.get(), &AppEnvironment::pendingFileURLsChanged);

    // The files are never created, as only their names matter here. The relative one resolves
    // against the copy's working folder, not against this process's.
    handOver({ QStringLiteral("a.wav"), QUrl::fromLocalFile(elsewhere).toString() }, work);

    QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 1, 5000);
    EXPECT_EQ(environment->pendingFileURLs(),
        (QList<QUrl> { QUrl::fromLocalFile(work + QStringLiteral("/a.wav")), QUrl::fromLocalFile(elsewhere) }));
}

TEST_F(InstanceHandOverTest, MalformedAndOverLongMessagesAreDroppedAndTheHolderKeepsServing)
{
    QSignalSpy activations(&guard, &SingleInstanceGuard::activationRequested);
    test::LogCapture log;
    struct Row {
        const char* name;
        QByteArray bytes;
        QString logged;
    };
    // With the 9-byte header, the leading slash and the closing NUL, the whole message comes to
    // maxMessageBytes + 1035 bytes.
    const QByteArray longPath = '/' + QByteArray(InstanceHandOver::maxMessageBytes + 1024, 'a');
    // Explicit lengths keep the NUL bytes, at which a plain C string would end. "activate", its
    // NUL, "a.wav" and another NUL make 15 bytes. In the unterminated row the same 15 bytes end
    // with the last letter of "/x.wav", leaving the terminator out.
    const std::vector<Row> table {
        { "junk", QByteArray("\x01\x02 rm -rf ~\n", 12),
            QStringLiteral("hand-over dropped: not an activation message") },
        { "a relative path", QByteArray("activate\0a.wav\0", 15),
            QStringLiteral("hand-over dropped: entry 1 is not an absolute path") },
        { "an unterminated path", QByteArray("activate\0/x.wav", 15),
            QStringLiteral("hand-over dropped: the last path is not terminated") },
        { "over-long", QByteArray("activate\0", 9) + longPath + '\0',
            QStringLiteral("hand-over dropped: message longer than %1 bytes").arg(InstanceHandOver::maxMessageBytes) },
    };
    for (const Row& row : table) {
        // Emptied for each row, so a message logged for an earlier row cannot satisfy this one.
        log.clear();
        sendBytes(guard.socketPath(), row.bytes);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(row.logged), 5000);
        EXPECT_EQ(activations.count(), 0) << row.name;
    }

    // Still serving: the real program hands over as usual.
    const QString file = copies.root() + QStringLiteral("/talk.wav");
    // The count reaches 1 with this hand-over, so none of the dropped messages was counted as an
    // activation.
    handOver({ file }, copies.root());
    QTRY_COMPARE_WITH_TIMEOUT(activations.count(), 1, 5000);
    EXPECT_EQ(environment->pendingFileURLs(), QList<QUrl> { QUrl::fromLocalFile(file) });
}

TEST_F(InstanceHandOverTest, RepeatedFullHandOversKeepOneHandOverOfFilesWaitingTheEarliestFirst)
{
    QSignalSpy activations(&guard, &SingleInstanceGuard::activationRequested);
    test::LogCapture log;
    // Long paths, as a peer that wants to fill memory would send them.
    const QString padding(InstanceHandOver::maxPathBytes - 64, QLatin1Char('p'));
    // Round and index make every path distinct, so a path in the pending list tells which round it
    // came from. With a one-digit round and a four-digit index the text around the padding takes
    // 18 bytes, which leaves the path 46 bytes below maxPathBytes.
    const auto batch = [&](int round) {
        QStringList paths;
        for (int i = 0; i < InstanceHandOver::maxFiles; ++i)
            paths.append(QStringLiteral("/media/%1/%2-%3.wav").arg(padding).arg(round).arg(i));
        return paths;
    };
    // Each round still counts as an activation, even though the files of the last three find the
    // list full and are refused.
    for (int round = 0; round < 4; ++round) {
        sendBytes(guard.socketPath(), InstanceHandOver::encode(batch(round)));
        QTRY_COMPARE_WITH_TIMEOUT(activations.count(), round + 1, 5000);
    }

    const QList<QUrl>& pending = environment->pendingFileURLs();
    // Checked with an assertion because the first and last entries are read next, which an empty
    // list does not have.
    ASSERT_EQ(pending.size(), AppEnvironment::maxPendingFiles);
    // Both ends come from round 0: the earliest batch stays whole, and later ones neither push it
    // out nor mix into it.
    EXPECT_EQ(pending.front(), QUrl::fromLocalFile(batch(0).front()));
    EXPECT_EQ(pending.back(), QUrl::fromLocalFile(batch(0).back()));
    EXPECT_TRUE(log.contains(QStringLiteral("1024 opened files refused: 1024 are already waiting")));

    // Once the transcribe screen took them, new files are welcome again.
    EXPECT_EQ(environment->takePendingFileURLs().size(), AppEnvironment::maxPendingFiles);
    const QString file = copies.root() + QStringLiteral("/talk.wav");
    sendBytes(guard.socketPath(), InstanceHandOver::encode({ file }));
    // Four full rounds and this single file make five activations.
    QTRY_COMPARE_WITH_TIMEOUT(activations.count(), 5, 5000);
    EXPECT_EQ(environment->pendingFileURLs(), QList<QUrl> { QUrl::fromLocalFile(file) });
}

// The holder's GUI thread (this one) is busy for longer than a sender is
// given to finish, while a sender trickles a thousand files in: the time
// limit measures the sender, so nothing is dropped, and once the GUI thread
// is back the files are taken and the sender hears how many.
TEST_F(InstanceHandOverTest, AThousandFilesSentWhileTheHolderIsBusyArriveWholeAndAreAnswered)
{
    QStringList paths;
    for (int i = 0; i < 1000; ++i)
        paths.append(copies.root() + QStringLiteral("/media/talk %1.wav").arg(i));
    // Encoded before the thread starts, which then only reads the message.
    const QByteArray message = InstanceHandOver::encode(paths);
    QByteArray reply;
    // The sender blocks on its socket, so it needs a thread and a socket of its own while this
    // thread plays the busy holder. If it cannot connect, the reply stays empty and the comparison
    // below fails.
    std::thread sender([&] {
        QLocalSocket socket;
        socket.connectToServer(guard.socketPath());
        if (!socket.waitForConnected(5000))
            return;
        // Half of the message goes out, then a pause, then the rest, so the holder has to keep a
        // partial message and join the pieces.
        socket.write(message.first(message.size() / 2));
        socket.waitForBytesWritten(5000);
        QThread::msleep(300);
        socket.write(message.sliced(message.size() / 2));
        socket.waitForBytesWritten(5000);
        // The reply ends with a newline. Until that arrives the sender keeps reading, giving up
        // after 60 seconds of silence.
        while (!reply.endsWith('\n') && socket.waitForReadyRead(60'000))
            reply += socket.readAll();
    });
    // A plain sleep, not a polling wait: the event loop must stand still for a second longer than
    // the receive limit.
    QThread::msleep(SingleInstanceGuard::receiveTimeoutMs + 1000);
    QTRY_COMPARE_WITH_TIMEOUT(environment->pendingFileURLs().size(), paths.size(), 10'000);
    // The thread writes the reply, so it may be read only after the join.
    sender.join();
    // The sender hears the number actually taken, here 1000.
    EXPECT_EQ(reply, InstanceHandOver::encodeReply(paths.size()));
    EXPECT_EQ(LaunchArguments::localFilePaths(environment->pendingFileURLs()), paths);
}

TEST_F(InstanceHandOverTest, ACopyUnderAnotherUserCannotHandAnythingOver)
{
    // Only root can start a process under another user id, so the test is skipped for ordinary
    // users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user id needs root to switch to";
    QSignalSpy activations(&guard, &SingleInstanceGuard::activationRequested);
    test::LogCapture log;
    // Open the folders as far as a misconfigured system might, so the other
    // user reaches the socket itself and the peer check is what stops it.
    for (const QString& folder : { copies.root(), copies.runtimeFolder(), copies.guardFolder() })
        QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ExeOther);
    // Sets read, write and execute for owner, user, group and others. Connecting to a Unix socket
    // takes write permission on it.
    QFile::setPermissions(guard.socketPath(), QFileDevice::Permissions(0x7777));

    // Clearing the supplementary groups matters as well, since the client would otherwise keep
    // those of root and might gain access through them.
    const QStringList asNobody { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
        QStringLiteral("--clear-groups") };
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    // The client speaks the real message format, so its content alone would be accepted and only
    // the user id can be the reason for refusal.
    client.start(QStringLiteral("setpriv"),
        asNobody
            + QStringList { QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                QStringLiteral("import socket, sys\n"
                               "s = socket.socket(socket.AF_UNIX)\n"
                               "s.connect(sys.argv[1])\n"
                               "try:\n"
                               "    s.sendall(b'activate\\0/tmp/planted.wav\\0')\n"
                               "except (BrokenPipeError, ConnectionResetError):\n"
                               "    pass\n" // refused while it spoke: the receiver checks the peer at once
                               "s.close()\n"),
                guard.socketPath() });
    QTRY_VERIFY_WITH_TIMEOUT(client.state() == QProcess::NotRunning, 20'000);
    // Shows that the client did connect. Had it been stopped at the folders or the socket file,
    // Python would have ended with an error and the peer check would not have been reached.
    ASSERT_EQ(client.exitCode(), 0) << client.readAll().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(
        log.contains(QStringLiteral("hand-over refused: uidMismatch(peer: 65534, expected: 0)")), 5000);

    // The real program as that user does not even use a folder that is not its own.
    test::MivatoCopy copy;
    // The same environment as any other copy, so this one looks for the guard in the holder's
    // folders and meets them as a different user.
    copy.setProcessEnvironment(copies.environment());
    copy.setWorkingDirectory(QStringLiteral("/"));
    QByteArray output;
    // Collected as it arrives, because the wait below looks for the message and not for the end of
    // the program, which may still be running then.
    QObject::connect(&copy, &QProcess::readyReadStandardError, [&] { output += copy.readAllStandardError(); });
    copy.start(
        QStringLiteral("setpriv"), asNobody + QStringList { test::mivatoProgram(), QStringLiteral("/tmp/b.wav") });
    QTRY_VERIFY_WITH_TIMEOUT(output.contains("single-instance guard unavailable"), 20'000);
    // Leaves time for a stray hand-over to arrive before the counts are checked.
    QTest::qWait(200);
    EXPECT_EQ(activations.count(), 0);
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());
}

// Two kinds of early files are told apart: those given to the constructor are kept until the
// environment is set, while those opened in the meantime are lost.
TEST(AppDelegate, FilesBeforeTheRootAreDroppedAndLaunchFilesWaitForIt)
{
    test::TempHome home;
    MemoryPreferenceStore store;
    AppState state;
    AppEnvironment::Options options;
    options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
    AppEnvironment environment(state, std::make_shared<test::FakeCapture>(), nullptr, {}, nullptr, std::nullopt,
        AppPreferences(store), options);
    const QUrl launch = QUrl::fromLocalFile(QStringLiteral("/media/launch.wav"));
    const QUrl early = QUrl::fromLocalFile(QStringLiteral("/media/early.wav"));
    const QUrl later = QUrl::fromLocalFile(QStringLiteral("/media/later.wav"));

    AppDelegate delegate({ launch });
    delegate.openURLs({ early });
    delegate.setEnvironment(&environment);
    EXPECT_EQ(environment.pendingFileURLs(), QList<QUrl> { launch });
    // The web link is left out of the pending list, which takes local files only.
    delegate.openURLs({ later, QUrl(QStringLiteral("https://example.com/x.mp3")) });
    EXPECT_EQ(environment.pendingFileURLs(), (QList<QUrl> { launch, later }));
}

TEST(LaunchArguments, MakePathsAbsoluteAgainstTheStartingFolderAndKeepOtherLinksAsTheyAre)
{
    // Six arguments give five URLs, since the empty one yields nothing. "../up/b.mp3" climbs from
    // /home/me/work to /home/me/up, the %20 in the file link becomes a space, and "notes: 1.wav"
    // stays a file name although its colon resembles a URL scheme.
    const QList<QUrl> urls = LaunchArguments::openedURLs(
        { QStringLiteral("a.wav"), QStringLiteral("../up/b.mp3"), QStringLiteral("file:///media/c%20d.m4a"), QString(),
            QStringLiteral("https://example.com/e.mp3"), QStringLiteral("notes: 1.wav") },
        QStringLiteral("/home/me/work"));
    EXPECT_EQ(urls,
        (QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/home/me/work/a.wav")),
            QUrl::fromLocalFile(QStringLiteral("/home/me/up/b.mp3")),
            QUrl::fromLocalFile(QStringLiteral("/media/c d.m4a")), QUrl(QStringLiteral("https://example.com/e.mp3")),
            QUrl::fromLocalFile(QStringLiteral("/home/me/work/notes: 1.wav")) }));
    // The web link has no local path, which leaves four of the five.
    EXPECT_EQ(LaunchArguments::localFilePaths(urls).size(), 4);
}

TEST(InstanceHandOver, AMessageCarriesAnyPathBackExactlyAndOnlyABoundedList)
{
    // A NUL ends each path, so a newline inside a name does not split it.
    const QStringList paths { QStringLiteral("/media/a.wav"), QStringLiteral("/media/with\nnewline and ünïcode.mp3") };
    QString problem;
    EXPECT_EQ(InstanceHandOver::decode(InstanceHandOver::encode(paths), problem), paths);
    // An empty list is a valid message that only activates, and differs from a failed decode,
    // which carries no list at all.
    EXPECT_EQ(InstanceHandOver::decode(InstanceHandOver::encode({}), problem), QStringList {});

    QStringList many;
    for (int i = 0; i < InstanceHandOver::maxFiles + 5; ++i)
        many.append(QStringLiteral("/media/%1.wav").arg(i));
    // The sending side cuts the list to maxFiles, so its own messages stay within what decoding
    // accepts.
    const auto decoded
        = InstanceHandOver::decode(InstanceHandOver::encode(many + QStringList { "relative.wav" }), problem);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), InstanceHandOver::maxFiles);

    // The length 9 takes in the NUL after the word, just as 3 does for each "/m" below.
    QByteArray tooMany("activate", 9);
    // Runs up to and including maxFiles, one path more than allowed. Built by hand because
    // encoding would have shortened the list.
    for (int i = 0; i <= InstanceHandOver::maxFiles; ++i)
        tooMany += QByteArray("/m", 3);
    EXPECT_FALSE(InstanceHandOver::decode(tooMany, problem));
    EXPECT_EQ(problem, QStringLiteral("more than %1 files").arg(InstanceHandOver::maxFiles));
}
