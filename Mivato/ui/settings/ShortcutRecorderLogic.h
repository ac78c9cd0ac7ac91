#pragma once
// The decisions of the shortcut recorder, apart from any widget: what one
// input event captures, whether a capture may become the shortcut of an
// action, and the texts the recorder shows. Keys are named as Linux desktops
// name them ("Right Super", "Ctrl+Shift+K"), in the interface language in
// force when a function is called.
//
//     auto capture = ShortcutRecorderLogic::capture(event);          // none: nothing to record
//     if (capture) outcome = ShortcutRecorderLogic::validateCapture(*capture, action, bindings);
//
// Pure functions; any thread (texts follow the interface language).
#include "settings/ShortcutAction.h"
#include "settings/ShortcutBindings.h"
#include "settings/ShortcutTrigger.h"
#include "ui/settings/RecorderEvent.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace mivato::ShortcutRecorderLogic {
// What one event yields.
struct RecorderCapture {
    enum class Kind {
        keyDown, // a key pressed, with the flags held
        modifierReleased, // one of the lone-capable modifier keys let go
        mouseButton, // an extra mouse button pressed
        cancel, // Escape
        clear, // BackSpace
    };

    static RecorderCapture keyDown(std::int64_t keyCode, std::uint64_t flags)
    {
        return { Kind::keyDown, keyCode, flags, 0 };
    }
    static RecorderCapture modifierReleased(std::int64_t keyCode) { return { Kind::modifierReleased, keyCode, 0, 0 }; }
    static RecorderCapture mouseButton(std::int64_t number) { return { Kind::mouseButton, 0, 0, number }; }
    static RecorderCapture cancel() { return { Kind::cancel, 0, 0, 0 }; }
    static RecorderCapture clear() { return { Kind::clear, 0, 0, 0 }; }

    Kind kind = Kind::cancel;
    std::int64_t keyCode = 0;
    std::uint64_t flags = 0;
    std::int64_t number = 0;

    friend bool operator==(const RecorderCapture&, const RecorderCapture&) = default;
};

// The decision for one capture.
struct RecorderOutcome {
    enum class Kind {
        assign, // bind `trigger` to the row's action
        reject, // refuse with `text`, keep recording
        cancel, // stop recording, change nothing
        clear, // stop recording and unbind the action
    };

    static RecorderOutcome assign(const ShortcutTrigger& trigger) { return { Kind::assign, trigger, {} }; }
    static RecorderOutcome reject(const QString& text) { return { Kind::reject, {}, text }; }
    static RecorderOutcome cancel() { return { Kind::cancel, {}, {} }; }
    static RecorderOutcome clear() { return { Kind::clear, {}, {} }; }

    Kind kind = Kind::cancel;
    ShortcutTrigger trigger; // assign
    QString text; // reject

    friend bool operator==(const RecorderOutcome&, const RecorderOutcome&) = default;
};

// The stored codes of the keys that may be a shortcut alone, released without
// another key: both Super, Shift, Alt and Ctrl keys, and Fn. Caps Lock never.
bool isLoneCapableKey(std::int64_t keyCode);

// Escape cancels and BackSpace clears whatever modifiers are held; another
// known key press is keyDown; a lone-capable modifier captures nothing when
// pressed and modifierReleased when let go; a button press is mouseButton
// with its stored number. Keysyms the key table does not know, other key
// releases and the wheel capture nothing.
std::optional<RecorderCapture> capture(const RecorderEvent& event);

// cancel and clear pass through; a mouse button is refused for any action but
// the mouse shortcut, and left and right clicks always; a key is refused for
// the mouse shortcut; a key press becomes a combination of its Shift, Ctrl,
// Alt and Super flags (none is fine), a released modifier a lone key; the
// candidate then goes through assignmentOutcome.
RecorderOutcome validateCapture(
    const RecorderCapture& capture, ShortcutAction action, const ShortcutBindings& bindings);

// The first other action, in declaration order, bound to the same shortcut:
// the same lone key, the same button, or the same key with the same Shift,
// Ctrl, Alt and Super flags (other bits never matter). The action's own
// binding never counts.
std::optional<ShortcutAction> conflictingAction(
    const ShortcutTrigger& candidate, ShortcutAction action, const ShortcutBindings& bindings);

// assign(candidate), or reject with "<trigger> is already set to <action>."
RecorderOutcome assignmentOutcome(
    const ShortcutTrigger& candidate, ShortcutAction action, const ShortcutBindings& bindings);

// Restoring the action's default goes through the same conflict check, so no
// two actions end up on one key; none when the action has no default.
std::optional<RecorderOutcome> restoreOutcome(ShortcutAction action, const ShortcutBindings& bindings);

// A lone key by loneKeyName; a combination by its keycap captions joined
// with "+" ("Ctrl+Shift+K"); a mouse button as "Mouse 3".
QString triggerName(const ShortcutTrigger& trigger);
// "Right Super", "Left Ctrl", …, "Fn"; "Key 57" for a code without a name.
QString loneKeyName(std::int64_t keyCode);
// A note shown under a bound shortcut; it never blocks anything.
std::optional<QString> warningText(const ShortcutTrigger& trigger);
QString actionTitle(ShortcutAction action);
} // namespace mivato::ShortcutRecorderLogic
