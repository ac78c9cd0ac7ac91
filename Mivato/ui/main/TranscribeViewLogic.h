#pragma once
// The Transcribe screen's pure rules: which offered files are taken and what
// is said about the rest, what a typed link becomes, and how a queued job is
// named, marked and described in its row. Also used by the Transcribe menu.
//
//     const auto [accepted, message] = TranscribeViewLogic::partition(urls, supportedMediaFileExtensions());
//     const auto submission = TranscribeViewLogic::linkSubmission(field->text());
//
// Texts come in the interface language. Stateless; any thread.
#include "queue/JobSource.h"
#include "queue/JobState.h"
#include "queue/TranscriptionJob.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <variant>

namespace mivato::TranscribeViewLogic {
// Files of these extensions get the film symbol.
inline const QStringList videoFileExtensions { QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("qt"),
    QStringLiteral("m4v"), QStringLiteral("mpg"), QStringLiteral("mpeg") };

struct Partition {
    QList<QUrl> accepted; // in the order offered
    std::optional<QString> message; // none when nothing was refused
    friend bool operator==(const Partition&, const Partition&) = default;
};
// The file's extension, lower-cased, is one of `supportedExtensions`; a name
// without one (also ".wav", a hidden name) never is.
bool isSupportedFile(const QUrl& url, const QStringList& supportedExtensions);
Partition partition(const QList<QUrl>& urls, const QStringList& supportedExtensions);
// The one-file or several-files message; empty for no file.
QString unsupportedFormatMessage(const QList<QUrl>& rejected, const QStringList& supportedExtensions);

struct LinkSubmission {
    struct Accepted {
        QUrl url; // as typed, only trimmed
        friend bool operator==(const Accepted&, const Accepted&) = default;
    };
    struct Rejected {
        QString message;
        friend bool operator==(const Rejected&, const Rejected&) = default;
    };
    std::variant<Accepted, Rejected> value;
    const QUrl* accepted() const
    {
        const auto* accepted = std::get_if<Accepted>(&value);
        return accepted ? &accepted->url : nullptr;
    }
    const QString* rejection() const
    {
        const auto* rejected = std::get_if<Rejected>(&value);
        return rejected ? &rejected->message : nullptr;
    }
    friend bool operator==(const LinkSubmission&, const LinkSubmission&) = default;
};
LinkSubmission linkSubmission(const QString& text);

// "Waiting", "Preparing", "Transcribing", "Done", "Cancelled" or "Failed".
QString statusTitle(const JobState& state);
// The status as a row shows it: a preparing link is downloading.
QString rowStatusTitle(const TranscriptionJob& job);
// The symbol before the status text; empty for the states without one.
QString statusSymbolName(const JobState& state);
// "film", "waveform", "link" or "phone.badge.waveform".
QString symbolName(const JobSource& source);
QString rowTitle(const TranscriptionJob& job);
// The file's name, the link, or "Call recording — <You|Others>".
QString sourceDisplayName(const JobSource& source);
// The bar's share: preparation fills the first half, transcription the second.
std::optional<double> overallProgress(const JobState& state);
// The overall share in whole percent, rounded down.
std::optional<int> progressPercent(const JobState& state);
// The link of a link job, for the copy button.
std::optional<QString> linkText(const JobSource& source);
} // namespace mivato::TranscribeViewLogic
