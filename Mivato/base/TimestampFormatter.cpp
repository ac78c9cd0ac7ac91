/*
 * Turns a moment into short list text through an ICU formatter chosen by language and by whether
 * the moment falls today. format asks isToday which pattern applies, and formatFor builds that
 * formatter on first use and keeps it for later calls. A zone ICU knows by name is set once, at
 * building; for any other, format sets a fixed-offset zone before each use. Where no ICU formatter
 * can be built, Qt's short format stands in.
 */
#include "base/TimestampFormatter.h"

#include "base/Localized.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace mivato {
namespace {
icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// A tag ICU rejects gives the root locale, so callers need no error path.
icu::Locale icuLocale(AppLanguage language)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(languageCode(language).toStdString(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// ICU answers a zone it does not know with "Etc/Unknown", which is GMT; the
// zone's name is then passed over for its offset at the moment formatted.
std::unique_ptr<icu::TimeZone> icuZone(const QTimeZone& zone)
{
    std::unique_ptr<icu::TimeZone> named(icu::TimeZone::createTimeZone(toIcu(QString::fromUtf8(zone.id()))));
    icu::UnicodeString unknown;
    named->getID(unknown);
    if (unknown != icu::UnicodeString(u"Etc/Unknown"))
        return named;
    return nullptr;
}
} // namespace

struct TimestampFormatter::Formats {
    // Null where ICU could not build the locale's pattern.
    std::map<std::pair<AppLanguage, bool>, std::unique_ptr<icu::SimpleDateFormat>> byLanguageAndDay;

    icu::SimpleDateFormat* formatFor(AppLanguage language, bool today, const QTimeZone& zone);
};

TimestampFormatter::TimestampFormatter()
    : TimestampFormatter(QTimeZone::systemTimeZone(), [] { return QDateTime::currentDateTimeUtc(); })
{
}

TimestampFormatter::TimestampFormatter(QTimeZone zone, Clock now)
    : zone_(std::move(zone))
    , now_(std::move(now))
    , formats_(std::make_unique<Formats>())
{
}

// The destructor and moves are defined here because unique_ptr needs the complete Formats to
// delete it. A moved-from formatter holds no Formats and must not format until assigned again.
TimestampFormatter::~TimestampFormatter() = default;
TimestampFormatter::TimestampFormatter(TimestampFormatter&&) noexcept = default;
TimestampFormatter& TimestampFormatter::operator=(TimestampFormatter&&) noexcept = default;

bool TimestampFormatter::isToday(const QDateTime& date) const
{
    // Both moments are converted before their dates are compared: at UTC+2, 23:30 UTC already
    // belongs to the next day.
    return date.toTimeZone(zone_).date() == now_().toTimeZone(zone_).date();
}

QString TimestampFormatter::format(const QDateTime& date) const
{
    return format(date, Localized::currentLanguage());
}

QString TimestampFormatter::format(const QDateTime& date, AppLanguage language) const
{
    // Even this const method may fill or alter the shared formats, hence the one-thread rule.
    icu::SimpleDateFormat* formatter = formats_->formatFor(language, isToday(date), zone_);
    // This fallback shows the date for today's moments too.
    if (!formatter)
        return QLocale(languageCode(language)).toString(date.toTimeZone(zone_), QLocale::ShortFormat);
    // Repeated on each call, since the offset can change with the moment, as in summer time, while
    // the formatter is reused.
    if (!icuZone(zone_)) {
        // Unknown to ICU: a fixed zone with this moment's offset gives the same wall clock.
        const int offset = zone_.offsetFromUtc(date);
        // An offset of -12600 seconds gives 12600 / 3600 = 3 and 12600 % 3600 / 60 = 30, hence
        // "GMT-03:30"; leftover seconds are dropped.
        formatter->adoptTimeZone(
            icu::TimeZone::createTimeZone(toIcu(QStringLiteral("GMT%1%2:%3")
                                                    .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                                    .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                                                    .arg(std::abs(offset) % 3600 / 60, 2, 10, QLatin1Char('0')))));
    }
    icu::UnicodeString text;
    formatter->format(UDate(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

icu::SimpleDateFormat* TimestampFormatter::Formats::formatFor(AppLanguage language, bool today, const QTimeZone& zone)
{
    const auto found = byLanguageAndDay.find({ language, today });
    if (found != byLanguageAndDay.end())
        return found->second.get();
    // The empty slot is stored before building, so a failure is remembered and later calls return
    // null without trying again.
    auto& slot = byLanguageAndDay[{ language, today }];
    const icu::Locale locale = icuLocale(language);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    // The "j" lets the locale choose between a 12-hour and a 24-hour clock.
    const icu::UnicodeString pattern
        = generator->getBestPattern(icu::UnicodeString(today ? u"jmm" : u"dMMMjmm"), status);
    if (U_FAILURE(status))
        return nullptr;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The formatter takes ownership of the zone, hence release.
    if (std::unique_ptr<icu::TimeZone> known = icuZone(zone))
        formatter->adoptTimeZone(known.release());
    slot = std::move(formatter);
    return slot.get();
}
} // namespace mivato
