/*
 * Checks when a finished batch leads to a desktop notification and what it says, by playing the
 * notification server on the session bus and recording the calls that arrive. A notifier hands its
 * text to a notification centre, the call crosses the bus to the fake server, and the test waits
 * on the event loop until it shows up. The fixture owns the well-known bus name while a test runs.
 * The failure case needs a bus with no server on it, so that test starts its own program again
 * under a private bus.
 */
#include "services/CompletionNotifier.h"
#include "platform/desktop/NotificationCenter.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
struct Received {
    QString app, summary, body;
    QStringList actions;
    QVariantMap hints;
};

// Stands in for the desktop's notification server on its own bus connection.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Kept in order of arrival; the tests read both the number of calls and their texts from it.
    QList<Received> received;
    QStringList capabilities { QStringLiteral("body"), QStringLiteral("body-markup") };

public Q_SLOTS:
    // Name, parameter types and return type form the D-Bus signature that callers use, so they
    // must stay as they are. The unnamed parameters are part of it even though nothing here reads
    // them.
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
        const QStringList& actions, const QVariantMap& hints, int)
    {
        received.append({ app, summary, body, actions, hints });
        Q_EMIT notified();
        // The ID is the new length of the list, so the first call gets 1 and no call gets 0.
        return uint(received.size());
    }
    QStringList GetCapabilities() { return capabilities; }
    // D-Bus allows several return values: the returned string is the first, and the reference
    // parameters follow in their declared order.
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        vendor = "test";
        version = "1";
        spec = "1.2";
        return QStringLiteral("fake");
    }

Q_SIGNALS:
    void notified();
};

class CompletionNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip ends only this method and the test body; TearDown still runs, with no connection
        // made.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "needs a session bus (scripts/test-env.sh)";
        // A connection of its own lets calls from the default session connection travel over the
        // bus as they would to another process.
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-notifications"));
        // The object goes up before the name is claimed, so whoever finds the name also finds
        // something that answers.
        ASSERT_TRUE(bus_->registerObject("/org/freedesktop/Notifications", &server,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        // Test programs run in parallel on one bus; wait for another to let go of the name.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bus_->registerService("org.freedesktop.Notifications"); }, 30000));
    }
    void TearDown() override
    {
        // Null when SetUp skipped before connecting.
        if (bus_) {
            bus_->unregisterService("org.freedesktop.Notifications");
            bus_->unregisterObject("/org/freedesktop/Notifications");
            QDBusConnection::disconnectFromBus("fake-notifications");
        }
    }

    FakeNotificationServer server;
    // Declared after the server, so the connection goes away before the object registered on it.
    std::unique_ptr<QDBusConnection> bus_;
};
} // namespace

TEST_F(CompletionNotifierTest, OneNotificationPerBatchWithExactTexts)
{
    NotificationCenter center;
    // The second callback is what the next fixture test flips: true there holds the notification
    // back.
    CompletionNotifier notifier(
        &center, [] { return true; }, [] { return false; });

    notifier.batchStarted();
    notifier.batchEnded(3);
    // The call is answered on this thread, so the wait must run the event loop for it to arrive at
    // all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 1; }, 5000));
    EXPECT_EQ(server.received[0].summary, "Transcription complete");
    EXPECT_EQ(server.received[0].body, "3 files are ready.");
    EXPECT_EQ(server.received[0].app, "Mivato");
    EXPECT_TRUE(server.received[0].actions.isEmpty());

    notifier.batchEnded(3); // no new batch in between
    // That nothing arrives cannot be waited for as a condition, so the test gives a stray call 300
    // ms to appear.
    QTest::qWait(300);
    EXPECT_EQ(server.received.size(), 1);

    notifier.batchStarted();
    notifier.batchEnded(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 2; }, 5000));
    EXPECT_EQ(server.received[1].body, "1 file is ready.");

    // A batch that ends with no finished file stays silent, even though it was properly started.
    notifier.batchStarted();
    notifier.batchEnded(0);
    QTest::qWait(300);
    EXPECT_EQ(server.received.size(), 2);
}

TEST_F(CompletionNotifierTest, NothingWhileTheUserLooksAtTheResults)
{
    NotificationCenter center;
    CompletionNotifier notifier(
        &center, [] { return true; }, [] { return true; });
    notifier.batchEnded(2);
    QTest::qWait(300);
    EXPECT_TRUE(server.received.isEmpty());
    // A notification held back does not use up the batch's one notice.
    EXPECT_FALSE(notifier.alreadyNotifiedForBatch);
}

TEST(CompletionNotifying, PermissionAskedOnceForLongMedia)
{
    // Replaces only the two actions; the threshold and the asked-once rule under test come from
    // the base class.
    struct Recorder : CompletionNotifying {
        int asked = 0;
        QList<long long> posted;
        void requestAuthorization() override { ++asked; }
        void postCompletionNotification(long long count) override { posted.append(count); }
    } notifier;
    // The limit is inclusive: 299 seconds does not ask, 300 does, and 4000 finds that it has
    // already asked.
    notifier.mediaPrepared(299.0);
    EXPECT_EQ(notifier.asked, 0);
    notifier.mediaPrepared(300.0);
    notifier.mediaPrepared(4000.0);
    EXPECT_EQ(notifier.asked, 1);
    EXPECT_TRUE(notifier.hasRequestedPermission);

    EXPECT_EQ(CompletionNotifier::body(0), "0 files are ready.");
    EXPECT_EQ(CompletionNotifier::body(12), "12 files are ready.");
}

TEST(NotificationCenter, BodyIsEscapedForMarkup)
{
    // The ampersand has to be replaced first, or the one in a fresh &lt; would be escaped again
    // into &amp;lt;.
    EXPECT_EQ(NotificationCenter::escapedForMarkup("<b>a & b</b>"), "&lt;b&gt;a &amp; b&lt;/b&gt;");
}

namespace {
// Set only for the child process, where it tells the test to do the real check instead of starting
// yet another child.
constexpr const char* privateBusVariable = "MIVATO_TEST_PRIVATE_BUS";

// A session bus of its own that knows no services at all, so no notification
// server runs or can be started on it, whatever the desktop around offers.
void runOnAPrivateBus(const QString& testName)
{
    // Holds both the configuration and the bus socket, so it must outlive the child.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath("bus.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(folder.path())
                   .toUtf8());
    // Closing writes out what is still buffered before the bus daemon reads the file.
    file.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(privateBusVariable, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("dbus-run-session",
        { "--config-file=" + config, "--", QCoreApplication::applicationFilePath(), "--gtest_filter=" + testName });
    ASSERT_TRUE(child.waitForFinished(120'000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough, since a skipped test or a filter that matches nothing
    // also ends with 0.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test") && !output.contains("[  SKIPPED ]")) << output.toStdString();
}
} // namespace

TEST(NotificationCenter, FailureIsLoggedWithoutAServer)
{
    if (!qEnvironmentVariableIsSet(privateBusVariable)) {
        runOnAPrivateBus("NotificationCenter.FailureIsLoggedWithoutAServer");
        return;
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    auto* bus = QDBusConnection::sessionBus().interface();
    // Neither running nor startable on demand: with an activatable server the first call would
    // launch one and succeed.
    ASSERT_FALSE(bus->isServiceRegistered("org.freedesktop.Notifications"));
    ASSERT_FALSE(bus->activatableServiceNames().value().contains("org.freedesktop.Notifications"));
    test::LogCapture logs;
    NotificationCenter center;
    CompletionNotifier notifier(
        &center, [] { return false; }, [] { return false; });
    // Posts directly, without a batch, so the batch rules have no part in the outcome.
    notifier.postCompletionNotification(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logs.messages("completion-notifier").isEmpty(); }, 10000));
    EXPECT_TRUE(
        logs.messages("completion-notifier").first().startsWith("failed to schedule completion notification: "));
}

#include "CompletionNotifierTest.moc"
