#pragma once
// One input event as the shortcut recorder reads it, apart from Qt: a key
// pressed or released (its X11 keysym, which Qt reports as the native virtual
// key on X11 and on Wayland alike) with the modifier flags held, or a mouse
// button pressed (its X button number). The flags use the stored shortcut
// bits: Shift, Ctrl, Alt and Super (Qt's Meta) as ShortcutTrigger counts
// them, plus Caps Lock and keypad bits that a shortcut never keeps.
//
//     if (auto event = RecorderEvent::from(*qtEvent))
//         auto capture = ShortcutRecorderLogic::capture(*event);
#include <Qt>
#include <cstdint>
#include <optional>

class QEvent;

namespace mivato {
struct RecorderEvent {
    enum class Kind { keyPress, keyRelease, buttonPress };

    static constexpr std::uint64_t capsLockFlag = 0x10000;
    static constexpr std::uint64_t keypadFlag = 0x200000;

    Kind kind = Kind::keyPress;
    std::uint32_t keysym = 0; // key events
    std::uint64_t flags = 0; // key events
    std::uint32_t x11Button = 0; // button presses: 1 left, 2 middle, 3 right, 8 back, 9 forward, 10 and up

    // The value of a key press or release (auto-repeats left out) or of a
    // mouse button press or double click; none for any other event.
    static std::optional<RecorderEvent> from(const QEvent& event);
    // The X button number of a Qt button; 0 for no button.
    static std::uint32_t x11ButtonFor(Qt::MouseButton button);
    // The flags of Qt modifiers and the native modifier state (X11 and xkb
    // share the Lock bit).
    static std::uint64_t flagsFor(Qt::KeyboardModifiers modifiers, quint32 nativeModifiers);

    friend bool operator==(const RecorderEvent&, const RecorderEvent&) = default;
};
} // namespace mivato
