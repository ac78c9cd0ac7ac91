#pragma once
// A span of time that picks records by their date, both ends inclusive; an
// absent end leaves that side open.
//
//     const DateWindow lastWeek { weekAgo, std::nullopt };
//     if (lastWeek.contains(record.date)) ...
#include <QDateTime>
#include <optional>

namespace mivato {
struct DateWindow {
    std::optional<QDateTime> since; // inclusive
    std::optional<QDateTime> until; // inclusive

    bool contains(const QDateTime& point) const;
    friend bool operator==(const DateWindow&, const DateWindow&) = default;
};
} // namespace mivato
