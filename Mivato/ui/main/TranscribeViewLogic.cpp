/*
 * Sorts offered URLs by file extension, turns pasted text into a link or an error message, and
 * derives from a queue job the words, symbol and progress its row shows. Two small helpers cut a
 * name and its lower-cased extension out of a URL or path, for the file check, the messages and
 * the row symbol. The job functions branch on which alternative the source or state holds, and
 * give an empty string or nullopt where a row has nothing to show. Nothing is kept between calls,
 * so their order does not matter.
 */
#include "ui/main/TranscribeViewLogic.h"

#include "base/Localized.h"
#include "queue/YouTubeLinkLogic.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace mivato::TranscribeViewLogic {
namespace {
// A file URL becomes a local path first, so the platform's path rules apply. Either way, a path
// ending in a slash gives an empty name, which then counts as having no extension.
QString lastPathComponent(const QUrl& url)
{
    return url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : url.fileName();
}

// Takes what follows the last dot: "Talk.final.MP4" gives "mp4". In ".wav" the dot is at 0 and in
// "notes" the search gives -1, so both return an empty string.
QString lowerCasedExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}
} // namespace

// The comparison is case-sensitive and only the URL's side is lowered, so the list must hold
// lower-case extensions without dots. Only the name is examined; the file itself is not opened.
bool isSupportedFile(const QUrl& url, const QStringList& supportedExtensions)
{
    const QString extension = lowerCasedExtension(lastPathComponent(url));
    return !extension.isEmpty() && supportedExtensions.contains(extension);
}

Partition partition(const QList<QUrl>& urls, const QStringList& supportedExtensions)
{
    Partition result;
    QList<QUrl> rejected;
    for (const QUrl& url : urls) {
        if (isSupportedFile(url, supportedExtensions))
            result.accepted.append(url);
        else
            rejected.append(url);
    }
    // The message stays unset, not empty, when nothing was refused. Refused files keep their order
    // in it, and duplicates are counted and named again.
    if (!rejected.isEmpty())
        result.message = unsupportedFormatMessage(rejected, supportedExtensions);
    return result;
}

QString unsupportedFormatMessage(const QList<QUrl>& rejected, const QStringList& supportedExtensions)
{
    const QString extensions = supportedExtensions.join(QStringLiteral(", "));
    if (rejected.isEmpty())
        return {};
    if (rejected.size() == 1)
        return Localized::string(
            "“%@” is not a supported format. Mivato opens: %@.", { lastPathComponent(rejected.front()), extensions });
    QStringList names;
    for (const QUrl& url : rejected)
        names.append(lastPathComponent(url));
    // For a.txt and b.pdf the values are 2, "a.txt, b.pdf" and the supported list; their order
    // must follow the placeholders.
    return Localized::string("%lld files are not a supported format (%@). Mivato opens: %@.",
        { static_cast<long long>(rejected.size()), names.join(QStringLiteral(", ")), extensions });
}

LinkSubmission linkSubmission(const QString& text)
{
    const YouTubeLinkCheck check = parseYouTubeLink(text);
    if (const auto* reason = std::get_if<YouTubeLinkRejection>(&check)) {
        QString message = youTubeLinkRejectionMessage(*reason);
        // A rejection can come without a text of its own; the general hint then stands in, so a
        // refused link still has something to show.
        if (message.isEmpty())
            message = Localized::string("Paste a link to a YouTube video");
        return { LinkSubmission::Rejected { message } };
    }
    // Strict parsing refuses characters a URL may not contain instead of repairing them, so
    // surrounding spaces have to go first.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // Text without a scheme, such as "youtube.com/watch", parses as a valid but relative URL, so
    // it is refused here even if the link check let it through.
    if (!url.isValid() || url.isRelative())
        return { LinkSubmission::Rejected { Localized::string("Paste a link to a YouTube video") } };
    return { LinkSubmission::Accepted { url } };
}

QString statusTitle(const JobState& state)
{
    switch (state.kind()) {
    case JobState::Kind::waiting:
        return Localized::string("Waiting");
    case JobState::Kind::preparing:
        return Localized::string("Preparing");
    case JobState::Kind::running:
        return Localized::string("Transcribing");
    case JobState::Kind::done:
        return Localized::string("Done");
    case JobState::Kind::failed:
        return Localized::string("Failed");
    case JobState::Kind::cancelled:
        return Localized::string("Cancelled");
    }
    // Reached only for a kind not listed above. With no default case, compilers can warn when a
    // new kind is left out.
    return {};
}

// Only links read "Downloading" while preparing; files and recordings keep the plain status.
QString rowStatusTitle(const TranscriptionJob& job)
{
    if (job.state.kind() == JobState::Kind::preparing && std::holds_alternative<JobSource::Link>(job.source.value))
        return Localized::string("Downloading");
    return statusTitle(job.state);
}

QString statusSymbolName(const JobState& state)
{
    switch (state.kind()) {
    case JobState::Kind::done:
        return QStringLiteral("checkmark.circle.fill");
    case JobState::Kind::cancelled:
        return QStringLiteral("slash.circle");
    case JobState::Kind::failed:
        return QStringLiteral("exclamationmark.triangle.fill");
    default:
        return {};
    }
}

QString symbolName(const JobSource& source)
{
    if (std::holds_alternative<JobSource::Link>(source.value))
        return QStringLiteral("link");
    if (std::holds_alternative<JobSource::Recording>(source.value))
        return QStringLiteral("phone.badge.waveform");
    // std::get throws for any other alternative, so this relies on links and recordings having
    // returned above. A file without an extension gets the waveform.
    const QString extension = lowerCasedExtension(std::get<JobSource::File>(source.value).path);
    return videoFileExtensions.contains(extension) ? QStringLiteral("film") : QStringLiteral("waveform");
}

QString rowTitle(const TranscriptionJob& job)
{
    // A title that is missing or only spaces falls back to the link itself, so the row is not left
    // blank.
    if (std::holds_alternative<JobSource::Link>(job.source.value) && job.title && !job.title->trimmed().isEmpty())
        return *job.title;
    return sourceDisplayName(job.source);
}

QString sourceDisplayName(const JobSource& source)
{
    if (const auto* link = std::get_if<JobSource::Link>(&source.value))
        return link->url;
    if (const auto* recording = std::get_if<JobSource::Recording>(&source.value)) {
        const QString track
            = recording->track == RecordingTrack::microphone ? Localized::string("You") : Localized::string("Others");
        return Localized::string("Call recording — %@", { track });
    }
    return QFileInfo(std::get<JobSource::File>(source.value).path).fileName();
}

// Preparing at 0.4 gives 0.2 and running at 0.4 gives 0.7. The other states have no share, and the
// result is not clamped here.
std::optional<double> overallProgress(const JobState& state)
{
    if (const auto* preparing = std::get_if<JobState::Preparing>(&state.value))
        return preparing->progress * 0.5;
    if (const auto* running = std::get_if<JobState::Running>(&state.value))
        return 0.5 + running->progress * 0.5;
    return std::nullopt;
}

// Running at 0.16 is 0.58 overall and reads 58. The clamp keeps stray progress within 0 to 100,
// and the slack is too small to turn 100 into 101.
std::optional<int> progressPercent(const JobState& state)
{
    const auto overall = overallProgress(state);
    if (!overall)
        return std::nullopt;
    // A little slack so that 0.58 × 100 (57.99…) still reads 58.
    return int(std::floor(std::clamp(*overall, 0.0, 1.0) * 100 + 1e-9));
}

std::optional<QString> linkText(const JobSource& source)
{
    if (const auto* link = std::get_if<JobSource::Link>(&source.value))
        return link->url;
    return std::nullopt;
}
} // namespace mivato::TranscribeViewLogic
