// The recorder rows on real widgets, in one window with a line edit and a
// Ctrl+O action. Keys enter where the platform plugin puts them, with their
// native keysym and modifier state, so the shortcut map and the focus chain
// treat them as they treat a real key.
#include "ui/settings/ShortcutRecorderView.h"

#include "ui/kit/KeycapView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

using namespace mivato;

namespace {
constexpr std::uint64_t shift = ShortcutTrigger::shiftFlag;
constexpr std::uint64_t super = ShortcutTrigger::commandFlag;
constexpr quint32 xShift = 0x1, xControl = 0x4, xMod4 = 0x40;

// Both rows work on the same bindings and the same slot. A trigger a row accepts is written to the
// bindings, which signal it, and the fixture collects the signals in writes; the number of entries
// tells how often something was really stored.
class RecorderWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // The rows and the field are children of the window, which deletes them.
        toggleRow = new ShortcutRecorderView(ShortcutAction::toggleRecording, QStringLiteral("Toggle Recording"),
            QStringLiteral("Starts and stops recording"), bindings, slot, &window);
        mouseRow = new ShortcutRecorderView(ShortcutAction::mouse, QStringLiteral("Mouse shortcut"),
            QStringLiteral("Tap to toggle"), bindings, slot, &window);
        field = new QLineEdit(&window);
        layout->addWidget(toggleRow);
        layout->addWidget(mouseRow);
        layout->addWidget(field);
        // Stands for any shortcut of the surrounding window. The counter shows whether Ctrl+O got
        // past a row that is recording.
        auto* open = new QAction(&window);
        open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        window.addAction(open);
        QObject::connect(open, &QAction::triggered, [this] { ++opened; });
        QObject::connect(
            &bindings, &RecorderBindings::written, [this](const ShortcutBindings& value) { writes.push_back(value); });
        window.resize(520, 260);
        window.show();
        // The window must be on screen before activate() uses its handle, which exists once the
        // window has been created natively.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        activate();
    }

    // A shared test display may hand the focus elsewhere; window shortcuts
    // need this window active.
    void activate()
    {
        // Tells Qt directly that the window is active instead of asking the window manager, and
        // the flush handles the event at once, so the check below sees the result.
        QWindowSystemInterface::handleWindowActivated(window.windowHandle());
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }

    // The scan code is 0, so the keysym and native state identify the key. Flushing delivers the
    // event before this returns, and a test can check its effect on the next line without waiting.
    void key(QEvent::Type type, int qtKey, quint32 keysym, Qt::KeyboardModifiers modifiers = {}, quint32 native = 0,
        const QString& text = {})
    {
        QWindowSystemInterface::handleExtendedKeyEvent(
            window.windowHandle(), type, qtKey, modifiers, 0, keysym, native, text);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // The release repeats the modifiers of the press. For a chord whose modifiers go down and up
    // one by one, a test calls key() itself.
    void tap(
        int qtKey, quint32 keysym, Qt::KeyboardModifiers modifiers = {}, quint32 native = 0, const QString& text = {})
    {
        key(QEvent::KeyPress, qtKey, keysym, modifiers, native, text);
        key(QEvent::KeyRelease, qtKey, keysym, modifiers, native, text);
    }
    // Aims at a label inside the row and not at the row itself, so the click has to start
    // recording from there as well.
    void click(ShortcutRecorderView* row) { QTest::mouseClick(row->subtitleLabel(), Qt::LeftButton); }

    // Null means the action is unbound. The tests use the pointer at once and do not keep it
    // across a write.
    const ShortcutTrigger* bound(ShortcutAction action) const
    {
        const auto found = bindings.value().bindings.find(action);
        return found == bindings.value().bindings.end() ? nullptr : &found->second;
    }

    // The defaults bind Toggle Recording to right Super and leave the mouse shortcut unbound. This
    // member and the slot are declared before the window, so they are destroyed after it and its
    // rows.
    RecorderBindings bindings { ShortcutBindings::defaults() };
    // Names the action that is being recorded, or none. As both rows share it, at most one of them
    // can record at a time.
    RecordingSlot slot;
    std::vector<ShortcutBindings> writes;
    int opened = 0;
    QWidget window;
    ShortcutRecorderView* toggleRow = nullptr;
    ShortcutRecorderView* mouseRow = nullptr;
    QLineEdit* field = nullptr;
};
} // namespace

TEST_F(RecorderWindow, AClickOrSpaceStartsRecordingAndEscapeEndsItUnchanged)
{
    ASSERT_NE(toggleRow->keycaps(), nullptr);
    // The accessible name joins the title and the current trigger, so a screen reader hears both.
    EXPECT_EQ(toggleRow->accessibleName(), QStringLiteral("Toggle Recording, Right Super"));

    click(toggleRow);
    EXPECT_TRUE(toggleRow->isRecording());
    EXPECT_EQ(slot.action(), ShortcutAction::toggleRecording);
    EXPECT_EQ(toggleRow->subtitleLabel()->text(), QStringLiteral("Press keys…"));
    EXPECT_TRUE(toggleRow->statusLabel()->isVisible());
    EXPECT_EQ(toggleRow->statusLabel()->text(), QStringLiteral("Recording…"));
    // The keycaps of the old trigger still exist during recording but are hidden, as the status
    // label stands in for them.
    EXPECT_FALSE(toggleRow->keycaps()->isVisible());

    // Escape ends the attempt even with Ctrl held, and the row goes back to its old subtitle
    // without a write.
    tap(Qt::Key_Escape, XK_Escape, Qt::ControlModifier, xControl);
    EXPECT_FALSE(toggleRow->isRecording());
    // Checked apart from isRecording(), because a row that went on watching events would keep
    // swallowing keys meant for others.
    EXPECT_FALSE(toggleRow->isMonitoring());
    EXPECT_EQ(slot.action(), std::nullopt);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(toggleRow->subtitleLabel()->text(), QStringLiteral("Starts and stops recording"));

    toggleRow->setFocus();
    // Space starts recording from the keyboard once the row has the focus, and it is not itself
    // taken as the new shortcut.
    tap(Qt::Key_Space, XK_space, {}, 0, QStringLiteral(" "));
    EXPECT_TRUE(toggleRow->isRecording());

    // Leaving the screen while recording gives the slot back.
    window.hide();
    EXPECT_EQ(slot.action(), std::nullopt);
    EXPECT_FALSE(toggleRow->isMonitoring());
}

TEST_F(RecorderWindow, KeysWithNativeKeysymsAssignTheTriggerWrittenOnce)
{
    click(toggleRow);
    // X reports the modifier state as it was before the event. The Super press therefore carries
    // 0, the Shift press just Mod4, and K both bits, 0x40 | 0x1 = 0x41.
    key(QEvent::KeyPress, Qt::Key_Super_L, XK_Super_L, Qt::MetaModifier, 0);
    key(QEvent::KeyPress, Qt::Key_Shift, XK_Shift_L, Qt::MetaModifier | Qt::ShiftModifier, xMod4);
    key(QEvent::KeyPress, Qt::Key_K, XK_K, Qt::MetaModifier | Qt::ShiftModifier, xMod4 | xShift, QStringLiteral("K"));
    key(QEvent::KeyRelease, Qt::Key_K, XK_K, Qt::MetaModifier | Qt::ShiftModifier, xMod4 | xShift);
    key(QEvent::KeyRelease, Qt::Key_Shift, XK_Shift_L, Qt::MetaModifier | Qt::ShiftModifier, xMod4 | xShift);
    key(QEvent::KeyRelease, Qt::Key_Super_L, XK_Super_L, Qt::MetaModifier, xMod4);

    // The releases of K, Shift and Super that follow the combination must not be stored as further
    // triggers.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bindings.at(ShortcutAction::toggleRecording), ShortcutTrigger::combination(40, shift | super));
    // A write carries the whole set of bindings, so the other actions have to come through
    // unchanged.
    EXPECT_EQ(writes[0].bindings.at(ShortcutAction::cancelRecording), ShortcutTrigger::combination(53, 0));
    EXPECT_FALSE(toggleRow->isRecording());
    ASSERT_NE(toggleRow->keycaps(), nullptr);
    // The keycaps follow the fixed order of names, although Super was pressed before Shift.
    EXPECT_EQ(toggleRow->keycaps()->icons(), QStringList({ "Shift", "Super", "K" }));
    EXPECT_EQ(toggleRow->keycaps()->accessibleName(), QStringLiteral("Shift + Super + K"));
    EXPECT_TRUE(toggleRow->warningText().startsWith(QStringLiteral("This shortcut won't fire")));

    // A new attempt: right Super alone, pressed and let go.
    click(toggleRow);
    EXPECT_TRUE(toggleRow->warningText().isEmpty()) << "no warning while recording";
    key(QEvent::KeyPress, Qt::Key_Super_R, XK_Super_R, Qt::MetaModifier);
    EXPECT_EQ(writes.size(), 1u) << "a modifier records only once it is let go";
    key(QEvent::KeyRelease, Qt::Key_Super_R, XK_Super_R, Qt::MetaModifier, xMod4);
    // Right Super is free to take, since Toggle Recording itself had given it up for the
    // combination above.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(*bound(ShortcutAction::toggleRecording), ShortcutTrigger::modifier(54));

    // BackSpace unbinds.
    click(toggleRow);
    tap(Qt::Key_Backspace, XK_BackSpace);
    ASSERT_EQ(writes.size(), 3u);
    // Clearing removes the entry from the bindings instead of storing an empty trigger.
    EXPECT_EQ(bound(ShortcutAction::toggleRecording), nullptr);
    EXPECT_FALSE(toggleRow->isRecording());
}

TEST_F(RecorderWindow, WhileRecordingNoOtherControlOrShortcutSeesAnything)
{
    // The control: the field takes keys and Ctrl+O opens.
    field->setFocus();
    // The text is the control character that Ctrl+O produces. This first round proves that the key
    // and the shortcut work at all, without which the unchanged count below would mean nothing.
    tap(Qt::Key_O, XK_o, Qt::ControlModifier, xControl, QStringLiteral("\x0f"));
    ASSERT_EQ(opened, 1);

    mouseRow->startRecording();
    // The focus goes to the field on purpose: the recording row must catch the keys before the
    // focused widget or the shortcut map gets them.
    field->setFocus();
    tap(Qt::Key_A, XK_a, {}, 0, QStringLiteral("a"));
    tap(Qt::Key_O, XK_o, Qt::ControlModifier, xControl, QStringLiteral("\x0f"));
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(opened, 1);
    // A refused key does not end the attempt, so the row goes on waiting for a mouse button.
    EXPECT_TRUE(mouseRow->isRecording());
    EXPECT_EQ(mouseRow->rejectionText(), QStringLiteral("Mouse shortcut takes a mouse button, not a keyboard key."));
    EXPECT_TRUE(writes.empty());

    // The middle button becomes the shortcut instead of pasting into the field.
    QTest::mouseClick(field, Qt::MiddleButton);
    // The click landed on the field and not on the row, so while recording a button counts
    // wherever in the window it is pressed.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(*bound(ShortcutAction::mouse), ShortcutTrigger::mouseButton(2));
    EXPECT_FALSE(mouseRow->isRecording());
    EXPECT_TRUE(mouseRow->rejectionText().isEmpty());

    // The same two inputs as above, now with nobody recording. They must work again, which shows
    // that the row has let go of the events: the field receives its letter and the count goes from
    // 1 to 2.
    activate();
    field->setFocus();
    tap(Qt::Key_A, XK_a, {}, 0, QStringLiteral("a"));
    tap(Qt::Key_O, XK_o, Qt::ControlModifier, xControl, QStringLiteral("\x0f"));
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    EXPECT_EQ(opened, 2);
}

TEST_F(RecorderWindow, StartingTheSecondRowStopsTheFirstAndClearsItsRefusal)
{
    // The refused K leaves this row recording with its message on show, the state that the second
    // row has to clean up.
    click(mouseRow);
    tap(Qt::Key_K, XK_k, {}, 0, QStringLiteral("k"));
    ASSERT_FALSE(mouseRow->rejectionText().isEmpty());

    // The mouse row is still recording at this moment, yet the left click on the other row starts
    // that one and is not answered with a refusal.
    click(toggleRow);
    EXPECT_EQ(slot.action(), ShortcutAction::toggleRecording);
    EXPECT_FALSE(mouseRow->isRecording());
    EXPECT_FALSE(mouseRow->isMonitoring());
    EXPECT_TRUE(mouseRow->rejectionText().isEmpty());
    EXPECT_TRUE(toggleRow->isMonitoring());

    // Only the recording row takes the key.
    tap(Qt::Key_F5, XK_F5);
    // F5 without modifiers is key code 96 with flags 0. One write shows that the stopped row no
    // longer reacts.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(*bound(ShortcutAction::toggleRecording), ShortcutTrigger::combination(96, 0));
    EXPECT_EQ(bound(ShortcutAction::mouse), nullptr);
}

TEST_F(RecorderWindow, RestoreShowsOnlyForAnUnboundActionWithADefaultAndKeepsOneActionPerKey)
{
    // A bound action offers to clear and an unbound one to restore, if it has a default. The mouse
    // row is unbound and has none, so it shows neither button.
    EXPECT_EQ(toggleRow->restoreButton(), nullptr);
    ASSERT_NE(toggleRow->clearButton(), nullptr);
    EXPECT_EQ(toggleRow->clearButton()->toolTip(), QStringLiteral("Clear shortcut"));
    EXPECT_EQ(mouseRow->restoreButton(), nullptr) << "the mouse shortcut has no default";
    EXPECT_EQ(mouseRow->clearButton(), nullptr);

    // Clearing is a write like any other, and the click must stay with the button instead of
    // starting a recording.
    QTest::mouseClick(toggleRow->clearButton(), Qt::LeftButton);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(bound(ShortcutAction::toggleRecording), nullptr);
    EXPECT_FALSE(toggleRow->isRecording()) << "the buttons do not start recording";
    ASSERT_NE(toggleRow->restoreButton(), nullptr);
    EXPECT_EQ(toggleRow->restoreButton()->accessibleName(), QStringLiteral("Restore default"));

    // Push to Talk took right Super meanwhile.
    ShortcutBindings taken = bindings.value();
    taken.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::modifier(54);
    // replace() sets the bindings from outside and does not signal written, so the count stays at
    // 1 until a row stores something.
    bindings.replace(taken);
    QTest::mouseClick(toggleRow->restoreButton(), Qt::LeftButton);
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_EQ(bound(ShortcutAction::toggleRecording), nullptr);
    // Restoring gives the key back just when it is free; otherwise the action stays unbound and
    // the row names the one that holds it.
    EXPECT_EQ(toggleRow->rejectionText(), QStringLiteral("Right Super is already set to Push to Talk."));

    // With right Super free again, the same button succeeds; that takes away the refusal and, as
    // the action is now bound, the button itself.
    taken.bindings.erase(ShortcutAction::pushToTalk);
    bindings.replace(taken);
    QTest::mouseClick(toggleRow->restoreButton(), Qt::LeftButton);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(*bound(ShortcutAction::toggleRecording), ShortcutTrigger::modifier(54));
    EXPECT_TRUE(toggleRow->rejectionText().isEmpty());
    EXPECT_EQ(toggleRow->restoreButton(), nullptr);
}
