/*
 * Checks, without any widget, how key and mouse events turn into decisions about a shortcut. Small
 * builders wrap real Qt events with X11 keysyms into a RecorderEvent; outcomeOf then passes it
 * through capture and validateCapture, as one row would for its action. Conflicts, restored
 * defaults, names and warnings are tested by calling their functions directly, and RecorderState
 * covers an attempt made of several events. The tests build their own bindings and share none, but
 * the last one switches the global interface language and relies on a guard for that.
 */
#include "ui/settings/ShortcutRecorderLogic.h"

#include "support/LanguageGuard.h"
#include "ui/settings/RecorderState.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::ShortcutRecorderLogic;

namespace mivato::ShortcutRecorderLogic {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecorderOutcome. Without it a failed comparison would not print in a readable form. The flags
// are written in hex, and the stream goes back to decimal before the button number.
void PrintTo(const RecorderOutcome& outcome, std::ostream* out)
{
    // Indexed by the numeric value of the kind, so the order has to match the enum, and a new kind
    // needs an entry here.
    const char* kinds[] = { "assign", "reject", "cancel", "clear" };
    *out << kinds[int(outcome.kind)] << ' ' << outcome.text.toStdString() << " kind " << int(outcome.trigger.kind)
         << " code " << outcome.trigger.keyCode << " flags 0x" << std::hex << outcome.trigger.modifiers << std::dec
         << " button " << outcome.trigger.number;
}
} // namespace mivato::ShortcutRecorderLogic

namespace {
constexpr std::uint64_t shift = ShortcutTrigger::shiftFlag;
constexpr std::uint64_t control = ShortcutTrigger::controlFlag;
// Alt is stored under optionFlag and Super under commandFlag; the key codes in the expectations
// below belong to the same stored form.
constexpr std::uint64_t alt = ShortcutTrigger::optionFlag;
constexpr std::uint64_t super = ShortcutTrigger::commandFlag;
// X11 and xkb modifier state bits.
constexpr quint32 xShift = 0x1, xLock = 0x2, xControl = 0x4, xMod2 = 0x10, xMod4 = 0x40;

// The Qt key is always Key_unknown and the scan code 0, so the recorder can tell the key from its
// keysym alone.
RecorderEvent key(QEvent::Type type, std::uint32_t keysym, Qt::KeyboardModifiers modifiers = {}, quint32 native = 0)
{
    const QKeyEvent event(type, Qt::Key_unknown, modifiers, 0, keysym, native);
    // Dereferenced without a check: the builders must pass just the event types that RecorderEvent
    // accepts.
    return *RecorderEvent::from(event);
}

RecorderEvent press(std::uint32_t keysym, Qt::KeyboardModifiers modifiers = {}, quint32 native = 0)
{
    return key(QEvent::KeyPress, keysym, modifiers, native);
}

// Carries no modifiers, since a modifier let go is recognised by its own keysym.
RecorderEvent release(std::uint32_t keysym)
{
    return key(QEvent::KeyRelease, keysym);
}

// The pressed button is given both as the cause of the event and as the set of buttons held, as Qt
// reports a first press.
RecorderEvent button(Qt::MouseButton which)
{
    const QMouseEvent event(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), which, which, {});
    return *RecorderEvent::from(event);
}

// What a row for `action` makes of one event over `bindings`: none when the
// event captures nothing.
std::optional<RecorderOutcome> outcomeOf(
    const RecorderEvent& event, ShortcutAction action, const ShortcutBindings& bindings = {})
{
    const auto captured = capture(event);
    if (!captured)
        return std::nullopt;
    // The empty default bindings mean no other action can conflict, so a test sees the bare rules
    // unless it passes bindings.
    return validateCapture(*captured, action, bindings);
}

RecorderOutcome assigned(const ShortcutTrigger& trigger)
{
    return RecorderOutcome::assign(trigger);
}
} // namespace

TEST(ShortcutRecorderLogic, KeyEventsBecomeOutcomesForAKeyboardAction)
{
    // An empty outcome means that the event captures nothing and recording would go on.
    struct Case {
        const char* what;
        RecorderEvent event;
        std::optional<RecorderOutcome> outcome;
    };
    // In the Caps Lock case the native state is 0x1 | 0x2 | 0x10 | 0x40 = 0x53, of which just
    // Shift and Super survive. Key code 0 is the A key, so a zero code is a valid shortcut and
    // cannot stand for none. A modifier counts when it is let go, any other key when it is
    // pressed; that way Super can begin a combination without being recorded itself.
    const Case cases[] = {
        { "Escape cancels whatever is held",
            press(XK_Escape, Qt::ControlModifier | Qt::ShiftModifier, xControl | xShift), RecorderOutcome::cancel() },
        { "BackSpace clears whatever is held", press(XK_BackSpace, Qt::MetaModifier, xMod4), RecorderOutcome::clear() },
        // Caps Lock, Num Lock and the keypad bit never reach the stored flags.
        { "Shift+Super+K with Caps Lock and Num Lock",
            press(XK_K, Qt::ShiftModifier | Qt::MetaModifier | Qt::KeypadModifier, xShift | xLock | xMod2 | xMod4),
            assigned(ShortcutTrigger::combination(40, shift | super)) },
        { "A alone", press(XK_a), assigned(ShortcutTrigger::combination(0, 0)) },
        { "Ctrl+Alt+F5", press(XK_F5, Qt::ControlModifier | Qt::AltModifier),
            assigned(ShortcutTrigger::combination(96, control | alt)) },
        // With Shift held X reports the shifted symbol; the key is still the 1 key.
        { "Ctrl+Shift+1 arrives as exclam", press(XK_exclam, Qt::ControlModifier | Qt::ShiftModifier),
            assigned(ShortcutTrigger::combination(18, control | shift)) },
        { "Super_R pressed records nothing", press(XK_Super_R, Qt::MetaModifier), std::nullopt },
        { "Super_R released is the lone key", release(XK_Super_R), assigned(ShortcutTrigger::modifier(54)) },
        { "Control_L released", release(XK_Control_L), assigned(ShortcutTrigger::modifier(59)) },
        { "Alt_R released", release(XK_Alt_R), assigned(ShortcutTrigger::modifier(61)) },
        { "Shift_L released", release(XK_Shift_L), assigned(ShortcutTrigger::modifier(56)) },
        { "Caps Lock is no shortcut", release(XK_Caps_Lock), std::nullopt },
        { "other releases record nothing", release(XK_k), std::nullopt },
        { "a keysym the table does not know", press(XK_eacute), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcomeOf(c.event, ShortcutAction::pushToTalk), c.outcome) << c.what;
}

TEST(ShortcutRecorderLogic, MouseButtonsMapAsXNumbersThemAndOnlyTheMouseShortcutTakesThem)
{
    struct Case {
        Qt::MouseButton button;
        std::int64_t number;
    };
    // Qt's BackButton and ForwardButton are its extra buttons 1 and 2, so an extra button n is
    // stored as n + 2: ExtraButton3 becomes 5. Middle is 2 and right is 1, which differs from the
    // order in which X counts them.
    const Case cases[] = { { Qt::LeftButton, 0 }, { Qt::RightButton, 1 }, { Qt::MiddleButton, 2 },
        { Qt::BackButton, 3 }, { Qt::ForwardButton, 4 }, { Qt::ExtraButton3, 5 }, { Qt::ExtraButton4, 6 } };
    // capture accepts the left and right buttons too; they are refused later, by validateCapture,
    // which knows the action.
    for (const Case& c : cases)
        EXPECT_EQ(capture(button(c.button)), RecorderCapture::mouseButton(c.number)) << c.number;

    const QString clicksStay
        = QStringLiteral("Left and right clicks stay with your computer — pick another mouse button.");
    EXPECT_EQ(outcomeOf(button(Qt::LeftButton), ShortcutAction::mouse), RecorderOutcome::reject(clicksStay));
    EXPECT_EQ(outcomeOf(button(Qt::RightButton), ShortcutAction::mouse), RecorderOutcome::reject(clicksStay));
    EXPECT_EQ(outcomeOf(button(Qt::MiddleButton), ShortcutAction::mouse), assigned(ShortcutTrigger::mouseButton(2)));
    // The refusal works in both directions: rows for keys take no mouse button, and the mouse row
    // takes no key.
    EXPECT_EQ(outcomeOf(button(Qt::BackButton), ShortcutAction::toggleRecording),
        RecorderOutcome::reject(QStringLiteral("This shortcut takes a keyboard key, not a mouse button.")));
    const auto keysTaken
        = RecorderOutcome::reject(QStringLiteral("Mouse shortcut takes a mouse button, not a keyboard key."));
    EXPECT_EQ(outcomeOf(press(XK_k, Qt::ControlModifier), ShortcutAction::mouse), keysTaken);
    // A lone modifier is a key as well, so letting it go is refused like any pressed key.
    EXPECT_EQ(outcomeOf(release(XK_Super_R), ShortcutAction::mouse), keysTaken);
    // Escape and BackSpace still end recording for the mouse row.
    EXPECT_EQ(outcomeOf(press(XK_Escape), ShortcutAction::mouse), RecorderOutcome::cancel());
}

TEST(ShortcutRecorderLogic, ASecondActionOnTheSameShortcutIsRefusedByName)
{
    // In the defaults Toggle Recording holds right Super, code 54, which the cases below collide
    // with.
    const ShortcutBindings defaults = ShortcutBindings::defaults();
    EXPECT_EQ(outcomeOf(release(XK_Super_R), ShortcutAction::pushToTalk, defaults),
        RecorderOutcome::reject(QStringLiteral("Right Super is already set to Toggle Recording.")));
    // The row's own binding does not count.
    EXPECT_EQ(outcomeOf(release(XK_Super_R), ShortcutAction::toggleRecording, defaults),
        assigned(ShortcutTrigger::modifier(54)));
    // Left and right are different keys.
    EXPECT_EQ(
        outcomeOf(release(XK_Super_L), ShortcutAction::pushToTalk, defaults), assigned(ShortcutTrigger::modifier(55)));

    ShortcutBindings bindings;
    // 0x10000 here and 0x800000 in the query below lie outside the four modifier flags. With them
    // masked off, both sides are key 40 with Shift and Super, and so equal.
    bindings.bindings[ShortcutAction::callRecording] = ShortcutTrigger::combination(40, shift | super | 0x10000);
    bindings.bindings[ShortcutAction::mouse] = ShortcutTrigger::mouseButton(3);
    // Flags that differ only outside Shift, Ctrl, Alt and Super count as equal.
    EXPECT_EQ(conflictingAction(ShortcutTrigger::combination(40, shift | super | 0x800000),
                  ShortcutAction::translateDictation, bindings),
        ShortcutAction::callRecording);
    // The four flags must match exactly. Shift+K does not conflict with Shift+Super+K, although
    // its flags are a subset.
    EXPECT_EQ(conflictingAction(ShortcutTrigger::combination(40, shift), ShortcutAction::translateDictation, bindings),
        std::nullopt);
    EXPECT_EQ(assignmentOutcome(
                  ShortcutTrigger::combination(40, shift | super), ShortcutAction::translateDictation, bindings),
        RecorderOutcome::reject(QStringLiteral("Shift+Super+K is already set to Call Recording.")));
    // The search compares triggers and does not ask whether the action could take a mouse button;
    // refusing that is up to validateCapture.
    EXPECT_EQ(conflictingAction(ShortcutTrigger::mouseButton(3), ShortcutAction::pushToTalk, bindings),
        ShortcutAction::mouse);

    // The first conflicting action in declaration order is named.
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::mouseButton(3);
    // Button 3 now belongs to both Push to Talk and the mouse shortcut, and the answer must not
    // depend on which was bound first.
    EXPECT_EQ(conflictingAction(ShortcutTrigger::mouseButton(3), ShortcutAction::toggleRecording, bindings),
        ShortcutAction::pushToTalk);
}

TEST(ShortcutRecorderLogic, TheFirstAssignmentOfAnAttemptWins)
{
    // Holds the result of one attempt. Once a combination is accepted, later events of the same
    // attempt get that result back, so the modifiers let go afterwards cannot replace it.
    RecorderState state;
    const ShortcutBindings defaults = ShortcutBindings::defaults();
    const auto combination = assigned(ShortcutTrigger::combination(40, shift | super));
    EXPECT_EQ(
        state.decide(*capture(press(XK_K, Qt::ShiftModifier | Qt::MetaModifier)), ShortcutAction::pushToTalk, defaults),
        combination);
    // Super_R let go after the combination would be refused on its own (Toggle
    // Recording holds it); the attempt keeps its combination instead.
    EXPECT_EQ(state.decide(*capture(release(XK_Super_R)), ShortcutAction::pushToTalk, defaults), combination);
    // Even a cancel comes too late once the attempt has its result.
    EXPECT_EQ(state.decide(RecorderCapture::cancel(), ShortcutAction::pushToTalk, defaults), combination);

    // A refusal does not settle anything.
    RecorderState fresh;
    EXPECT_EQ(fresh.decide(*capture(release(XK_Super_R)), ShortcutAction::pushToTalk, defaults).kind,
        RecorderOutcome::Kind::reject);
    // Since nothing is settled, the next key of the same attempt is judged afresh: right Ctrl,
    // code 62, is free and gets assigned.
    EXPECT_EQ(fresh.settled, std::nullopt);
    EXPECT_EQ(fresh.decide(*capture(release(XK_Control_R)), ShortcutAction::pushToTalk, defaults),
        assigned(ShortcutTrigger::modifier(62)));
}

TEST(ShortcutRecorderLogic, RestoringADefaultIsCheckedForConflicts)
{
    ShortcutBindings bindings;
    // Escape cancels when it is pressed during recording, so this binding comes back through
    // restoring and not through recording.
    EXPECT_EQ(restoreOutcome(ShortcutAction::cancelRecording, bindings), assigned(ShortcutTrigger::combination(53, 0)));
    EXPECT_EQ(restoreOutcome(ShortcutAction::toggleRecording, bindings), assigned(ShortcutTrigger::modifier(54)));
    // Push to Talk has no default, so there is nothing to restore and no refusal either.
    EXPECT_EQ(restoreOutcome(ShortcutAction::pushToTalk, bindings), std::nullopt);

    // Another action took right Super meanwhile: restoring would leave two
    // actions on one key for the hotkey monitor.
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::modifier(54);
    EXPECT_EQ(restoreOutcome(ShortcutAction::toggleRecording, bindings),
        RecorderOutcome::reject(QStringLiteral("Right Super is already set to Push to Talk.")));
}

TEST(ShortcutRecorderLogic, WarningsAndNamesPerTrigger)
{
    // Expected for key combinations, with or without modifiers. A modifier alone or a mouse button
    // does not get this warning.
    const QString keyboardHeld = QStringLiteral(
        "This shortcut won't fire while another program holds the keyboard, a password prompt for example.");
    struct Case {
        ShortcutTrigger trigger;
        QString name;
        std::optional<QString> warning;
    };
    // Names list the modifiers in a fixed order, whatever the order of the flags, and leave out
    // bits outside the four: super | control | 0x10000 with key 40 reads "Ctrl+Super+K". A
    // modifier code without a name, such as 57, falls back to "Key" and its number.
    const Case cases[] = {
        { ShortcutTrigger::combination(40, super | control | 0x10000), "Ctrl+Super+K", keyboardHeld },
        { ShortcutTrigger::combination(53, 0), "Escape", keyboardHeld },
        { ShortcutTrigger::modifier(63), "Fn",
            QStringLiteral("Most keyboards never report Fn to the computer, so this shortcut may never fire.") },
        // The key the paste itself presses.
        { ShortcutTrigger::modifier(59), "Left Ctrl",
            QStringLiteral("Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves "
                           "more margin for error.") },
        { ShortcutTrigger::modifier(55), "Left Super", std::nullopt },
        { ShortcutTrigger::modifier(54), "Right Super", std::nullopt },
        { ShortcutTrigger::modifier(57), "Key 57", std::nullopt },
        { ShortcutTrigger::mouseButton(4), "Mouse 4", std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(triggerName(c.trigger), c.name);
        EXPECT_EQ(warningText(c.trigger), c.warning) << c.name.toStdString();
    }
}

TEST(ShortcutRecorderLogic, TextsFollowTheInterfaceLanguage)
{
    // Created before the language is touched, because the two calls below change state that
    // outlives this test.
    test::LanguageGuard guard;
    setTestHost(false);
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
    // The same conflict on right Super as in the English test, so just the wording differs: both
    // the key and the action inside the sentence must be translated.
    EXPECT_EQ(validateCapture(
                  RecorderCapture::modifierReleased(54), ShortcutAction::pushToTalk, ShortcutBindings::defaults()),
        RecorderOutcome::reject(QStringLiteral("Super rechts ist bereits für „Aufnahme umschalten“ vergeben.")));
    // Key code 49 is the space bar; the names of keys and modifiers follow the language too, not
    // just whole sentences.
    EXPECT_EQ(triggerName(ShortcutTrigger::combination(49, control)), QStringLiteral("Strg+Leertaste"));
}
