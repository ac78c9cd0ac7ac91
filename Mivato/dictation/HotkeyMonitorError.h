#pragma once
// Why the hotkey monitor could not start. Its text form (for logs) is the case name.
#include "base/Error.h"

namespace mivato {
enum class HotkeyMonitorErrorKind {
    accessibilityPermissionMissing, // no X11 display, or it cannot watch or send keys (a Wayland session)
    tapCreationFailed, // the watching context could not be made
};

class HotkeyMonitorError : public KindedError<HotkeyMonitorErrorKind> {
public:
    explicit HotkeyMonitorError(Kind kind)
        : KindedError(kind)
    {
        describe();
    }
    QString caseName() const;
    QString localizedDescription() const override;

    friend bool operator==(const HotkeyMonitorError& a, const HotkeyMonitorError& b) { return a.kind() == b.kind(); }
};
} // namespace mivato
