#pragma once
// Whether another program holds the keyboard, and who, when that is known.
#include <QString>
#include <optional>

namespace mivato {
struct SecureInputState {
    bool isActive = false;
    std::optional<QString> blamedProcess; // only while active

    static SecureInputState inactive() { return {}; }
    static SecureInputState active(std::optional<QString> holder) { return { true, std::move(holder) }; }
    friend bool operator==(const SecureInputState&, const SecureInputState&) = default;
};
} // namespace mivato
