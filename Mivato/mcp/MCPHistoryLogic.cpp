/*
 * Parses the date limits of a tool call into a window of UTC instants, and formats texts,
 * instants, ids and durations for output. parseWindow() sends each limit through bound() to
 * parseDate(), which tries a full date and time first and a bare date second. Bad input comes back
 * as an ArgumentError value with a message for the client. Lengths and cuts both use the
 * boundaries from IcuText, so they count characters, not UTF-16 units.
 */
#include "mcp/MCPHistoryLogic.h"

#include "base/CanonicalUuid.h"
#include "text/IcuText.h"

#include "MCPEchoedText.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace mivato::MCPHistoryLogic {
namespace {
const std::string exampleAdvice = "Use ISO 8601 \u2014 \"2026-08-30T14:05:00Z\" or \"2026-08-30\".";

// Reads exactly `count` decimal digits at `position`.
std::optional<int> digits(const QString& text, qsizetype position, int count)
{
    // Too short a text gives nullopt here, so callers can ask for any field without checking the
    // length first.
    if (position + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[position + i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool charAt(const QString& text, qsizetype position, char expected)
{
    return position < text.size() && text[position] == QLatin1Char(expected);
}

// Looks only at the first ten characters; what may follow is for the caller to check. QDate
// rejects days that do not exist, such as 2026-02-30.
std::optional<QDate> calendarDate(const QString& text)
{
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    if (!year || !month || !day || !charAt(text, 4, '-') || !charAt(text, 7, '-'))
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Reads a date, a time and a required zone at fixed positions and returns the instant in UTC. A
// text without Z or an offset is refused, since its instant would be unknown.
std::optional<QDateTime> internetDateTime(const QString& text)
{
    const auto date = calendarDate(text);
    if (!date || !charAt(text, 10, 'T'))
        return std::nullopt;
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    if (!hour || !minute || !second || !charAt(text, 13, ':') || !charAt(text, 16, ':') || *hour > 23 || *minute > 59
        || *second > 59)
        return std::nullopt;
    // The part up to the seconds, as in 2026-08-30T14:05:00, is 19 characters long, so the
    // fraction or zone starts here.
    qsizetype position = 19;
    int milliseconds = 0;
    if (charAt(text, position, '.')) {
        ++position;
        const qsizetype start = position;
        double fraction = 0;
        double scale = 0.1;
        // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value, hence the ASCII limit.
        while (position < text.size() && text[position].isDigit() && text[position].unicode() < 128) {
            fraction += scale * (text[position].unicode() - '0');
            scale /= 10;
            ++position;
        }
        if (position == start)
            return std::nullopt;
        // Further digits are cut, not rounded: .1234 gives 123. The small addition makes up for a
        // binary sum just below a whole millisecond. It can also lift ten nines to 1000, which
        // QTime would reject, so the result stops at 999.
        milliseconds = std::min(999, int(std::floor(fraction * 1000 + 1e-6)));
    }
    int offsetSeconds = 0;
    if (charAt(text, position, 'Z')) {
        ++position;
    } else if (charAt(text, position, '+') || charAt(text, position, '-')) {
        const int sign = text[position] == QLatin1Char('-') ? -1 : 1;
        const auto offsetHours = digits(text, position + 1, 2);
        const auto offsetMinutes = digits(text, position + 4, 2);
        if (!offsetHours || !offsetMinutes || !charAt(text, position + 3, ':') || *offsetHours > 23
            || *offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
        position += 6;
    } else {
        return std::nullopt;
    }
    // Anything left after the zone makes the whole text invalid.
    if (position != text.size())
        return std::nullopt;
    const QDateTime local(*date, QTime(*hour, *minute, *second, milliseconds), QTimeZone::utc());
    // The fields were read as if they were UTC, so the offset is taken off: 14:05:00+02:00 has an
    // offset of 7200 s and becomes 12:05:00 UTC.
    return local.addSecs(-offsetSeconds);
}

std::variant<std::optional<QDateTime>, ArgumentError> bound(
    const MCPValue* value, const char* name, const QTimeZone& timeZone)
{
    // An absent or null limit is a valid open end, returned as an empty optional and so distinct
    // from an error.
    if (!value || value->isNull())
        return std::optional<QDateTime>();
    const std::string* text = value->stringValue();
    if (!text)
        return ArgumentError { "\"" + std::string(name) + "\" must be an ISO 8601 string." };
    auto date = parseDate(QString::fromStdString(*text), timeZone);
    if (!date)
        return ArgumentError { "Could not read \"" + std::string(name) + "\" as a date: \""
            + MCPEchoedText::shortened(*text) + "\". " + exampleAdvice };
    return date;
}
} // namespace

std::optional<QDateTime> parseDate(const QString& raw, const QTimeZone& timeZone)
{
    qsizetype begin = 0;
    qsizetype end = raw.size();
    const auto horizontal = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && horizontal(raw[begin]))
        ++begin;
    while (end > begin && horizontal(raw[end - 1]))
        --end;
    const QString text = raw.mid(begin, end - begin);
    if (text.isEmpty())
        return std::nullopt;
    if (auto instant = internetDateTime(text))
        return instant;
    // calendarDate() ignores what follows the day, so the length check is what refuses trailing
    // text. A bare date means midnight in the given zone: two hours ahead of UTC, 2026-08-30
    // becomes 2026-08-29T22:00:00Z.
    if (text.size() == 10) {
        if (auto date = calendarDate(text))
            return QDateTime(*date, QTime(0, 0), timeZone).toUTC();
    }
    return std::nullopt;
}

std::variant<Window, ArgumentError> parseWindow(const MCPValue* since, const MCPValue* until, const QTimeZone& timeZone)
{
    auto lower = bound(since, "since", timeZone);
    if (auto* error = std::get_if<ArgumentError>(&lower))
        return *error;
    auto upper = bound(until, "until", timeZone);
    if (auto* error = std::get_if<ArgumentError>(&upper))
        return *error;
    // Both errors have returned by now, so get<0> cannot throw. Equal limits pass the check below.
    Window window { std::get<0>(lower), std::get<0>(upper) };
    if (window.since && window.until && *window.since > *window.until)
        return ArgumentError { "\"since\" is later than \"until\" \u2014 the window is empty. Did you swap them?" };
    return window;
}

QString truncate(const QString& text, const QString& note)
{
    const QList<qsizetype> bounds = IcuText::characterBoundaries(text);
    // The boundaries include both the start and the end, so there is one more of them than
    // characters.
    const qsizetype count = bounds.size() - 1;
    if (count <= textCap)
        return text;
    // Cutting at a boundary keeps a character of several code units whole. The note is added after
    // arg(), so a %1 inside it stays as written.
    return text.left(bounds[textCap])
        + QStringLiteral("\n\n[TRUNCATED: showing first %1 of %2 characters.] ").arg(textCap).arg(count) + note;
}

QString instantText(const QDateTime& instant)
{
    // The quoted Z is plain text, so the instant must be turned into UTC first. Milliseconds are
    // left out.
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString idText(const QUuid& id)
{
    return canonicalUuidString(id);
}

QString preview(const QString& text)
{
    // Trimmed before counting, so outer white space does not use up the preview's length.
    const QString trimmed = text.trimmed();
    const QList<qsizetype> bounds = IcuText::characterBoundaries(trimmed);
    if (bounds.size() - 1 <= previewLength)
        return trimmed;
    return trimmed.left(bounds[previewLength]) + QChar(0x2026);
}

QString wholeSeconds(double seconds)
{
    // A damaged record's duration is shown as stored rather than as a wrapped integer.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e15)
        return QString::number(seconds);
    // Halves round away from zero: 2.5 gives 3. The limit above keeps the value well inside the
    // range of qint64.
    return QString::number(qint64(std::round(seconds)));
}

qsizetype characterCount(const QString& text)
{
    return IcuText::characterBoundaries(text).size() - 1;
}
} // namespace mivato::MCPHistoryLogic
