#pragma once
// One calendar day of the words-per-day chart; the day is its identity.
#include <QDateTime>
#include <QtGlobal>

namespace mivato {
struct UsageDay {
    QDateTime day; // the start of the day in the statistics' calendar
    qint64 words = 0;
    qint64 sessions = 0;

    friend bool operator==(const UsageDay&, const UsageDay&) = default;
};
} // namespace mivato
