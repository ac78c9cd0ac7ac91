#pragma once
// What one recording attempt of a shortcut row has reached. The first
// assignment of an attempt wins: once a capture was assigned, every later
// event of the same attempt (a modifier let go after its combination) gives
// that assignment again and can neither replace it nor turn into a refusal.
// A new attempt starts from a fresh state.
//
//     RecorderState state;                                    // on starting to record
//     auto outcome = state.decide(capture, action, bindings); // per captured event
//
// A plain value.
#include "ui/settings/ShortcutRecorderLogic.h"

#include <optional>

namespace mivato {
struct RecorderState {
    // Only ever an assign outcome.
    std::optional<ShortcutRecorderLogic::RecorderOutcome> settled;

    // The settled outcome when there is one; else validateCapture's, which
    // becomes the settled one when it assigns.
    ShortcutRecorderLogic::RecorderOutcome decide(
        const ShortcutRecorderLogic::RecorderCapture& capture, ShortcutAction action, const ShortcutBindings& bindings);

    friend bool operator==(const RecorderState&, const RecorderState&) = default;
};
} // namespace mivato
