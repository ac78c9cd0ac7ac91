/*
 * Runs batches through the notifier and reads what reaches a fake notification server on the
 * session bus. Calls go from the notifier through NotificationCenter to D-Bus and arrive only
 * while the event loop turns, so texts are awaited and silence is checked after a fixed pause. A
 * start opens a batch and its end posts at most once. The last three tests need no fake server:
 * they check the permission rule, the escaping and the log line of a failed post.
 */
#include "queue/CompletionNotifier.h"
#include "platform/desktop/NotificationCenter.h"
#include "support/FakeNotificationServer.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
class CompletionNotifierTest : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so without a bus the tests of this
    // fixture do not fail.
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "needs a session bus (scripts/test-env.sh)";
        ASSERT_TRUE(server.publish());
    }

    test::FakeNotificationServer server;
};
} // namespace

TEST_F(CompletionNotifierTest, OneNotificationPerBatchWithExactTexts)
{
    NotificationCenter center;
    CompletionNotifier notifier(
        &center, [] { return true; }, [] { return false; });

    notifier.batchStarted();
    notifier.batchEnded(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 1; }, 5000));
    EXPECT_EQ(server.received[0].summary, "Transcription complete");
    EXPECT_EQ(server.received[0].body, "3 files are ready.");
    EXPECT_EQ(server.received[0].app, "Mivato");
    EXPECT_TRUE(server.received[0].actions.isEmpty());

    // The first end has used up this batch's notification; a new batchStarted is needed before
    // another can be posted.
    notifier.batchEnded(3); // no new batch in between
    QTest::qWait(300);
    EXPECT_EQ(server.received.size(), 1);

    notifier.batchStarted();
    notifier.batchEnded(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 2; }, 5000));
    EXPECT_EQ(server.received[1].body, "1 file is ready.");

    // A batch that finished no file stays silent, although body(0) does have a text.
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
    // The second callback answers true here, which holds the notification back. The flag must stay
    // false: a withheld notification does not use up the batch's one.
    notifier.batchEnded(2);
    QTest::qWait(300);
    EXPECT_TRUE(server.received.isEmpty());
    EXPECT_FALSE(notifier.alreadyNotifiedForBatch);
}

TEST(CompletionNotifying, PermissionAskedOnceForLongMedia)
{
    struct Recorder : CompletionNotifying {
        int asked = 0;
        QList<long long> posted;
        void requestAuthorization() override { ++asked; }
        void postCompletionNotification(long long count) override { posted.append(count); }
    } notifier;
    // The threshold includes its own value: 299 does not ask, 300 does, and 4000 no longer asks
    // because the request is remembered.
    notifier.mediaPrepared(299.0);
    EXPECT_EQ(notifier.asked, 0);
    notifier.mediaPrepared(300.0);
    notifier.mediaPrepared(4000.0);
    EXPECT_EQ(notifier.asked, 1);
    EXPECT_TRUE(notifier.hasRequestedPermission);

    EXPECT_EQ(CompletionNotifier::body(0), "0 files are ready.");
    EXPECT_EQ(CompletionNotifier::body(12), "12 files are ready.");
}

// The ampersand is escaped once: those of the entities made for the angle brackets must not become
// &amp; in turn.
TEST(NotificationCenter, BodyIsEscapedForMarkup)
{
    EXPECT_EQ(NotificationCenter::escapedForMarkup("<b>a & b</b>"), "&lt;b&gt;a &amp; b&lt;/b&gt;");
}

TEST(NotificationCenter, FailureIsLoggedWithoutAServer)
{
    // Without the variable this run only passes the test's name on to the private bus helper; the
    // checks below are for the run that has it set.
    if (!qEnvironmentVariableIsSet(test::privateBusVariable)) {
        test::runOnAPrivateBus("NotificationCenter.FailureIsLoggedWithoutAServer");
        return;
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    auto* bus = QDBusConnection::sessionBus().interface();
    // The name must be neither owned nor activatable, since the bus could otherwise start a server
    // on demand and the post would succeed.
    ASSERT_FALSE(bus->isServiceRegistered("org.freedesktop.Notifications"));
    ASSERT_FALSE(bus->activatableServiceNames().value().contains("org.freedesktop.Notifications"));
    test::LogCapture logs;
    NotificationCenter center;
    CompletionNotifier notifier(
        &center, [] { return false; }, [] { return false; });
    // Called directly, past the batch rules. The failure is reported later, so the log is polled
    // while the event loop runs.
    notifier.postCompletionNotification(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logs.messages("completion-notifier").isEmpty(); }, 10000));
    EXPECT_TRUE(
        logs.messages("completion-notifier").first().startsWith("failed to schedule completion notification: "));
}
