#pragma once
// What a step of the shortcut state machine asks its monitor to do.
#include "settings/ShortcutAction.h"

#include <cstdint>

namespace mivato {
struct ShortcutEffect {
    enum class Kind { start, end, cancel, scheduleReleaseCheck, cancelReleaseCheck };

    static ShortcutEffect start(std::int64_t session, ShortcutAction action)
    {
        return { Kind::start, session, action, 0 };
    }
    static ShortcutEffect end(std::int64_t session) { return { Kind::end, session, {}, 0 }; }
    static ShortcutEffect cancel(std::int64_t session) { return { Kind::cancel, session, {}, 0 }; }
    static ShortcutEffect scheduleReleaseCheck(double after) { return { Kind::scheduleReleaseCheck, 0, {}, after }; }
    static ShortcutEffect cancelReleaseCheck() { return { Kind::cancelReleaseCheck, 0, {}, 0 }; }

    Kind kind = Kind::end;
    std::int64_t session = 0; // start, end, cancel
    ShortcutAction action = ShortcutAction::toggleRecording; // start
    double after = 0; // scheduleReleaseCheck, in seconds

    friend bool operator==(const ShortcutEffect&, const ShortcutEffect&) = default;
};
} // namespace mivato
