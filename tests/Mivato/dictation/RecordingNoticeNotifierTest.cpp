/*
 * Sends notices through a NotificationCenter to a fake server on the session bus and checks what
 * arrives there, or what is logged when no server exists. Delivery is asynchronous, so the tests
 * run the Qt event loop until the expected count is reached. The fixture publishes the server,
 * while the last test needs a bus without one and is therefore no fixture test.
 */
#include "dictation/RecordingNoticeNotifier.h"
#include "platform/desktop/NotificationCenter.h"
#include "support/FakeNotificationServer.h"
#include "support/LogCapture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
class RecordingNoticeNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp, so publish() is not tried without a bus and the test body
        // does not run.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "needs a session bus (scripts/test-env.sh)";
        ASSERT_TRUE(server.publish());
    }

    test::FakeNotificationServer server;
};
} // namespace

TEST_F(RecordingNoticeNotifierTest, EachNoticeIsOneNewNotificationTitledMivato)
{
    NotificationCenter center;
    RecordingNoticeNotifier notifier(&center);
    notifier.deliver(QStringLiteral("Microphone “USB Mic” disconnected."));
    // The same text again: two arrivals show that equal notices are not merged.
    notifier.deliver(QStringLiteral("Microphone “USB Mic” disconnected."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 2; }, 5000));
    for (const test::ReceivedNotification& notice : server.received) {
        EXPECT_EQ(notice.summary, "Mivato");
        EXPECT_EQ(notice.body, "Microphone “USB Mic” disconnected.");
        // In the desktop notification protocol, zero means that no earlier notification is
        // replaced.
        EXPECT_EQ(notice.replacesId, 0u);
    }
}

// Agent-written vocabulary notices carry outside text into a server that may
// read markup.
TEST_F(RecordingNoticeNotifierTest, OutsideTextIsEscapedOnlyWhereTheServerReadsMarkup)
{
    const struct {
        QStringList capabilities;
        QString body;
    } cases[] = {
        { { "body", "body-markup" }, "&lt;b&gt;a &amp; b&lt;/b&gt;" },
        { { "body" }, "<b>a & b</b>" },
    };
    for (const auto& c : cases) {
        // The server outlives the loop's turns. With the first notice left in place, the second
        // wait would pass at once and compare the old escaped text.
        server.received.clear();
        server.capabilities = c.capabilities;
        NotificationCenter center;
        RecordingNoticeNotifier notifier(&center);
        MCPVocabularyChangeNotifying& vocabulary = notifier;
        vocabulary.notifyVocabularyChange(QStringLiteral("<b>a & b</b>"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 1; }, 5000));
        EXPECT_EQ(server.received[0].body, c.body) << c.capabilities.join(',').toStdString();
    }
}

TEST(RecordingNoticeNotifier, WithoutAServerNothingIsSentAndNothingLogged)
{
    // Outside a private bus the test runs itself again by name on one and leaves the checking to
    // that run. The name passed below must stay equal to this test's name.
    if (!qEnvironmentVariableIsSet(test::privateBusVariable)) {
        test::runOnAPrivateBus("RecordingNoticeNotifier.WithoutAServerNothingIsSentAndNothingLogged");
        return;
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.Notifications"));
    test::LogCapture logs;
    NotificationCenter center;
    RecordingNoticeNotifier notifier(&center);
    notifier.deliver(QStringLiteral("dropped"));
    // Silence has no event to wait for, so a full second passes before the log is checked.
    QTest::qWait(1000);
    EXPECT_TRUE(logs.messages("recording-notice").isEmpty());
    notifier.requestAuthorizationIfNeeded();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !logs.messages("recording-notice").isEmpty(); }, 10000));
    EXPECT_TRUE(
        logs.messages("recording-notice").value(0).startsWith("failed to request notification authorization: "));
}
