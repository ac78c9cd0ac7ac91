#pragma once
// How the history tools read their window ("since", "until"), choose a page
// of records and cut an over-long answer. Pure functions; the tools call them
// on the main thread.
//
//     auto window = MCPHistoryLogic::parseWindow(since, until, QTimeZone::systemTimeZone());
//     if (auto* error = std::get_if<MCPHistoryLogic::ArgumentError>(&window)) return failed(error->message);
//     auto page = MCPHistoryLogic::page(records, std::get<MCPHistoryLogic::Window>(window), limit);
//
// Character counts are user-perceived characters (extended grapheme clusters).
#include "history/CallRecording.h"
#include "history/DateWindow.h"
#include "history/FileTranscriptRecord.h"
#include "history/NewestFirstSelection.h"
#include "history/RecordPage.h"
#include "history/TranscriptRecord.h"

#include "MCPValue.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mivato::MCPHistoryLogic {
inline constexpr qsizetype textCap = 500'000;
inline constexpr qsizetype previewLength = 280;

// Both ends inclusive; the stores pick their records by it.
using Window = DateWindow;

struct ArgumentError {
    std::string message; // the sentence the AI client receives
    friend bool operator==(const ArgumentError&, const ArgumentError&) = default;
};

// `since` and `until` are the argument members (null when absent).
std::variant<Window, ArgumentError> parseWindow(
    const MCPValue* since, const MCPValue* until, const QTimeZone& timeZone);

// An RFC 3339 date-time with or without a fraction of a second, or a plain
// "yyyy-MM-dd" read as the midnight that begins the day in `timeZone`;
// spaces and tabs around it are ignored. Nothing else is a date: no missing
// zone, no space for the "T", no missing seconds.
std::optional<QDateTime> parseDate(const QString& text, const QTimeZone& timeZone);

inline QDateTime recordDate(const TranscriptRecord& record)
{
    return record.date;
}
inline QDateTime recordDate(const FileTranscriptRecord& record)
{
    return record.date;
}
inline QDateTime recordDate(const CallRecording& recording)
{
    return recording.startedAt;
}

template <typename Record> using Page = RecordPage<Record>;

// The records of the window, newest first (those of one date in stored order), up to `limit`.
template <typename Record> Page<Record> page(const std::vector<Record>& records, const Window& window, int limit)
{
    return NewestFirstSelection<Record>::choose(
        records, window, limit, [](const Record& record) { return recordDate(record); });
}

// The text itself up to textCap characters; else its first textCap
// characters, the counts and `note`.
QString truncate(const QString& text, const QString& note);

// The instant in UTC without a fraction, ending in "Z".
QString instantText(const QDateTime& instant);
// The upper-case 36-character form.
QString idText(const QUuid& id);
// Trimmed of whitespace and line breaks; over 280 characters, the first 280 and "…".
QString preview(const QString& text);
// Rounded to whole seconds, halves away from zero.
QString wholeSeconds(double seconds);
qsizetype characterCount(const QString& text);
} // namespace mivato::MCPHistoryLogic
