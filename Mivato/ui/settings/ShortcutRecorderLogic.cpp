/*
 * Decides what a key or mouse button does to the shortcut of an action. An event first becomes a
 * capture in stored key codes or button numbers; validation then checks that this kind of input
 * suits the action and builds a trigger, and the last step refuses a trigger that another action
 * holds. Restoring a default enters at that last step. Nothing here keeps state or writes
 * bindings, so the caller has to apply the outcome it gets.
 */
#include "ui/settings/ShortcutRecorderLogic.h"

#include "base/Localized.h"
#include "platform/input/X11KeyTable.h"
#include "ui/kit/KeycapCaptions.h"

#include <utility>

namespace mivato::ShortcutRecorderLogic {
namespace {
constexpr std::int64_t escapeKeyCode = 53;
// BackSpace sits where the stored key-code space has its Delete key.
constexpr std::int64_t backSpaceKeyCode = 51;
constexpr std::int64_t functionKeyCode = 63;
// The key that ClipboardPasteDelivery holds down while it pastes.
constexpr std::int64_t leftControlKeyCode = 59;
// Stored button numbers below this one are the left and right clicks, which validateCapture
// refuses.
constexpr std::int64_t firstExtraButton = 2;

QString mouseShortcutTakesAButton()
{
    return Localized::string("Mouse shortcut takes a mouse button, not a keyboard key.");
}

// With Shift held, X reports the shifted symbol of a key ("exclam" for the
// 1 key). Stored codes name US key positions, so the US pairs lead back to
// the key; letters fold case in the key table itself.
std::optional<std::int64_t> keyCodeForShiftedKeysym(std::uint32_t keysym)
{
    // Each shifted symbol is listed once, so the order of the pairs does not matter. A symbol that
    // is not listed gives no key code.
    static constexpr std::pair<char, char> shiftedToBase[] = {
        { '!', '1' },
        { '@', '2' },
        { '#', '3' },
        { '$', '4' },
        { '%', '5' },
        { '^', '6' },
        { '&', '7' },
        { '*', '8' },
        { '(', '9' },
        { ')', '0' },
        { '_', '-' },
        { '+', '=' },
        { '{', '[' },
        { '}', ']' },
        { '|', '\\' },
        { ':', ';' },
        { '"', '\'' },
        { '<', ',' },
        { '>', '.' },
        { '?', '/' },
        { '~', '`' },
    };
    for (const auto& [shifted, base] : shiftedToBase) {
        // Latin-1 keysyms are the characters' own codes.
        if (keysym == static_cast<std::uint32_t>(shifted))
            return X11KeyTable::keyCodeForKeysym(static_cast<std::uint32_t>(base));
    }
    return std::nullopt;
}

// Compares only the fields that the kind uses, so leftover values in the others make no
// difference. Triggers of different kinds never match: left Ctrl alone and Ctrl+K can belong to
// two actions.
bool sameShortcut(const ShortcutTrigger& a, const ShortcutTrigger& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case ShortcutTrigger::Kind::modifier:
        return a.keyCode == b.keyCode;
    case ShortcutTrigger::Kind::mouseButton:
        return a.number == b.number;
    // Both sides are masked, so a stray flag in a stored binding cannot hide a conflict.
    case ShortcutTrigger::Kind::combination:
        return a.keyCode == b.keyCode
            && (a.modifiers & ShortcutTrigger::countedModifiers) == (b.modifiers & ShortcutTrigger::countedModifiers);
    }
    return false;
}
} // namespace

bool isLoneCapableKey(std::int64_t keyCode)
{
    // loneKeyName names the same codes. A code added here without a name there would show as "Key"
    // and its number.
    switch (keyCode) {
    case 54:
    case 55:
    case 56:
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:
    case functionKeyCode:
        return true;
    default:
        return false;
    }
}

std::optional<RecorderCapture> capture(const RecorderEvent& event)
{
    if (event.kind == RecorderEvent::Kind::buttonPress) {
        // A button without a stored number captures nothing, so recording just goes on.
        const auto number = X11KeyTable::buttonNumberForX11Button(event.x11Button);
        if (!number)
            return std::nullopt;
        return RecorderCapture::mouseButton(*number);
    }
    // The keysym itself is tried first, and the US pairs only when that fails and Shift is held.
    // Shift with the slash key may arrive as a question mark, which the pairs lead back to the
    // slash. Without the Shift flag an unknown keysym captures nothing.
    auto keyCode = X11KeyTable::keyCodeForKeysym(event.keysym);
    if (!keyCode && (event.flags & ShortcutTrigger::shiftFlag))
        keyCode = keyCodeForShiftedKeysym(event.keysym);
    if (!keyCode)
        return std::nullopt;
    if (event.kind == RecorderEvent::Kind::keyRelease) {
        // A modifier counts alone only once it is let go, so holding it and
        // then pressing a key records the combination instead.
        if (isLoneCapableKey(*keyCode))
            return RecorderCapture::modifierReleased(*keyCode);
        return std::nullopt;
    }
    // Releases have returned by now, so only a press of Escape or BackSpace counts. Both are
    // tested before keyDown and whatever the flags, so neither can become part of a combination:
    // Ctrl+BackSpace clears too.
    if (*keyCode == escapeKeyCode)
        return RecorderCapture::cancel();
    if (*keyCode == backSpaceKeyCode)
        return RecorderCapture::clear();
    // A pressed modifier waits: either another key follows and carries it in its flags, or its
    // release captures it alone.
    if (isLoneCapableKey(*keyCode))
        return std::nullopt;
    // The flags go on unfiltered, Caps Lock and keypad bits included; validateCapture removes
    // those.
    return RecorderCapture::keyDown(*keyCode, event.flags);
}

RecorderOutcome validateCapture(const RecorderCapture& capture, ShortcutAction action, const ShortcutBindings& bindings)
{
    ShortcutTrigger candidate;
    switch (capture.kind) {
    case RecorderCapture::Kind::cancel:
        return RecorderOutcome::cancel();
    case RecorderCapture::Kind::clear:
        return RecorderOutcome::clear();
    case RecorderCapture::Kind::mouseButton:
        // The action is checked before the button number, so a left click meant for a keyboard
        // action is told to use a key, not to pick another button.
        if (action != ShortcutAction::mouse)
            return RecorderOutcome::reject(
                Localized::string("This shortcut takes a keyboard key, not a mouse button."));
        if (capture.number < firstExtraButton)
            return RecorderOutcome::reject(
                Localized::string("Left and right clicks stay with your computer — pick another mouse button."));
        candidate = ShortcutTrigger::mouseButton(capture.number);
        break;
    case RecorderCapture::Kind::keyDown:
        if (action == ShortcutAction::mouse)
            return RecorderOutcome::reject(mouseShortcutTakesAButton());
        // Only the counted modifiers are kept. Ctrl+K pressed with Caps Lock on is stored as plain
        // Ctrl+K and compares equal to it later.
        candidate = ShortcutTrigger::combination(capture.keyCode, capture.flags & ShortcutTrigger::countedModifiers);
        break;
    case RecorderCapture::Kind::modifierReleased:
        if (action == ShortcutAction::mouse)
            return RecorderOutcome::reject(mouseShortcutTakesAButton());
        candidate = ShortcutTrigger::modifier(capture.keyCode);
        break;
    }
    // Cancel, clear and the refusals have returned, so the candidate has been set by one of the
    // three remaining kinds.
    return assignmentOutcome(candidate, action, bindings);
}

std::optional<ShortcutAction> conflictingAction(
    const ShortcutTrigger& candidate, ShortcutAction action, const ShortcutBindings& bindings)
{
    for (const ShortcutAction other : allShortcutActions) {
        // Skipping the action itself lets a row record the shortcut it already has and get an
        // assignment instead of a refusal.
        if (other == action)
            continue;
        // An action without an entry is unbound and cannot conflict.
        const auto bound = bindings.bindings.find(other);
        if (bound != bindings.bindings.end() && sameShortcut(bound->second, candidate))
            return other;
    }
    return std::nullopt;
}

RecorderOutcome assignmentOutcome(
    const ShortcutTrigger& candidate, ShortcutAction action, const ShortcutBindings& bindings)
{
    const auto other = conflictingAction(candidate, action, bindings);
    if (!other)
        return RecorderOutcome::assign(candidate);
    // The refusal names the candidate first and its present holder second, as in "Right Super is
    // already set to Push to Talk." The holder keeps its binding.
    return RecorderOutcome::reject(
        Localized::string("%@ is already set to %@.", { triggerName(candidate), actionTitle(*other) }));
}

std::optional<RecorderOutcome> restoreOutcome(ShortcutAction action, const ShortcutBindings& bindings)
{
    const auto& defaults = ShortcutBindings::defaults().bindings;
    const auto found = defaults.find(action);
    // No default is a different answer from a refusal: the caller has nothing to assign and no
    // text to show.
    if (found == defaults.end())
        return std::nullopt;
    return assignmentOutcome(found->second, action, bindings);
}

QString triggerName(const ShortcutTrigger& trigger)
{
    switch (trigger.kind) {
    case ShortcutTrigger::Kind::modifier:
        return loneKeyName(trigger.keyCode);
    case ShortcutTrigger::Kind::combination:
        return keycapCaptions(trigger).join(QLatin1Char('+'));
    case ShortcutTrigger::Kind::mouseButton:
        break;
    }
    // The stored number is shown as it is, without an offset: number 3 reads "Mouse 3".
    return Localized::string("Mouse %lld", { static_cast<long long>(trigger.number) });
}

QString loneKeyName(std::int64_t keyCode)
{
    switch (keyCode) {
    case 54:
        return Localized::string("Right Super");
    case 55:
        return Localized::string("Left Super");
    case 56:
        return Localized::string("Left Shift");
    case 58:
        return Localized::string("Left Alt");
    case 59:
        return Localized::string("Left Ctrl");
    case 60:
        return Localized::string("Right Shift");
    case 61:
        return Localized::string("Right Alt");
    case 62:
        return Localized::string("Right Ctrl");
    case functionKeyCode:
        return QStringLiteral("Fn");
    default:
        return Localized::string("Key %lld", { static_cast<long long>(keyCode) });
    }
}

std::optional<QString> warningText(const ShortcutTrigger& trigger)
{
    // Every combination gets this note, whatever its keys. Of the lone keys only Fn and left Ctrl
    // get one, and mouse buttons get none.
    if (trigger.kind == ShortcutTrigger::Kind::combination)
        return Localized::string("This shortcut won't fire while another program holds the keyboard, "
                                 "a password prompt for example.");
    if (trigger.kind != ShortcutTrigger::Kind::modifier)
        return std::nullopt;
    if (trigger.keyCode == functionKeyCode)
        return Localized::string("Most keyboards never report Fn to the computer, so this shortcut may never fire.");
    if (trigger.keyCode == leftControlKeyCode)
        return Localized::string("Mivato presses left Ctrl itself when it pastes. This still works, "
                                 "but right Ctrl leaves more margin for error.");
    return std::nullopt;
}

QString actionTitle(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::toggleRecording:
        return Localized::string("Toggle Recording");
    case ShortcutAction::cancelRecording:
        return Localized::string("Cancel Recording");
    case ShortcutAction::pushToTalk:
        return Localized::string("Push to Talk");
    case ShortcutAction::mouse:
        return Localized::string("Mouse shortcut");
    case ShortcutAction::translateDictation:
        return Localized::string("Translate Dictation");
    case ShortcutAction::callRecording:
        // Leaves the switch for the return below, so the function has a value on every path.
        break;
    }
    return Localized::string("Call Recording");
}
} // namespace mivato::ShortcutRecorderLogic
