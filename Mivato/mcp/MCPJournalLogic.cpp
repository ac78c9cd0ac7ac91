#include "mcp/MCPJournalLogic.h"

#include "base/Localized.h"

#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace mivato::MCPJournalLogic {
namespace {
QString fromICU(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toICU(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// The locale's own pattern for `skeleton` ("jmm": hour in its clock style and minutes).
QString formatted(const QDateTime& timestamp, const char* skeleton, const QTimeZone& zone, AppLanguage language)
{
    const icu::Locale locale(languageCode(language).replace('-', '_').toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return timestamp.toTimeZone(zone).toString(QStringLiteral("HH:mm"));
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return timestamp.toTimeZone(zone).toString(QStringLiteral("HH:mm"));
    format.adoptTimeZone(icu::TimeZone::createTimeZone(toICU(QString::fromUtf8(zone.id()))));
    icu::UnicodeString out;
    format.format(UDate(timestamp.toMSecsSinceEpoch()), out);
    return fromICU(out);
}
} // namespace

std::vector<Row> rows(const std::vector<MCPCallJournalEntry>& entries, const TimeText& timeText)
{
    std::vector<Row> out;
    out.reserve(entries.size());
    int number = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, ++number)
        out.push_back({ QString::number(number), timeText(entry->timestamp), QString::fromStdString(entry->clientName),
            QString::fromStdString(entry->tool), outcomeText(entry->outcome), tone(entry->outcome) });
    return out;
}

QString timeText(const QDateTime& timestamp, const QDateTime& now, const QTimeZone& zone, AppLanguage language)
{
    const bool today = timestamp.toTimeZone(zone).date() == now.toTimeZone(zone).date();
    return formatted(timestamp, today ? "jmm" : "dMMMjmm", zone, language);
}

QString outcomeText(MCPCallJournalEntry::Outcome outcome)
{
    switch (outcome) {
    case MCPCallJournalEntry::Outcome::succeeded:
        return Localized::string("Succeeded");
    case MCPCallJournalEntry::Outcome::awaitingConfirmation:
        return Localized::string("Awaiting confirmation");
    case MCPCallJournalEntry::Outcome::failed:
        return Localized::string("Failed");
    case MCPCallJournalEntry::Outcome::denied:
        break;
    }
    return Localized::string("Denied (%@)", { Localized::string("tool disabled") });
}

Tone tone(MCPCallJournalEntry::Outcome outcome)
{
    return outcome == MCPCallJournalEntry::Outcome::succeeded
            || outcome == MCPCallJournalEntry::Outcome::awaitingConfirmation
        ? Tone::secondary
        : Tone::warning;
}
} // namespace mivato::MCPJournalLogic
