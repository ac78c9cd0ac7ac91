// A finished job's transcript found in a real file-transcript store in a
// temporary home, saved through a scripted dialog, and copied.
#include "ui/main/JobTranscriptExport.h"

#include "history/FileTranscriptStore.h"
#include "support/AwaitTask.h"
#include "support/ScriptedFileDialogs.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GlassIconMenuButton.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Format = TranscriptExportLogic::Format;

namespace {
using ScriptedDialogs = test::ScriptedFileDialogs;

// The single segment starts with a space that the record's text lacks, which shows whether an
// export trims it. With timed false there are no segments, and so no timing for subtitles.
FileTranscriptRecord record(FileTranscriptSource source, const QString& text, bool timed = true)
{
    FileTranscriptRecord made;
    made.source = std::move(source);
    made.text = text;
    if (timed)
        made.segments = { { QStringLiteral(" ") + text, 0, 1.5 } };
    return made;
}

// The state is set by hand, so no queue has to run the job first.
TranscriptionJob doneJob(JobSource source)
{
    TranscriptionJob job = TranscriptionJob::make(std::move(source), std::nullopt);
    job.state = JobState::done();
    return job;
}

// Turns both outcomes into one string that a table can compare. The prefix keeps a record's text
// apart from a message with the same words.
QString found(const JobTranscriptExport::Lookup& lookup)
{
    if (const auto* record = std::get_if<FileTranscriptRecord>(&lookup))
        return QStringLiteral("found: ") + record->text;
    return std::get<QString>(lookup);
}

// The order of the members matters: storeFile is built from home and store from storeFile, so
// moving one up would use a member before it exists.
class JobTranscriptExportTest : public ::testing::Test {
protected:
    TempHome home;
    QString storeFile = home.path() + QStringLiteral("/file-transcripts.jsonl");
    std::shared_ptr<FileTranscriptStore> store = std::make_shared<FileTranscriptStore>(storeFile);
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QStringList messages; // "-" for a cleared message
    bool finished = false;

    // Each context shares the fixture's store and dialogs, so a new saveTo takes effect with the
    // next export. onMessage holds the fixture's address and must not run after the fixture is
    // gone.
    JobTranscriptExport::Context context()
    {
        return { .store = store,
            .dialogs = dialogs,
            .dialogParent = nullptr,
            .onMessage = [this](std::optional<QString> m) { messages.append(m.value_or(QStringLiteral("-"))); } };
    }

    // Runs the lookup to its end and flattens the result. A null store is allowed and yields a
    // message, not a failure.
    QString lookUp(const JobSource& source, std::shared_ptr<FileTranscriptStoring> from)
    {
        return found(run(JobTranscriptExport::lookUpTranscript(std::move(from), source)));
    }

    // Returns when the export task ends. The tests still spin for the message of a save, since the
    // task's end does not promise that the message is there.
    void exportAs(const TranscriptionJob& job, Format format)
    {
        run(JobTranscriptExport::exportTranscript(context(), job, format));
    }
};
} // namespace

TEST_F(JobTranscriptExportTest, TheLookupFindsTheNewestRecordOfTheSameKindOrSaysWhy)
{
    const QString path = QStringLiteral("/media/talk.m4a");
    // The query counts in the match: v=1 is stored, and v=2 is looked up below without success.
    const QString link = QStringLiteral("https://example.org/watch?v=1");
    store->append(record(FileTranscriptSource::file(path), QStringLiteral("first")));
    store->append(record(FileTranscriptSource::link(link), QStringLiteral("the link")));
    store->append(record(FileTranscriptSource::file(path), QStringLiteral("again")));
    // A file whose path is the link's text is still no link.
    store->append(record(FileTranscriptSource::file(link), QStringLiteral("a file named like the link")));

    struct Case {
        const char* name;
        JobSource source;
        std::shared_ptr<FileTranscriptStoring> from;
        QString expected;
    };
    // The messages name the source differently: a file by the last part of its path, a link in
    // full, and a recorded track by its label.
    const Case cases[] = {
        { "the last match wins", JobSource::file(path), store, "found: again" },
        { "a link matches its link record", JobSource::link(link), store, "found: the link" },
        { "no store", JobSource::file(path), nullptr, "Transcript storage is not available." },
        { "no file record", JobSource::file(QStringLiteral("/media/other.wav")), store,
            "No saved transcript found for “other.wav” yet." },
        { "no link record", JobSource::link(QStringLiteral("https://example.org/watch?v=2")), store,
            "No saved transcript found for “https://example.org/watch?v=2” yet." },
        { "no track record",
            JobSource::recording(QUuid::createUuid(), RecordingTrack::system, QStringLiteral("/calls/x/system.m4a")),
            store, "No saved transcript found for “Call recording — Others” yet." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookUp(c.source, c.from), c.expected) << c.name;

    // A store of which no line is text cannot be read.
    writeFile(storeFile, QByteArray("\xff\xfe\x80 not text\n\xc3\x28\n"));
    // The same store object found records above, so this result also shows that a lookup reads the
    // file anew instead of answering from memory.
    const QString unreadable = lookUp(JobSource::file(path), store);
    EXPECT_TRUE(unreadable.startsWith(QStringLiteral("Couldn’t read saved transcripts: "))) << unreadable.toStdString();
}

TEST_F(JobTranscriptExportTest, SavingWritesTheFormatAndRefusesSubtitlesWithoutTiming)
{
    const QString timedPath = QStringLiteral("/media/timed.m4a");
    const QString plainPath = QStringLiteral("/media/plain.m4a");
    store->append(record(FileTranscriptSource::file(timedPath), QStringLiteral("Hello")));
    store->append(record(FileTranscriptSource::file(plainPath), QStringLiteral("Only text\nin two lines"), false));

    // Plain text falls back to the stored text.
    const QString txt = home.path() + QStringLiteral("/plain.txt");
    dialogs->saveTo = QUrl::fromLocalFile(txt);
    exportAs(doneJob(JobSource::file(plainPath)), Format::txt);
    ASSERT_TRUE(spinUntil([&] { return !messages.isEmpty(); }, 5s));
    EXPECT_EQ(messages, QStringList { "-" });
    // The line feed inside the text is kept, and none is added at the end.
    EXPECT_EQ(readFile(txt), QByteArray("Only text\nin two lines"));
    // The proposal is the media file's name with the ending replaced: plain.m4a becomes plain.txt.
    EXPECT_EQ(dialogs->proposedName, "plain.txt");

    // No timing: no subtitles, no dialog, nothing written.
    for (const Format format : { Format::srt, Format::vtt }) {
        messages.clear();
        const int asked = dialogs->saveDialogs;
        // A path is set although no dialog should ask for it; without one, a dialog shown by
        // mistake would be cancelled and the missing file would prove nothing.
        dialogs->saveTo
            = QUrl::fromLocalFile(home.path() + QStringLiteral("/plain.") + TranscriptExportLogic::rawValue(format));
        exportAs(doneJob(JobSource::file(plainPath)), format);
        // Checked without a spin: the refusal is reported before the export task ends.
        EXPECT_EQ(messages, QStringList { JobTranscriptExport::noTimingMessage() });
        EXPECT_EQ(dialogs->saveDialogs, asked);
        EXPECT_FALSE(QFile::exists(dialogs->saveTo->toLocalFile()));
    }

    messages.clear();
    const QString vtt = home.path() + QStringLiteral("/timed.vtt");
    dialogs->saveTo = QUrl::fromLocalFile(vtt);
    exportAs(doneJob(JobSource::file(timedPath)), Format::vtt);
    ASSERT_TRUE(spinUntil([&] { return !messages.isEmpty(); }, 5s));
    EXPECT_EQ(messages, QStringList { "-" });
    // The segment from 0 to 1.5 seconds becomes one cue, without its leading space and with no
    // line feed at the end.
    EXPECT_EQ(readFile(vtt), QByteArray("WEBVTT\n\n00:00:00.000 --> 00:00:01.500\nHello"));

    // A place that cannot be written says so; a cancelled dialog says nothing.
    messages.clear();
    // The export does not create missing folders, so this save has to fail.
    dialogs->saveTo = QUrl::fromLocalFile(home.path() + QStringLiteral("/no/such/folder/t.srt"));
    exportAs(doneJob(JobSource::file(timedPath)), Format::srt);
    ASSERT_TRUE(spinUntil([&] { return !messages.isEmpty(); }, 5s));
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Couldn’t save the file: ")))
        << messages.first().toStdString();
    messages.clear();
    dialogs->saveTo.reset();
    exportAs(doneJob(JobSource::file(timedPath)), Format::srt);
    // A message that should not come cannot be waited for; 50 ms give a late one time to show up.
    QTest::qWait(50);
    EXPECT_TRUE(messages.isEmpty());
}

// A file the user saves is theirs, readable as their umask says, like any
// editor's save; the application's own stores stay private whatever it says.
TEST_F(JobTranscriptExportTest, ASavedFileGetsTheModeTheUmaskGivesWhileTheStoresStayPrivate)
{
    // umask() sets a mask and returns the old one. The mask belongs to the whole process, so the
    // guard restores it even when an ASSERT leaves the test early; otherwise later tests would
    // create their files under it.
    const mode_t before = ::umask(022);
    const auto restore = qScopeGuard([before] { ::umask(before); });
    const QString media = QStringLiteral("/media/talk.m4a");
    store->append(record(FileTranscriptSource::file(media), QStringLiteral("Hello")));

    // The expected mode is 0666 without the masked bits: a mask of 027 leaves 0640.
    const struct {
        mode_t umask;
        unsigned mode;
    } cases[] = { { 022, 0644 }, { 027, 0640 }, { 077, 0600 } };
    for (const auto& c : cases) {
        ::umask(c.umask);
        // The mask in octal gives each case a new file, such as talk-22.srt. A file used twice
        // would keep its first mode and hide the effect of the next mask.
        const QString saved = home.path() + QStringLiteral("/talk-%1.srt").arg(c.umask, 0, 8);
        messages.clear();
        dialogs->saveTo = QUrl::fromLocalFile(saved);
        exportAs(doneJob(JobSource::file(media)), Format::srt);
        ASSERT_TRUE(spinUntil([&] { return !messages.isEmpty(); }, 5s));
        EXPECT_EQ(fileMode(saved), c.mode) << "umask " << c.umask;
    }

    // Saved over, a file keeps the mode it had.
    ::umask(022);
    const QString kept = home.path() + QStringLiteral("/talk-kept.txt");
    writeFile(kept, "old");
    // A new file would get 0644 under this mask, so 0600 after the save can only be the old mode.
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    messages.clear();
    dialogs->saveTo = QUrl::fromLocalFile(kept);
    exportAs(doneJob(JobSource::file(media)), Format::txt);
    ASSERT_TRUE(spinUntil([&] { return !messages.isEmpty(); }, 5s));
    EXPECT_EQ(readFile(kept), QByteArray("Hello"));
    EXPECT_EQ(fileMode(kept), 0600u);

    // A store made under the same umask is the user's alone.
    const QString ownStore = home.path() + QStringLiteral("/own/file-transcripts.jsonl");
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/own")));
    // The mode is read right after this statement, so append() must have the file on disk when it
    // returns.
    FileTranscriptStore(ownStore).append(record(FileTranscriptSource::file(media), QStringLiteral("Hello")));
    EXPECT_EQ(fileMode(ownStore), 0600u);
}

TEST_F(JobTranscriptExportTest, CopyTakesTheWholeTextAndTheMenuOffersEveryFormat)
{
    const QString path = QStringLiteral("/media/long.m4a");
    const QString text = QStringLiteral("A sentence long enough that a subtitle export would wrap it into two lines.");
    store->append(record(FileTranscriptSource::file(path), text));
    run(JobTranscriptExport::copyTranscript(context(), doneJob(JobSource::file(path))));
    // The stored text arrives in one piece, without the line break a subtitle would get.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_EQ(messages, QStringList { "-" });

    messages.clear();
    run(JobTranscriptExport::copyTranscript(context(), doneJob(JobSource::file(QStringLiteral("/media/gone.m4a")))));
    EXPECT_EQ(messages, QStringList { "No saved transcript found for “gone.m4a” yet." });
    // A failed copy leaves the clipboard as the last good copy filled it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    std::unique_ptr<GlassIconMenuButton> menu(
        JobTranscriptExport::exportMenu(doneJob(JobSource::file(path)), context(), nullptr));
    QStringList titles;
    // Separators are entries too; the bar stands for them so that their place is checked along
    // with the titles.
    for (const GlassMenuEntry& entry : menu->entries())
        titles.append(entry.kind == GlassMenuEntry::Kind::separator ? QStringLiteral("|") : entry.title);
    EXPECT_EQ(titles, (QStringList { "Plain Text (.txt)", "SubRip (.srt)", "WebVTT (.vtt)", "|", "Copy Text" }));
    EXPECT_EQ(menu->accessibleName(), "Export long.m4a");
    messages.clear();
    // The last entry is Copy Text. Its action gives the test no task to run to the end, so the
    // message has to be spun for.
    menu->entries().back().action();
    ASSERT_TRUE(spinUntil([&] { return !messages.isEmpty(); }, 5s));
    EXPECT_EQ(messages, QStringList { "-" });
}
