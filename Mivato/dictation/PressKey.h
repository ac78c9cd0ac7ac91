#pragma once
// A key or mouse button whose press was matched to a shortcut; its release is
// routed by it.
#include <compare>
#include <cstdint>

namespace mivato {
struct PressKey {
    enum class Kind { key, mouseButton };

    static PressKey key(std::int64_t code) { return { Kind::key, code }; }
    static PressKey mouseButton(std::int64_t number) { return { Kind::mouseButton, number }; }

    Kind kind = Kind::key;
    std::int64_t value = 0; // stored key code or mouse-button number

    friend auto operator<=>(const PressKey&, const PressKey&) = default;
};
} // namespace mivato
