// The Transcribe screen's pure rules: which files are taken and what is said
// about the rest, what a typed link becomes, and how each job is shown.
#include "ui/main/TranscribeViewLogic.h"

#include "speech/decoding/SupportedMediaTypes.h"
#include "support/LanguageGuard.h"

#include <gtest/gtest.h>

using namespace mivato;
namespace Logic = mivato::TranscribeViewLogic;

namespace {
// Runs tables of inputs through pure functions and compares exact results, full message texts
// included, so no widget or queue is needed. Offered files are split into accepted ones and a
// message, and typed text becomes an accepted URL or a refusal. A job's source and state then
// choose its status word, symbols, title and progress. The small helpers here build those URLs and
// jobs directly.
QUrl file(const char* path)
{
    return QUrl::fromLocalFile(QString::fromUtf8(path));
}

// Puts the job straight into the wanted state without passing through earlier ones. Leaving the
// title out stands for a link whose title is not known.
TranscriptionJob job(JobSource source, JobState state, std::optional<QString> title = std::nullopt)
{
    TranscriptionJob job = TranscriptionJob::make(std::move(source), std::nullopt);
    job.state = std::move(state);
    job.title = std::move(title);
    return job;
}
} // namespace

TEST(TranscribeViewLogic, PartitionTakesSupportedExtensionsInAnyCaseAndNamesTheRest)
{
    // The expected messages use the application's own list, so adding a format does not break
    // these rows.
    const QStringList extensions = supportedMediaFileExtensions();
    const QString opens = extensions.join(QStringLiteral(", "));
    struct Row {
        const char* name;
        QList<QUrl> offered;
        QList<QUrl> accepted;
        // No value means nothing was refused, which is different from an empty message.
        std::optional<QString> message;
    };
    // The match ignores case but hands back the URL unchanged, as with talk.MP3. A name like
    // ".wav" counts as having no extension, although the text after its last dot is a supported
    // one. One refused file is quoted by name; two or more are counted and listed in brackets, so
    // a.pdf and b.txt give "2 files".
    const std::vector<Row> table {
        { "upper-case extension", { file("/m/talk.MP3") }, { file("/m/talk.MP3") }, std::nullopt },
        { "no extension", { file("/m/talk") }, {},
            QStringLiteral("“talk” is not a supported format. Mivato opens: %1.").arg(opens) },
        { "hidden name", { file("/m/.wav") }, {},
            QStringLiteral("“.wav” is not a supported format. Mivato opens: %1.").arg(opens) },
        { "one rejection", { file("/m/notes.txt"), file("/m/talk.mp3") }, { file("/m/talk.mp3") },
            QStringLiteral("“notes.txt” is not a supported format. Mivato opens: %1.").arg(opens) },
        { "two rejections", { file("/m/a.pdf"), file("/m/b.txt") }, {},
            QStringLiteral("2 files are not a supported format (a.pdf, b.txt). Mivato opens: %1.").arg(opens) },
        { "order kept", { file("/m/b.wav"), file("/m/x.doc"), file("/m/a.m4a") },
            { file("/m/b.wav"), file("/m/a.m4a") },
            QStringLiteral("“x.doc” is not a supported format. Mivato opens: %1.").arg(opens) },
    };
    for (const Row& row : table) {
        const auto result = Logic::partition(row.offered, extensions);
        // List equality depends on order, so accepted files must keep the order in which they were
        // offered, even with a refused one between them.
        EXPECT_EQ(result.accepted, row.accepted) << row.name;
        EXPECT_EQ(result.message, row.message) << row.name;
    }
    // Called directly with no names, the helper gives an empty string rather than a sentence about
    // zero files.
    EXPECT_EQ(Logic::unsupportedFormatMessage({}, extensions), QString());
}

TEST(TranscribeViewLogic, LinkSubmissionAcceptsOneVideoAsTypedAndExplainsEveryRefusal)
{
    using Submission = Logic::LinkSubmission;
    const QString video = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");
    struct Row {
        QString text;
        Submission expected;
    };
    // Blanks around the link are cut before it is judged, so text of blanks alone gets the same
    // refusal as no text. The link itself is kept as typed, including "?t=5". A playlist has its
    // own message because it is a YouTube link, just not to one video.
    const std::vector<Row> table {
        { QString(), { Submission::Rejected { QStringLiteral("Paste a link to a YouTube video") } } },
        { QStringLiteral("   \n"), { Submission::Rejected { QStringLiteral("Paste a link to a YouTube video") } } },
        { QStringLiteral("  ") + video + QStringLiteral(" \n"), { Submission::Accepted { QUrl(video) } } },
        { QStringLiteral("https://youtu.be/abcdefghijk?t=5"),
            { Submission::Accepted { QUrl(QStringLiteral("https://youtu.be/abcdefghijk?t=5")) } } },
        { QStringLiteral("https://www.youtube.com/playlist?list=PL123"),
            { Submission::Rejected {
                QStringLiteral("This is a playlist link — paste a link to a specific video instead") } } },
        { QStringLiteral("https://vimeo.com/12345"),
            { Submission::Rejected { QStringLiteral("This doesn't look like a YouTube link") } } },
    };
    for (const Row& row : table)
        EXPECT_EQ(Logic::linkSubmission(row.text), row.expected) << row.text.toStdString();
}

TEST(TranscribeViewLogic, EachStateAndSourceHasItsStatusSymbolAndTitle)
{
    const JobSource link = JobSource::link(QStringLiteral("https://youtu.be/abcdefghijk"));
    // The upper-case extension also checks that the choice between the film and waveform symbols
    // ignores case.
    const JobSource clip = JobSource::file(QStringLiteral("/m/clip.MOV"));
    const JobSource audio = JobSource::file(QStringLiteral("/m/clip.m4a"));
    // For a call the track decides the title, not the path: the system track is "Others" and the
    // microphone "You".
    const JobSource call
        = JobSource::recording(QUuid::createUuid(), RecordingTrack::system, QStringLiteral("/r/s.m4a"));
    struct Row {
        const char* name;
        TranscriptionJob job;
        QString status;
        // Empty while a job is waiting, preparing or running; the finished, failed and cancelled
        // states have a symbol.
        QString statusSymbol;
        QString kindSymbol;
        QString title;
    };
    // A link shows its title when it has one and its address otherwise. A title of blanks counts
    // as missing, yet " Spaced " keeps its blanks, so trimming serves only to test for emptiness
    // and never changes what is shown.
    const std::vector<Row> table {
        { "waiting file", job(audio, JobState::waiting()), "Waiting", "", "waveform", "clip.m4a" },
        { "preparing video", job(clip, JobState::preparing(0.2)), "Preparing", "", "film", "clip.MOV" },
        { "preparing link", job(link, JobState::preparing(0.2), QStringLiteral("A talk")), "Downloading", "", "link",
            "A talk" },
        { "running link", job(link, JobState::running(0.2)), "Transcribing", "", "link",
            "https://youtu.be/abcdefghijk" },
        { "blank link title", job(link, JobState::done(), QStringLiteral("  \n")), "Done", "checkmark.circle.fill",
            "link", "https://youtu.be/abcdefghijk" },
        { "cancelled link", job(link, JobState::cancelled()), "Cancelled", "slash.circle", "link",
            "https://youtu.be/abcdefghijk" },
        { "failed call", job(call, JobState::failed(QStringLiteral("No audio."))), "Failed",
            "exclamationmark.triangle.fill", "phone.badge.waveform", "Call recording — Others" },
        { "untrimmed title", job(link, JobState::waiting(), QStringLiteral(" Spaced ")), "Waiting", "", "link",
            " Spaced " },
    };
    for (const Row& row : table) {
        // Takes the whole job, since a preparing link reads "Downloading" while a preparing file
        // reads "Preparing".
        EXPECT_EQ(Logic::rowStatusTitle(row.job), row.status) << row.name;
        EXPECT_EQ(Logic::statusSymbolName(row.job.state), row.statusSymbol) << row.name;
        EXPECT_EQ(Logic::symbolName(row.job.source), row.kindSymbol) << row.name;
        EXPECT_EQ(Logic::rowTitle(row.job), row.title) << row.name;
    }
    // The plain status word does not know the source; only the row says "Downloading".
    EXPECT_EQ(Logic::statusTitle(JobState::preparing(0)), QStringLiteral("Preparing"));
    // With no job there is no title to use, so a link is named by its address.
    EXPECT_EQ(Logic::sourceDisplayName(link), QStringLiteral("https://youtu.be/abcdefghijk"));
    EXPECT_EQ(Logic::sourceDisplayName(
                  JobSource::recording(QUuid::createUuid(), RecordingTrack::microphone, QStringLiteral("/r/m.m4a"))),
        QStringLiteral("Call recording — You"));
}

TEST(TranscribeViewLogic, PreparationFillsTheFirstHalfAndPercentRoundsDown)
{
    struct Row {
        JobState state;
        std::optional<double> overall;
        std::optional<int> percent;
    };
    // Preparing fills 0 to 0.5 and running 0.5 to 1, so running at 0.5 gives 0.5 + 0.25 = 0.75.
    // Running at 0.998 gives 0.999, shown as 99 so that 100 is kept for the end. Running at 0.16
    // gives 0.58, which times 100 falls just under 58 in binary floating point; plain truncation
    // would show 57.
    const std::vector<Row> table {
        { JobState::preparing(0.5), 0.25, 25 },
        { JobState::running(0.5), 0.75, 75 },
        { JobState::running(0.998), 0.999, 99 },
        { JobState::running(0.16), 0.58, 58 },
        { JobState::running(1), 1.0, 100 },
        { JobState::waiting(), std::nullopt, std::nullopt },
        { JobState::done(), std::nullopt, std::nullopt },
    };
    for (const Row& row : table) {
        const auto overall = Logic::overallProgress(row.state);
        // Has to stop the test on a mismatch, because the comparison below reads both values after
        // checking only one.
        ASSERT_EQ(overall.has_value(), row.overall.has_value());
        if (overall)
            EXPECT_DOUBLE_EQ(*overall, *row.overall);
        // Compares the optionals themselves, so waiting and done must give no percentage rather
        // than 0 or 100.
        EXPECT_EQ(Logic::progressPercent(row.state), row.percent);
    }
}
