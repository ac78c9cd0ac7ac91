#pragma once
// The one translation between X11's key and button names and the stored
// key-code space of shortcuts (the codes that ShortcutTrigger holds and that
// the keycap captions know). Keysyms and X button numbers are plain numbers
// here, so the shortcut recorder and the portal backend can use the table
// without any X11 header.
//
//     auto code = X11KeyTable::keyCodeForKeysym(0x6b);     // 'k' -> 40
//     auto keysym = X11KeyTable::keysymForKeyCode(40);      // -> 0x6b, for grabbing
//     auto flags = X11KeyTable::modifierFlagsForState(0x0c); // Control|Mod1 -> 0xc0000
//
// Pure functions over constant tables; any thread.
#include <cstdint>
#include <optional>
#include <vector>

namespace mivato::X11KeyTable {
// The stored code of a keysym; letters fold case. None for keysyms the
// shortcuts do not know.
std::optional<std::int64_t> keyCodeForKeysym(std::uint32_t keysym);
// The keysym to grab or post for a stored code (letters in lower case). None
// for codes X never reports, such as Fn (63).
std::optional<std::uint32_t> keysymForKeyCode(std::int64_t keyCode);
// Every stored code the table knows, in ascending order.
std::vector<std::int64_t> knownKeyCodes();

// X11 modifier state bits (Shift 0x1, Control 0x4, Mod1 0x8, Mod4 0x40) to the
// counted combination flags; Lock, Mod2 (Num Lock), Mod3 and Mod5 are ignored.
std::uint64_t modifierFlagsForState(std::uint16_t state);
// The counted flags back to X11 modifier state bits, for grabbing.
std::uint16_t stateForModifierFlags(std::uint64_t flags);

// The stored code of V, and the X keycode of V on a US keyboard (evdev), the
// key that posts the paste when the current layout has no `v`.
inline constexpr std::int64_t vKeyCode = 9;
inline constexpr std::uint8_t usLayoutVKeycode = 55;

// X button numbers to the stored mouse-button numbers: 1 -> 0, 3 -> 1, 2 -> 2,
// 8 -> 3, 9 -> 4, n >= 10 -> n - 5. The wheel buttons 4 to 7 never match.
std::optional<std::int64_t> buttonNumberForX11Button(std::uint32_t button);
std::optional<std::uint32_t> x11ButtonForButtonNumber(std::int64_t number);
} // namespace mivato::X11KeyTable
