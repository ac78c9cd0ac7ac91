// The recorder in a Qt Wayland window of the headless KWin of
// scripts/test-env-wayland.sh: the keys come from the desktop portal's
// RemoteDesktop keyboard, which KWin treats as a real keyboard, so the row
// reads keysyms and modifiers as the Wayland compositor delivers them.
// Anywhere else the test skips and says why.
#include "platform/wayland/PortalHotkeySource.h"
#include "support/WaylandTestDesktop.h"
#include "ui/settings/ShortcutRecorderView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
constexpr std::int64_t leftSuper = 55, rightSuper = 54, leftShift = 56, keyK = 40;

// Counts the key releases that reach the window: after an assignment the
// keys still held are let go into the application as usual.
class ReleaseCounter : public QObject {
public:
    int releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && event->type() == QEvent::KeyRelease)
            ++releases;
        return false;
    }
};
} // namespace

TEST(ShortcutRecorderWayland, ACombinationAndALoneRightSuperAreRecordedFromTheCompositorsKeys)
{
    if (const QString missing = test::waylandDesktopMissing(); !missing.isEmpty())
        GTEST_SKIP() << qPrintable(missing);
    PortalHotkeySource keys;
    ASSERT_FALSE(keys.open());
    keys.setGrabs({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.canPostKeys(); }, 10000)) << "the keyboard session did not start";
    // KWin adds the portal's virtual keyboard a moment after the answer.
    QTest::qWait(500);

    ReleaseCounter counter;
    qApp->installEventFilter(&counter);
    RecorderBindings bindings(ShortcutBindings::defaults());
    RecordingSlot slot;
    std::vector<ShortcutBindings> writes;
    QObject::connect(
        &bindings, &RecorderBindings::written, [&](const ShortcutBindings& value) { writes.push_back(value); });
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* row = new ShortcutRecorderView(ShortcutAction::toggleRecording, QStringLiteral("Toggle Recording"),
        QStringLiteral("Starts and stops recording"), bindings, slot, &window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(row);
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the compositor gave the window no focus";

    row->startRecording();
    field->setFocus();
    keys.postKeys({ { leftSuper, true }, { leftShift, true }, { keyK, true }, { keyK, false }, { leftShift, false },
        { leftSuper, false } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !writes.empty(); }, 5000)) << "nothing was recorded";
    EXPECT_EQ(writes[0].bindings.at(ShortcutAction::toggleRecording),
        ShortcutTrigger::combination(keyK, ShortcutTrigger::shiftFlag | ShortcutTrigger::commandFlag));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.releases >= 3; }, 5000));

    row->startRecording();
    keys.postKeys({ { rightSuper, true }, { rightSuper, false } });
    ASSERT_TRUE(QTest::qWaitFor([&] { return writes.size() >= 2; }, 5000)) << "the lone key was not recorded";
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].bindings.at(ShortcutAction::toggleRecording), ShortcutTrigger::modifier(rightSuper));
    EXPECT_EQ(field->text(), QString());
    qApp->removeEventFilter(&counter);
}
