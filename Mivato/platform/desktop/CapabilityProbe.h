#pragma once
// Honest answers to "may the app hear the microphone, watch keys and send
// keys?" on a desktop that has no consent prompts for them.
#include "platform/desktop/KeyAccessGap.h"

#include <QString>

namespace mivato::CapabilityProbe {
// A PulseAudio (or PipeWire-Pulse) server answers and lists at least one
// source that is not the monitor of an output.
bool hasMicrophoneSource();

struct X11Extensions {
    bool display = false; // an X11 display could be opened
    bool record = false; // watching keys across the desktop
    bool xtest = false; // sending synthetic keys
};
// Looks at $DISPLAY; a Wayland-only session or none reports nothing.
X11Extensions x11Extensions();

struct KeyAccess {
    bool watchKeys = false;
    bool postKeys = false;
    // What is missing, as a value for the screens; none when both are there.
    KeyAccessGap gap = KeyAccessGap::none;
    // The same in plain English words for the log; empty when both are there.
    QString missing;
};
// Watching and sending keys through the backend the session uses: the X11
// extensions, or in a Wayland session the GlobalShortcuts and RemoteDesktop
// portals.
KeyAccess keyAccess();
} // namespace mivato::CapabilityProbe
