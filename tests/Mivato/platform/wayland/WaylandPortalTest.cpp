// The portal backends against a real headless KWin and the desktop portal.
// Runs inside scripts/test-env-wayland.sh; anywhere else it skips and says why.
#include "platform/wayland/PortalHotkeySource.h"
#include "platform/wayland/WlCopyClipboard.h"
#include "support/WaylandTestDesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <signal.h>

using namespace mivato;
using Event = HotkeyEventSource::Event;
using Grab = HotkeyEventSource::Grab;

namespace {
// Together these make 0xc0000, the modifiers of the test shortcut.
constexpr std::uint64_t control = 0x40000, alt = 0x80000;

// The source under test works at both ends: keys it posts go through the portal to the compositor,
// which recognises the shortcut and has the portal signal it back as events.
class WaylandPortal : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = test::waylandDesktopMissing(); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        source.onEvent = [this](const Event& e) { events.push_back(e); };
        // A true result would be a failure to open. The grabs follow, and readiness is awaited
        // after both.
        ASSERT_FALSE(source.open());
        source.setGrabs({ { Grab::Kind::key, 2, control | alt, QStringLiteral("pushToTalk=Ctrl+Alt+D") } });
        ASSERT_TRUE(QTest::qWaitFor([&] { return source.isReady(); }, 10000)) << "the portal sessions did not start";
        // KWin adds the portal's virtual keyboard and the shortcut's keys a
        // moment after the portal answers.
        QTest::qWait(500);
    }

    // Returns once at least this many events have arrived, so a test that must rule out extras
    // also compares the exact size.
    bool waitFor(std::size_t count, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return events.size() >= count; }, ms);
    }

    // Control and alt go down before D and come up after it, so both modifiers are held at the
    // moment D is pressed.
    void pressChord(bool down)
    {
        if (down)
            source.postKeys({ { 59, true }, { 58, true }, { 2, true } });
        else
            source.postKeys({ { 2, false }, { 58, false }, { 59, false } });
    }

    PortalHotkeySource source;
    std::vector<Event> events;
};
} // namespace

TEST_F(WaylandPortal, AHeldCombinationIsOnePressAndOneRelease)
{
    pressChord(true);
    ASSERT_TRUE(waitFor(1)) << "no Activated from the portal";
    EXPECT_EQ(events[0].type, Event::Type::keyPress);
    EXPECT_EQ(events[0].code, 2);
    EXPECT_TRUE(source.isKeyDown(2));
    // Held long enough for the portal to repeat; the repeats stay folded.
    QTest::qWait(700);
    EXPECT_EQ(events.size(), 1u);
    pressChord(false);
    ASSERT_TRUE(waitFor(2)) << "no Deactivated from the portal";
    EXPECT_EQ(events[1].type, Event::Type::keyRelease);
    EXPECT_FALSE(source.isKeyDown(2));
}

TEST_F(WaylandPortal, PastesTheTextIntoAFocusedWaylandField)
{
    QLineEdit field;
    field.setText(QStringLiteral("ok"));
    field.show();
    field.activateWindow();
    // Posted keys go to whichever window has the focus, so the paste must not start before the
    // field has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus() && field.isActiveWindow(); }, 5000))
        << "the compositor gave the field no focus";
    // Places the cursor after "ok" with nothing selected, so the paste appends and the field reads
    // "okPASTED-TEXT".
    field.end(false);

    WlCopyClipboard clipboard;
    ASSERT_TRUE(clipboard.isConnected()) << qPrintable(clipboard.unavailableReason());
    // Another client may read the clipboard as soon as it is offered. Such early reads get the
    // text but are not counted, so the count reflects reads after the paste keys.
    bool keysSent = false;
    int countedReads = 0;
    auto promising = clipboard.promise(
        [&](std::uint32_t) {
            if (keysSent)
                ++countedReads;
            return std::optional<QByteArray>("PASTED-TEXT");
        },
        PasteClipboard::Selections::clipboard);
    // The offer has to be in place before Ctrl+V is posted, or the field would paste whatever was
    // there before.
    ASSERT_TRUE(QCoro::waitFor(promising));
    keysSent = true;
    source.postKeys({ { 59, true }, { 9, true }, { 9, false }, { 59, false } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.text() == QStringLiteral("okPASTED-TEXT"); }, 5000))
        << "field reads " << field.text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return countedReads > 0; }, 2000)) << "the read was not seen";
    // The provider refers to keysSent and countedReads, which are destroyed before clipboard
    // because they were declared after it, so the promise is released while they still exist.
    auto releasing = clipboard.release();
    QCoro::waitFor(releasing);
}

TEST_F(WaylandPortal, ShortcutsWorkAgainAfterThePortalRestarts)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // The bus itself knows which process owns the name, so the signal hits the portal in use and
    // not another process of the same name.
    const auto pid = bus->servicePid(QStringLiteral("org.freedesktop.portal.Desktop"));
    ASSERT_TRUE(pid.isValid());
    // The portal of this private desktop, started by its bus for the test.
    ASSERT_EQ(::kill(pid_t(pid.value()), SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.isAlive(); }, 5000)) << "the loss was not noticed";

    // What the hotkey monitor's health check does: open again, grabs again.
    // The bus starts the portal anew on the first question.
    ASSERT_FALSE(source.open());
    // The sessions went with the old portal, so the shortcut has to be registered again.
    source.setGrabs({ { Grab::Kind::key, 2, control | alt, QStringLiteral("pushToTalk=Ctrl+Alt+D") } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.isReady(); }, 10000)) << "the portal sessions did not start again";
    QTest::qWait(500);
    // Dropping earlier events makes entries 0 and 1 below belong to the new press and release.
    events.clear();
    pressChord(true);
    ASSERT_TRUE(waitFor(1)) << "no Activated after the restart";
    pressChord(false);
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(events[0].type, Event::Type::keyPress);
    EXPECT_EQ(events[1].type, Event::Type::keyRelease);
}
