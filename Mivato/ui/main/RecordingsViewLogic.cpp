/*
 * Turns a call recording into what the recordings screen shows or saves: date and status texts, a
 * length, the block order and the exported file. The functions share no state, and the caller
 * supplies the language and time zone. Dates for reading go through ICU in the interface language,
 * while dates in file names use Qt's C locale so their digits and layout stay the same. The sort
 * rule lives in displayOrder alone; sortedForDisplay just applies the positions it returns.
 */
#include "ui/main/RecordingsViewLogic.h"

#include "base/Localized.h"
#include "text/SubtitleLogic.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace mivato::RecordingsViewLogic {
namespace {
// Both string types hold UTF-16, so the units are copied as they are, with the length passed
// along.
icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
} // namespace

QString startDateText(const CallRecording& recording, AppLanguage language, const QTimeZone& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    // A tag ICU rejects sets status to a failure, and the root locale is used below instead.
    const icu::Locale locale = icu::Locale::forLanguageTag(languageCode(language).toStdString(), status);
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, U_SUCCESS(status) ? locale : icu::Locale::getRoot()));
    // Without a formatter the date still appears, in a fixed numeric layout that does not depend
    // on the language.
    if (!formatter)
        return QLocale::c().toString(recording.startedAt.toTimeZone(zone), QStringLiteral("yyyy-MM-dd HH:mm"));
    // The formatter takes ownership of the zone, so it must not be deleted here.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(toIcu(QString::fromUtf8(zone.id()))));
    icu::UnicodeString text;
    // UDate counts milliseconds since 1970 as a double; the wall-clock time comes from the
    // formatter's zone, not from the QDateTime's own.
    formatter->format(UDate(double(recording.startedAt.toMSecsSinceEpoch())), text);
    return fromIcu(text);
}

QString stateText(const CallRecordingState& state)
{
    switch (state.kind) {
    case CallRecordingState::Kind::transcribing: {
        // A progress of 0.125 gives 12.5, which rounds to 13.
        const double percent = std::round(state.progress * 100);
        // Casting NaN or infinity to an integer is undefined, so either one shows as 0%.
        const long long whole = std::isfinite(percent) ? static_cast<long long>(percent) : 0;
        return Localized::string("Transcribing… %lld%%", { whole });
    }
    case CallRecordingState::Kind::failed:
        return state.reason;
    case CallRecordingState::Kind::ready:
        return Localized::string("Ready");
    case CallRecordingState::Kind::recording:
        return Localized::string("Recording…");
    }
    return {};
}

QString formatElapsedTime(double seconds)
{
    const double rounded = std::isfinite(seconds) ? std::round(seconds) : 0;
    // The cap keeps the cast within the range of a 64-bit integer.
    const qlonglong total = rounded > 0 ? qlonglong(std::min(rounded, 1e15)) : 0;
    const qlonglong hours = total / 3600;
    // For 3725 seconds: 1 hour, 3725 / 60 = 62 and 62 % 60 = 2 minutes, 5 seconds, so "1:02:05".
    const qlonglong minutes = total / 60 % 60;
    const qlonglong secs = total % 60;
    const auto twoDigits = [](qlonglong value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
    return QString::number(minutes) + QLatin1Char(':') + twoDigits(secs);
}

std::vector<std::size_t> displayOrder(const std::vector<CallRecording>& recordings)
{
    std::vector<std::size_t> order(recordings.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions rather than recordings. The comparison has to stay strict: with >= equal
    // starts would break the ordering std::stable_sort requires.
    std::stable_sort(order.begin(), order.end(),
        [&recordings](std::size_t a, std::size_t b) { return recordings[a].startedAt > recordings[b].startedAt; });
    return order;
}

std::vector<CallRecording> sortedForDisplay(std::vector<CallRecording> recordings)
{
    std::vector<CallRecording> sorted;
    sorted.reserve(recordings.size());
    // The order is complete before the first element is moved out, and it holds each position
    // once, so no recording is read after its move.
    for (const std::size_t index : displayOrder(recordings))
        sorted.push_back(std::move(recordings[index]));
    return sorted;
}

std::optional<QUuid> toggledExpansion(const std::optional<QUuid>& expanded, const QUuid& clicked)
{
    // An empty optional differs from any id, so a click with nothing unfolded unfolds the clicked
    // block.
    if (expanded == clicked)
        return std::nullopt;
    return clicked;
}

QString fileText(const CallRecording& recording, TranscriptExportLogic::Format format)
{
    switch (format) {
    case TranscriptExportLogic::Format::srt:
        return SubtitleLogic::renderSRT(recording.transcriptCues());
    case TranscriptExportLogic::Format::vtt:
        return SubtitleLogic::renderWebVTT(recording.transcriptCues());
    case TranscriptExportLogic::Format::txt:
        return recording.transcriptText();
    }
    return {};
}

QString suggestedFileName(const CallRecording& recording, TranscriptExportLogic::Format format, const QTimeZone& zone)
{
    // The time is written with a hyphen, as in 14-30, because a colon is not allowed in file names
    // on some systems.
    const QString date
        = QLocale::c().toString(recording.startedAt.toTimeZone(zone), QStringLiteral("yyyy-MM-dd HH-mm"));
    return Localized::string("Call recording %@", { date }) + QLatin1Char('.')
        + TranscriptExportLogic::rawValue(format);
}

bool hasActions(const CallRecordingState& state)
{
    return state.kind == CallRecordingState::Kind::ready || state.kind == CallRecordingState::Kind::failed;
}
} // namespace mivato::RecordingsViewLogic
