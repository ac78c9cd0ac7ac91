#pragma once
// Decides from the presses and releases of bound shortcuts, and a monotonic
// clock reading in seconds, when a dictation session starts, ends or is
// cancelled, and whether the event that caused a step is kept from the front
// application. Toggle actions start and end on alternate presses; push-to-talk
// records while held, with a short grace check after the release; the mouse
// action is held to talk, or clicked to start and clicked again to end.
//
// A plain value: no timers, no calls out. The monitor steps it and carries out
// the effects it returns.
#include "dictation/ShortcutEffect.h"
#include "settings/ShortcutAction.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mivato {
class ShortcutStateMachine {
public:
    static constexpr double toggleDebounce = 0.05;
    static constexpr double pushToTalkReleaseCheck = 0.05;
    static constexpr double mouseHoldThreshold = 0.3;

    // A press or release of a bound action; none is the firing of the release
    // check scheduled earlier.
    struct Input {
        ShortcutAction action;
        bool pressed;
    };

    struct Step {
        std::vector<ShortcutEffect> effects; // empty or one
        bool swallow = false;
    };

    Step step(std::optional<Input> input, double now);
    // Ends whatever runs without an effect; the session counter and the last
    // accepted toggle time stay.
    void resetToIdle();

    bool isRecording = false;
    std::optional<std::int64_t> currentSession;
    std::int64_t sessionCounter = 0;
    std::optional<ShortcutAction> activeAction;
    bool isReleasePending = false;
    std::optional<double> lastAcceptedToggleAt;
    std::optional<double> mousePressedAt;
    bool isMouseAwaitingSecondClick = false;

private:
    ShortcutEffect startSession(ShortcutAction action, double now);
    ShortcutEffect endSession(bool cancelled);
};
} // namespace mivato
