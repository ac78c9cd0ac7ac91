/*
 * Turns Qt key and mouse events into plain values, so that later steps need no Qt event types. The
 * conversion picks the kind of event and leaves the details to two pure helpers, one for modifier
 * flags and one for button numbers. An event it has no value for, such as an auto-repeat or a
 * button without a number, gives nullopt.
 */
#include "ui/settings/RecorderEvent.h"

#include "settings/ShortcutTrigger.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <bit>

namespace mivato {
namespace {
constexpr quint32 x11LockMask = 0x2;
} // namespace

std::optional<RecorderEvent> RecorderEvent::from(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // A held key repeats as release and press pairs; only the real ones count.
        if (key.isAutoRepeat())
            return std::nullopt;
        RecorderEvent value;
        value.kind = event.type() == QEvent::KeyPress ? Kind::keyPress : Kind::keyRelease;
        value.keysym = key.nativeVirtualKey();
        // Both states are needed: Qt's own modifiers have no Caps Lock bit, so that one comes from
        // the native state.
        value.flags = flagsFor(key.modifiers(), key.nativeModifiers());
        return value;
    }
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a quick pair as a double click, so without this case that press
    // would be lost.
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const std::uint32_t button = x11ButtonFor(mouse.button());
        if (button == 0)
            return std::nullopt;
        RecorderEvent value;
        value.kind = Kind::buttonPress;
        value.x11Button = button;
        return value;
    }
    default:
        return std::nullopt;
    }
}

std::uint32_t RecorderEvent::x11ButtonFor(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    case Qt::BackButton:
        // X uses 4 to 7 for the wheel directions, hence the jump from 3 to 8.
        return 8;
    case Qt::ForwardButton:
        return 9;
    default:
        break;
    }
    // Qt names the X buttons from 10 on ExtraButton3 and up, one bit each.
    const auto bits = static_cast<std::uint32_t>(button);
    // Refuses NoButton, which is 0, and a mask of several buttons, which has no single number.
    if (bits < Qt::ExtraButton3 || std::popcount(bits) != 1)
        return 0;
    // The distance in bits from ExtraButton3 is added to 10: ExtraButton4 is one bit higher and
    // gives 11.
    return 10 + static_cast<std::uint32_t>(std::countr_zero(bits) - std::countr_zero(std::uint32_t(Qt::ExtraButton3)));
}

std::uint64_t RecorderEvent::flagsFor(Qt::KeyboardModifiers modifiers, quint32 nativeModifiers)
{
    std::uint64_t flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= ShortcutTrigger::shiftFlag;
    if (modifiers & Qt::ControlModifier)
        flags |= ShortcutTrigger::controlFlag;
    if (modifiers & Qt::AltModifier)
        flags |= ShortcutTrigger::optionFlag;
    if (modifiers & Qt::MetaModifier)
        flags |= ShortcutTrigger::commandFlag;
    if (modifiers & Qt::KeypadModifier)
        flags |= keypadFlag;
    if (nativeModifiers & x11LockMask)
        flags |= capsLockFlag;
    return flags;
}
} // namespace mivato
