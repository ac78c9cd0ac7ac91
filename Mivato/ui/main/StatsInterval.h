#pragma once
// A span of time that holds its start and not its end, so a moment exactly at
// the end of one week belongs to the next.
#include <QDateTime>

namespace mivato {
struct StatsInterval {
    QDateTime start;
    QDateTime end;

    bool contains(const QDateTime& moment) const { return start <= moment && moment < end; }
    friend bool operator==(const StatsInterval&, const StatsInterval&) = default;
};
} // namespace mivato
