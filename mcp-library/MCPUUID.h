#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mivato {

// A UUID, written in its canonical 36-character upper-case form.
class MCPUUID {
public:
    explicit MCPUUID(const std::array<std::uint8_t, 16>& bytes)
        : bytes_(bytes)
    {
    }

    // A random (version 4) UUID from the system's random source.
    static MCPUUID random();
    // The hyphenated 8-4-4-4-12 form, hexadecimal digits in either case.
    static std::optional<MCPUUID> parse(std::string_view text);

    std::string uuidString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    bool operator==(const MCPUUID&) const = default;
    auto operator<=>(const MCPUUID&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_;
};

} // namespace mivato

template <> struct std::hash<mivato::MCPUUID> {
    std::size_t operator()(const mivato::MCPUUID& id) const noexcept
    {
        return std::hash<std::string_view> {}(
            std::string_view(reinterpret_cast<const char*>(id.bytes().data()), id.bytes().size()));
    }
};
