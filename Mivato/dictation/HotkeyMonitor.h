#pragma once
// The source of global shortcuts as the dictation coordinator and the
// composition root see it: handlers for a session's start (answering whether
// the coordinator accepts it), end and cancellation, the push-to-talk release
// that waits for its check, and for the call-recording shortcut; start, stop
// and new bindings; and the posting window through which the paste delivery
// sends its keys without the shortcuts seeing them.
#include "platform/input/HotkeyEventSource.h"
#include "settings/ShortcutAction.h"
#include "settings/ShortcutBindings.h"

#include <functional>
#include <vector>

namespace mivato {
class HotkeyMonitor {
public:
    std::function<bool(ShortcutAction)> onPressStart;
    std::function<void()> onPressEnd;
    std::function<void()> onCancel;
    // A push-to-talk release was seen and waits for its release check: the
    // session ends unless the key comes back first. Withdrawn: it came back,
    // and the session goes on.
    std::function<void()> onReleasePending;
    std::function<void()> onReleaseWithdrawn;
    std::function<void()> onCallRecordingToggle;

    virtual ~HotkeyMonitor() = default;
    // Throws HotkeyMonitorError.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void updateBindings(const ShortcutBindings& bindings) = 0;
    // Posts the keys to the focused window with every grab lifted; their
    // presses and releases never reach the shortcuts. False when nothing could
    // be posted (the monitor is not watching a desktop).
    virtual bool postKeys(const std::vector<HotkeyEventSource::KeyStroke>& strokes) = 0;
    // Whether keys the user still holds would ride along with posted ones
    // (HotkeyEventSource::areKeysHeld). False when the monitor cannot tell.
    virtual bool areKeysHeld() { return false; }
    // Whether another program holds the whole keyboard; the monitor's own
    // grabs, active while a shortcut key is held, do not count. False when the
    // monitor cannot tell.
    virtual bool isForeignKeyboardGrabActive() { return false; }
};
} // namespace mivato
