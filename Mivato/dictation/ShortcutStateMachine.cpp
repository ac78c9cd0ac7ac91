/*
 * Turns shortcut presses, releases and the release-check firing into session effects. Each call to
 * step handles one event against the shared fields, and startSession and endSession make the
 * transitions. A session belongs to the action that started it, so other start actions are
 * swallowed without effect until it ends. The caller must feed a scheduled release check back as
 * an empty input, or a released push-to-talk session keeps recording.
 */
#include "dictation/ShortcutStateMachine.h"

namespace mivato {
ShortcutEffect ShortcutStateMachine::startSession(ShortcutAction action, double now)
{
    // The counter survives resetToIdle, so a late effect or callback can't be mistaken for a newer
    // session.
    ++sessionCounter;
    currentSession = sessionCounter;
    isRecording = true;
    activeAction = action;
    isReleasePending = false;
    isMouseAwaitingSecondClick = false;
    mousePressedAt = action == ShortcutAction::mouse ? std::optional<double>(now) : std::nullopt;
    return ShortcutEffect::start(sessionCounter, action);
}

ShortcutEffect ShortcutStateMachine::endSession(bool cancelled)
{
    // Read before the reset, which clears it.
    const std::int64_t session = currentSession.value_or(0);
    resetToIdle();
    return cancelled ? ShortcutEffect::cancel(session) : ShortcutEffect::end(session);
}

void ShortcutStateMachine::resetToIdle()
{
    isRecording = false;
    currentSession.reset();
    activeAction.reset();
    isReleasePending = false;
    mousePressedAt.reset();
    isMouseAwaitingSecondClick = false;
}

ShortcutStateMachine::Step ShortcutStateMachine::step(std::optional<Input> input, double now)
{
    if (!input) {
        // A check that fires after a renewed press or after the session ended finds nothing
        // pending and is ignored.
        if (isReleasePending && currentSession)
            return { { endSession(false) }, false };
        return { {}, false };
    }
    const ShortcutAction action = input->action;
    const bool pressed = input->pressed;
    switch (action) {
    case ShortcutAction::toggleRecording:
    case ShortcutAction::translateDictation:
        if (!pressed)
            return { {}, true };
        // After a toggle accepted at 10.00, a press at 10.03 is swallowed and one at 10.06 counts.
        // Ignored presses don't move the reference time.
        if (lastAcceptedToggleAt && now - *lastAcceptedToggleAt < toggleDebounce)
            return { {}, true };
        if (isRecording && activeAction != action)
            return { {}, true };
        lastAcceptedToggleAt = now;
        if (isRecording)
            return { { endSession(false) }, true };
        return { { startSession(action, now) }, true };

    case ShortcutAction::cancelRecording:
        // Swallowed only while recording; otherwise the key still reaches the front application.
        if (pressed && isRecording && currentSession)
            return { { endSession(true) }, true };
        return { {}, false };

    case ShortcutAction::pushToTalk:
        if (pressed) {
            // A press within the grace period continues the same session instead of starting
            // another.
            if (isReleasePending && activeAction == ShortcutAction::pushToTalk) {
                isReleasePending = false;
                return { { ShortcutEffect::cancelReleaseCheck() }, true };
            }
            if (isRecording)
                return { {}, true };
            return { { startSession(action, now) }, true };
        }
        if (isRecording && activeAction == ShortcutAction::pushToTalk && !isReleasePending) {
            isReleasePending = true;
            return { { ShortcutEffect::scheduleReleaseCheck(pushToTalkReleaseCheck) }, true };
        }
        return { {}, true };

    case ShortcutAction::mouse:
        if (pressed) {
            if (isMouseAwaitingSecondClick && currentSession)
                return { { endSession(false) }, true };
            if (isRecording)
                return { {}, true };
            return { { startSession(action, now) }, true };
        }
        if (isRecording && activeAction == ShortcutAction::mouse && mousePressedAt && !isMouseAwaitingSecondClick) {
            const double heldFor = now - *mousePressedAt;
            mousePressedAt.reset();
            // Held 0.2 s, it was a click and recording goes on until the next press; held 0.5 s,
            // the release ends it.
            if (heldFor < mouseHoldThreshold) {
                isMouseAwaitingSecondClick = true;
                return { {}, true };
            }
            return { { endSession(false) }, true };
        }
        return { {}, true };

    case ShortcutAction::callRecording:
        return { {}, false };
    }
    return { {}, false };
}
} // namespace mivato
