#pragma once
// Turns the GlobalShortcuts portal's signals into the hotkey source's events:
// each grab is one portal shortcut, `Activated` is its press and `Deactivated`
// its release. The portal repeats `Activated` about ten times a second while
// the keys are held; those repeats fold into the one press.
//
//     PortalShortcutTracker tracker;
//     tracker.setShortcuts(grabs);
//     for (const auto& s : tracker.shortcuts()) ... // PortalShortcutTracker::shortcutId(s)
//     if (auto e = tracker.activated(id)) onEvent(*e);  // none for a repeat
//     if (auto e = tracker.deactivated(id)) onEvent(*e);
//
// Plain value logic; one thread.
#include "platform/input/HotkeyEventSource.h"

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace mivato {
class PortalShortcutTracker {
public:
    using Event = HotkeyEventSource::Event;
    using Grab = HotkeyEventSource::Grab;

    // The portal id of a grab: the action named in its label, which stays the
    // same across runs, so the desktop keeps the user's chosen keys.
    static QString shortcutId(const Grab& grab);

    // Shortcuts held across the change stay held until their release.
    void setShortcuts(std::vector<Grab> grabs);
    const std::vector<Grab>& shortcuts() const { return grabs_; }

    // The press; none for a repeat while held or an unknown id.
    std::optional<Event> activated(const QString& id);
    // The release; none when the shortcut was not held.
    std::optional<Event> deactivated(const QString& id);
    // Releases of every held shortcut, for a portal that went away.
    std::vector<Event> releaseAll();

    bool isKeyDown(std::int64_t code) const;
    bool isButtonDown(std::int64_t number) const;
    bool isAnyHeld() const { return !held_.empty(); }

private:
    std::optional<Event> eventFor(const Grab& grab, bool pressed) const;

    std::vector<Grab> grabs_;
    // Held shortcuts by id, with the grab they were pressed as.
    std::vector<std::pair<QString, Grab>> held_;
};
} // namespace mivato
