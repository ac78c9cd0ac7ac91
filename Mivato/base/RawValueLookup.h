#pragma once
// Reading back a stored enumeration: the case whose `rawValue` is the stored
// text. Each enumeration lists its cases once (`allX`) and spells each one in
// its own `rawValue(X)`.
//
//     std::optional<HistoryRetention> retention = caseWithRawValue(allHistoryRetentions, stored);
//
// Thread rule: any thread.
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace mivato {
// The case among `all` whose raw value is `raw`; nothing when none is.
template <typename Enum, std::size_t count>
std::optional<Enum> caseWithRawValue(const std::array<Enum, count>& all, const QString& raw)
{
    for (Enum value : all) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}
} // namespace mivato
