#pragma once
// The translation between the stored key-code space of shortcuts and what the
// desktop portals speak: the preferred trigger of a GlobalShortcuts shortcut
// ("CTRL+ALT+D", modifiers then an XKB key name) and the evdev key code that
// RemoteDesktop posts.
//
//     auto t = PortalKeyTable::preferredTrigger(2, 0xc0000, 0);  // { "CTRL+ALT+D", true }
//     auto t = PortalKeyTable::preferredTrigger(54, none, 0);     // lone Super: { "LOGO+ALT+D", false }
//     auto evdev = PortalKeyTable::evdevCodeForKeyCode(59);       // left Control -> 29
//
// Pure functions over constant tables; any thread.
#include <QString>
#include <cstdint>
#include <optional>

namespace mivato::PortalKeyTable {
struct Trigger {
    QString text;
    // False when the binding itself cannot be expressed (a lone modifier, a
    // mouse button, a key without a name) and `text` is the nearest
    // combination, for the user to change in the desktop's shortcut settings.
    bool isExact = true;
};

// The preferred trigger of a key shortcut: `modifiers` are the counted
// modifier flags of a combination, none for a lone key. `fallbackIndex`
// picks the letter of the nearest combination (D, F, G, …) so that several
// inexpressible bindings do not ask for the same keys.
Trigger preferredTrigger(std::int64_t keyCode, std::optional<std::uint64_t> modifiers, int fallbackIndex);
// The nearest combination offered for a mouse-button binding.
Trigger mouseButtonTrigger(int fallbackIndex);

// The shortcut settings' sentence about triggers a portal cannot express, in
// the interface language.
QString inexpressibleTriggersNote();

// The evdev code (Linux input event code) of a stored key code on a US
// layout; none for keys RemoteDesktop is not asked to post.
std::optional<std::uint32_t> evdevCodeForKeyCode(std::int64_t keyCode);
} // namespace mivato::PortalKeyTable
