#pragma once
// A finished transcript as a file: the export formats and their names, which
// saved record belongs to a queue job, the file name to suggest, and how a
// record becomes subtitle cues and then file text. Used by the done rows'
// export menu, the Transcribe menu and the recordings screen.
//
//     if (const auto record = TranscriptExportLogic::record(job.source, store.load()))
//         write(TranscriptExportLogic::fileText(*record, TranscriptExportLogic::Format::srt));
//
// Texts come in the interface language. Stateless; any thread.
#include "history/FileTranscriptRecord.h"
#include "queue/JobSource.h"
#include "text/SubtitleLogic.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace mivato::TranscriptExportLogic {
enum class Format { txt, srt, vtt };
// In the order export menus list them.
inline constexpr std::array<Format, 3> allFormats { Format::txt, Format::srt, Format::vtt };

// "txt", "srt" or "vtt": also the file-name extension.
QString rawValue(Format format);
// Only the exact lower-case raw values make a format.
std::optional<Format> formatFromRawValue(const QString& raw);
// "Plain Text (.txt)", "SubRip (.srt)", "WebVTT (.vtt)".
QString displayName(Format format);

// The subtitle limits of an export: 42 characters a line, 2 lines, at most
// 7 s, 17 characters a second, at least 0.833 s.
SubtitleLogic::CueLimits cueLimits();

// The newest record whose source is of the job's kind (link or file) with
// exactly the job's location; none when there is none.
std::optional<FileTranscriptRecord> record(const JobSource& source, const std::vector<FileTranscriptRecord>& records);
// interview.final.m4a as SubRip: "interview.final.srt"; a link: "Transcript.<ext>";
// a call track: "Call recording — <track>.<ext>".
QString fileName(const JobSource& source, Format format);
// The record's cues; empty when it has no usable segments.
QList<SubtitleLogic::Cue> render(const FileTranscriptRecord& record);
// The file's text; Plain Text falls back to the stored text when there are no cues.
QString fileText(const FileTranscriptRecord& record, Format format);
} // namespace mivato::TranscriptExportLogic
