/*
 * Keeps the first assign outcome and repeats it without validating again; other outcomes are
 * passed on but not kept, so a refused attempt can still succeed.
 */
#include "ui/settings/RecorderState.h"

namespace mivato {
ShortcutRecorderLogic::RecorderOutcome RecorderState::decide(
    const ShortcutRecorderLogic::RecorderCapture& capture, ShortcutAction action, const ShortcutBindings& bindings)
{
    if (settled)
        return *settled;
    auto outcome = ShortcutRecorderLogic::validateCapture(capture, action, bindings);
    if (outcome.kind == ShortcutRecorderLogic::RecorderOutcome::Kind::assign)
        settled = outcome;
    return outcome;
}
} // namespace mivato
