#pragma once
// How long the histories keep their entries; stored under "historyRetention"
// as the raw value. An absent or unknown value means forever.
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

// Qt's loop keyword would swallow the value `forever`; the project never uses
// the keyword, so it goes (qforeach.h is guarded and will not bring it back).
#undef forever

namespace mivato {
enum class HistoryRetention { forever, day, week, twoWeeks, month, sixMonths, year };

inline constexpr std::array<HistoryRetention, 7> allHistoryRetentions {
    HistoryRetention::forever,
    HistoryRetention::day,
    HistoryRetention::week,
    HistoryRetention::twoWeeks,
    HistoryRetention::month,
    HistoryRetention::sixMonths,
    HistoryRetention::year,
};

QString rawValue(HistoryRetention retention);
std::optional<HistoryRetention> historyRetentionFromRawValue(const QString& raw); // exact match
// The display text in the current interface language.
QString title(HistoryRetention retention);
// `now` minus the retention in the local calendar and time zone: a day back
// keeps the wall-clock time across a daylight-saving change, a month back from
// the 31st lands on the target month's last day. None for forever.
std::optional<QDateTime> cutOff(HistoryRetention retention, const QDateTime& now);
} // namespace mivato
