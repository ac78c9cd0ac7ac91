#pragma once
// What the rest of the application may ask of the software-update controller:
// the "Check for Updates…" entries, the automatic-check switch and the
// window-closing rule that must not lower an activation an update session holds.
//
// GUI thread only.

namespace mivato {
class UpdateChecking {
public:
    virtual ~UpdateChecking() = default;

    // True when a user-initiated check may start now (none is in flight).
    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
    // Starts a user-initiated check.
    virtual void checkForUpdates() = 0;
    // True while an update session made the application regular and still
    // owes the return to accessory.
    virtual bool holdsRegularActivation() const = 0;
};
} // namespace mivato
