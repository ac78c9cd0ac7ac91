// The portal hotkey source against a portal of its own on the session bus:
// the requests answered through Request objects, the keys, a portal that goes
// away. The fake answers from this same thread, so a source that blocked on a
// reply would never get one.
#include "platform/wayland/PortalHotkeySource.h"
#include "platform/wayland/PortalKeyTable.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace mivato;
using Event = HotkeyEventSource::Event;
using Grab = HotkeyEventSource::Grab;

namespace {
// Plays the desktop portal on a bus connection of its own. Calls under the portal's path all reach
// handleMessage(), which answers directly, after a delay, or through a Request object's Response
// signal. State is unlocked because calls, timers and the tests share one thread.
class FakeDesktopPortal final : public QDBusVirtualObject {
public:
    struct Key {
        int evdevCode = 0;
        uint state = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // A named connection can be closed in the destructor without touching the shared sessionBus()
    // one.
    FakeDesktopPortal()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-desktop-portal")))
    {
    }
    ~FakeDesktopPortal() override { QDBusConnection::disconnectFromBus(bus_.name()); }

    bool start()
    {
        // The object goes up before the name, so a client that sees the name appear already finds
        // something to answer it.
        return bus_.registerVirtualObject(DesktopPortal::path, this, QDBusConnection::SubPath)
            && bus_.registerService(DesktopPortal::service);
    }
    // Gives up just the bus name; the object and the connection stay. Clients learn of it through
    // the change of name owner.
    void goAway() { bus_.unregisterService(DesktopPortal::service); }

    // Needs a shortcut session first, since the signal carries the handle stored by
    // answerThroughRequest(). The zero is the timestamp argument.
    void activate(const QString& id, bool pressed)
    {
        QDBusMessage signal = QDBusMessage::createSignal(DesktopPortal::path, GlobalShortcutsPortal::name,
            pressed ? QStringLiteral("Activated") : QStringLiteral("Deactivated"));
        signal << QVariant::fromValue(QDBusObjectPath(shortcutSession_)) << id << qulonglong(0) << QVariantMap();
        bus_.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QVariantList arguments = message.arguments();
        if (member == QLatin1String("Get")) {
            // Whatever property is asked for, the answer is the unsigned value 1 wrapped in a
            // variant.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
        } else if (member == QLatin1String("NotifyKeyboardKeycode")) {
            // Arguments 0 and 1 are the session and the options; the key code and its state
            // follow.
            keys.push_back({ arguments.at(2).toInt(), arguments.at(3).toUInt() });
            // Counts the calls still without a reply. A source that sent a second key before the
            // first was answered would push the maximum to 2.
            maxInFlight = std::max(maxInFlight, ++inFlight_);
            // Answered a moment later, as a portal that forwards to its backend.
            message.setDelayedReply(true);
            // Reply and connection are captured by value because the references end with this
            // call. The count drops before the reply leaves, so a key sent in answer to it finds
            // the count at zero.
            QTimer::singleShot(20, [this, reply = message.createReply(), connection]() mutable {
                --inFlight_;
                connection.send(reply);
            });
        } else if (member == QLatin1String("Close")) {
            connection.send(message.createReply());
        } else {
            answerThroughRequest(message, connection);
        }
        // True tells Qt the message was dealt with, so it sends no error reply of its own.
        return true;
    }

    std::vector<Key> keys;
    int maxInFlight = 0;

private:
    void answerThroughRequest(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().constLast());
        // Builds the request path the way the portal interface prescribes, so the caller can know
        // it in advance: sender ":1.42" loses its colon and becomes "1_42", followed by the
        // caller's handle_token.
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                    .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        // The reply goes out before the Response signal on the same connection, so the caller
        // receives the request path first.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QVariantMap results;
        if (message.member() == QLatin1String("CreateSession")) {
            const QString session = QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                                        .arg(sender, options.value(QStringLiteral("session_handle_token")).toString());
            results.insert(QStringLiteral("session_handle"), session);
            // Sessions created through another interface must not overwrite this handle, or
            // activate() would signal on the wrong session.
            if (message.interface() == GlobalShortcutsPortal::name)
                shortcutSession_ = session;
        }
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // Code 0 means the request succeeded.
        response << uint(0) << results;
        connection.send(response);
    }

    QDBusConnection bus_;
    int inFlight_ = 0;
    QString shortcutSession_;
};

class PortalHotkeySourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A running portal already owns the name, so the fake could not take it.
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(DesktopPortal::service))
            GTEST_SKIP() << "a desktop portal runs on this session bus; the fake needs a bus of its own";
        ASSERT_TRUE(portal.start()) << "the fake portal could not take its name on the session bus";
        source.onEvent = [this](const Event& e) { events.push_back(e); };
        // open() gives a value that tests false on success.
        ASSERT_FALSE(source.open());
        source.setGrabs({ pushToTalk });
        ASSERT_TRUE(QTest::qWaitFor([&] { return source.isReady(); }, 5000)) << "the sessions were not made";
    }
    // Closed before it is destroyed: its destructor waits for the desktop to
    // let the sessions go, which a fake on this same thread cannot answer.
    void TearDown() override { source.close(); }

    // Code 2 is D, and 0xc0000 is control 0x40000 plus alt 0x80000. The text before "=" serves as
    // the shortcut's id.
    const Grab pushToTalk { Grab::Kind::key, 2, 0xc0000, QStringLiteral("pushToTalk=Ctrl+Alt+D") };
    FakeDesktopPortal portal;
    PortalHotkeySource source;
    std::vector<Event> events;
};
} // namespace

TEST_F(PortalHotkeySourceTest, SendsPostedKeysOneAtATimeInTheOrderPosted)
{
    // Two pastes posted at once: the second waits behind the first.
    const std::vector<HotkeyEventSource::KeyStroke> paste { { 59, true }, { 9, true }, { 9, false }, { 59, false } };
    source.postKeys(paste);
    source.postKeys(paste);
    // Codes 59 and 9 map to evdev 29 and 47, so each round expects 29 down, 47 down, 47 up, 29 up,
    // eight entries in total.
    std::vector<FakeDesktopPortal::Key> expected;
    for (int round = 0; round < 2; ++round)
        for (const auto& stroke : paste)
            expected.push_back({ int(*PortalKeyTable::evdevCodeForKeyCode(stroke.code)), stroke.pressed ? 1u : 0u });
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.keys.size() >= expected.size(); }, 5000));
    EXPECT_EQ(portal.keys, expected);
    // The 20 ms delay of each reply gives an overlapping call time to show up here.
    EXPECT_EQ(portal.maxInFlight, 1);
}

TEST_F(PortalHotkeySourceTest, ShortcutsArriveAndAPortalThatGoesAwayReleasesThem)
{
    const QString id = PortalShortcutTracker::shortcutId(pushToTalk);
    portal.activate(id, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.empty(); }, 5000)) << "no press from the portal";
    EXPECT_EQ(events[0].type, Event::Type::keyPress);
    EXPECT_EQ(events[0].code, 2);

    portal.goAway();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isAlive(); }, 5000)) << "the loss was not noticed";
    // The size is checked as soon as the loss is seen, so the release of the held key has to be
    // delivered by then, though the portal sent no Deactivated.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, Event::Type::keyRelease);
    EXPECT_FALSE(source.isReady());
}
