/*
 * Finds the saved record of a queue job, suggests a file name and turns the record into text. The
 * text takes one path: segments become timed words, words are grouped into cues under fixed
 * limits, and the cues are written in the chosen format. A format's raw value doubles as its file
 * extension. Records come from the caller; nothing here loads or saves a file.
 */
#include "ui/main/TranscriptExportLogic.h"

#include "base/Localized.h"
#include "text/WordTimingLogic.h"
#include "ui/main/TranscribeViewLogic.h"

#include <QFileInfo>

namespace mivato::TranscriptExportLogic {
QString rawValue(Format format)
{
    switch (format) {
    case Format::txt:
        return QStringLiteral("txt");
    case Format::srt:
        return QStringLiteral("srt");
    case Format::vtt:
        return QStringLiteral("vtt");
    }
    return {};
}

// Searches allFormats through rawValue(), so a new format must be in that list to be recognised.
std::optional<Format> formatFromRawValue(const QString& raw)
{
    for (Format format : allFormats)
        if (rawValue(format) == raw)
            return format;
    return std::nullopt;
}

QString displayName(Format format)
{
    switch (format) {
    case Format::txt:
        return Localized::string("Plain Text (.txt)");
    case Format::srt:
        return Localized::string("SubRip (.srt)");
    case Format::vtt:
        return Localized::string("WebVTT (.vtt)");
    }
    return {};
}

// Two lines of 42 hold 84 characters, which at 17 a second need about 4.9 s, so a full cue fits
// within the 7 s limit.
SubtitleLogic::CueLimits cueLimits()
{
    return {
        .maxLineLength = 42, .maxLines = 2, .maxCueDuration = 7, .maxCharactersPerSecond = 17, .minimumDuration = 0.833
    };
}

// Kind and text must both match, so a link and a file with the same text stay apart. Whatever is
// not a link is looked up as a file.
std::optional<FileTranscriptRecord> record(const JobSource& source, const std::vector<FileTranscriptRecord>& records)
{
    const JobSource::DisplayLocation location = source.displayLocation();
    const auto kind = location.isLink ? FileTranscriptSource::Kind::link : FileTranscriptSource::Kind::file;
    // The history appends, so the last match is the newest transcript.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->source.kind == kind && it->source.value == location.text)
            return *it;
    return std::nullopt;
}

QString fileName(const JobSource& source, Format format)
{
    const QString extension = QLatin1Char('.') + rawValue(format);
    if (std::holds_alternative<JobSource::Link>(source.value))
        return Localized::string("Transcript") + extension;
    if (std::holds_alternative<JobSource::Recording>(source.value))
        return TranscribeViewLogic::sourceDisplayName(source) + extension;
    const QString name = QFileInfo(std::get<JobSource::File>(source.value).path).fileName();
    // Only the last extension is replaced. "notes" becomes "notes.srt", and ".wav" keeps its whole
    // name and becomes ".wav.srt".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    return (dot > 0 ? name.left(dot) : name) + extension;
}

QList<SubtitleLogic::Cue> render(const FileTranscriptRecord& record)
{
    QList<Segment> pieces;
    pieces.reserve(qsizetype(record.segments.size()));
    for (const FileTranscriptSegment& segment : record.segments)
        pieces.append({ segment.text, segment.startTime, segment.endTime });
    const QList<WordTimingLogic::Word> words = WordTimingLogic::words(pieces);
    // Without words there is nothing to time, so cue building is skipped; fileText() relies on the
    // empty list for its fallback.
    if (words.isEmpty())
        return {};
    return SubtitleLogic::buildCues(words, cueLimits());
}

QString fileText(const FileTranscriptRecord& record, Format format)
{
    const QList<SubtitleLogic::Cue> cues = render(record);
    switch (format) {
    case Format::srt:
        return SubtitleLogic::renderSRT(cues);
    case Format::vtt:
        return SubtitleLogic::renderWebVTT(cues);
    case Format::txt:
        // Only plain text can use the stored text, since the subtitle formats need times.
        return cues.isEmpty() ? record.text : SubtitleLogic::renderPlainText(cues);
    }
    return {};
}
} // namespace mivato::TranscriptExportLogic
