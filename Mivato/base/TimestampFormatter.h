#pragma once
// When something happened, as a list shows it: the hour and minutes alone for
// a moment of today, with the day and abbreviated month for any other day,
// each in the form the language's locale builds from its own pattern ("jmm",
// "dMMMjmm"). "Today" is decided in the formatter's time zone against its
// clock, both injectable so that lists and tests agree on one calendar.
//
// Keeps the locale's formats once built; use one formatter from one thread.
#include "base/AppLanguage.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <memory>

namespace mivato {
class TimestampFormatter {
public:
    using Clock = std::function<QDateTime()>;

    // The system's zone and clock.
    TimestampFormatter();
    TimestampFormatter(QTimeZone zone, Clock now);
    ~TimestampFormatter();
    TimestampFormatter(TimestampFormatter&&) noexcept;
    TimestampFormatter& operator=(TimestampFormatter&&) noexcept;

    // In the current interface language.
    QString format(const QDateTime& date) const;
    QString format(const QDateTime& date, AppLanguage language) const;

    // Whether `date` lies on the same calendar day as now in the zone.
    bool isToday(const QDateTime& date) const;

    const QTimeZone& zone() const { return zone_; }

private:
    struct Formats;

    QTimeZone zone_;
    Clock now_;
    std::unique_ptr<Formats> formats_;
};
} // namespace mivato
