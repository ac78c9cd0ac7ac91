// The window's Transcribe menu over a real transcription queue restored from
// a seeded queue file, with the file-transcript store beside it, in the
// window shell that carries it.
#include "ui/main/TranscribeCommands.h"

#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueStore.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedTranscriber.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/MainWindowShell.h"
#include "ui/kit/FileDialogs.h"
#include "ui/main/TranscribeViewLogic.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Format = TranscriptExportLogic::Format;

namespace {
using ScriptedDialogs = test::ScriptedFileDialogs;

// Drives the Transcribe menu with a real queue, transcript store and window, while the
// transcriber, file dialogs and dictation state are scripted. launch() writes a job list to the
// queue file, starts a queue that restores it and builds the window around that queue. Tests then
// trigger menu actions and read the outcome from the queue's jobs, the exported file, or the
// errors and chooserOpened members filled by callbacks. Calling launch() again replaces both queue
// and window, so anything obtained from the old ones must be dropped.
TranscriptionJob job(JobSource source, JobState state)
{
    TranscriptionJob made = TranscriptionJob::make(std::move(source), std::nullopt);
    made.state = std::move(state);
    return made;
}

// Makes a transcript with one segment from 0 to 2 seconds. The segment text starts with a space
// that the exported cue must not show.
FileTranscriptRecord record(const QString& path, const QString& text)
{
    FileTranscriptRecord made;
    made.source = FileTranscriptSource::file(path);
    made.text = text;
    made.segments = { { QStringLiteral(" ") + text, 0, 2 } };
    return made;
}

// The order of the members matters. The home folder comes first because the paths are built from
// it, and queueFile precedes the store opened on it. Destruction runs in reverse, so the window
// goes before the queue it points to, and the queue before the store, media and dictation objects
// passed to it.
class TranscribeCommandsTest : public ::testing::Test {
protected:
    TempHome home;
    ScriptedTranscriber transcriber;
    std::shared_ptr<FileTranscriptStore> transcripts
        = std::make_shared<FileTranscriptStore>(home.path() + QStringLiteral("/file-transcripts.jsonl"));
    QString queueFile = home.path() + QStringLiteral("/transcription-queue.json");
    TranscriptionQueueStore queueStore { queueFile };
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    FakeRecordingState dictation;
    std::unique_ptr<TranscriptionQueue> queue;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QStringList errors;
    int chooserOpened = 0;
    std::unique_ptr<MainWindowShell> window;

    // The queue as a relaunch finds it: the seeded list, nothing running.
    TranscribeCommands& launch(const QList<TranscriptionJob>& seeded)
    {
        // The queue of an earlier launch goes first, and what it still had
        // to write lands before the seeded file does.
        window.reset();
        // Reset after the window, whose menu was given a plain pointer to this queue.
        queue.reset();
        queueStore.flush();
        // The jobs reach the new queue only through this file, since none are passed to its
        // constructor.
        TranscriptionQueueStore(queueFile).save(seeded);
        // Set before the queue is built, so dictation never looks idle to it. The tests count on
        // waiting jobs staying where they are.
        dictation.idle = false;
        queue = std::make_unique<TranscriptionQueue>(
            transcriber, *transcripts, queueStore, media, nullptr, nullptr, &dictation);
        queue->launch();
        // Built last because it takes the raw pointer of the queue just created.
        window = std::make_unique<MainWindowShell>(new QLabel(QStringLiteral("content")),
            MainWindowShell::Commands { .canCheckForUpdates = {},
                .checkForUpdates = {},
                .quit = {},
                .transcribe = TranscribeCommands::Inputs { .queue = queue.get(),
                    .transcriptStore = transcripts,
                    .chooseFiles = [this] { ++chooserOpened; },
                    .onError = [this](const QString& message) { errors.append(message); },
                    .dialogs = dialogs,
                    .dialogParent = {},
                    .linksAvailable = true } });
        // The reference belongs to the current window and is invalid after the next launch().
        return *window->transcribeCommands();
    }

    // Lists the texts of the enabled actions in menu order, leaving out separators.
    static QStringList enabledItems(TranscribeCommands& commands)
    {
        // Emitting the signal by hand refreshes the actions as opening the menu would, without a
        // popup. Without it the flags could be left from an earlier state.
        emit commands.menu()->aboutToShow();
        QStringList enabled;
        for (QAction* action : commands.menu()->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled.append(action->text());
        return enabled;
    }
};
} // namespace

TEST_F(TranscribeCommandsTest, TheMenuFollowsTheQueueEachTimeItOpens)
{
    TranscribeCommands& commands = launch({});
    EXPECT_EQ(window->menuBar()->actions().at(1)->text(), "Transcribe");
    // With no jobs there is nothing to export or cancel, so only the two ways of adding work are
    // enabled.
    EXPECT_EQ(enabledItems(commands), (QStringList { "Transcribe File…", "Paste Link…" }));
    const QList<QAction*> items = commands.menu()->actions();
    QStringList titles;
    for (QAction* action : items)
        titles.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(titles,
        (QStringList { "Transcribe File…", "Paste Link…", "|", "Export as TXT", "Export as SRT", "Export as VTT", "|",
            "Cancel Transcription" }));

    // The commands hold the queue without observing it: the next opening sees a new job.
    queue->enqueue(JobSource::file(QStringLiteral("/media/a.m4a")));
    // A job that has only been queued can already be cancelled; the exports stay off because no
    // job is done.
    EXPECT_EQ(enabledItems(commands), (QStringList { "Transcribe File…", "Paste Link…", "Cancel Transcription" }));
}

TEST_F(TranscribeCommandsTest, ExportTakesTheLastFinishedJobAndCancelTheFirstActiveOne)
{
    const QString first = home.path() + QStringLiteral("/first.m4a");
    const QString second = home.path() + QStringLiteral("/second.m4a");
    // The two transcripts have different texts, so the exported file shows which job was chosen.
    transcripts->append(record(first, QStringLiteral("First")));
    transcripts->append(record(second, QStringLiteral("Second")));
    const TranscriptionJob waiting = job(JobSource::file(home.path() + QStringLiteral("/w.m4a")), JobState::waiting());
    const TranscriptionJob running
        = job(JobSource::file(home.path() + QStringLiteral("/r.m4a")), JobState::running(0.4));
    // The jobs take indexes 0 to 4. The last finished one is index 1, since the failed job after
    // it does not count, and the first active one is index 3.
    TranscribeCommands& commands
        = launch({ job(JobSource::file(first), JobState::done()), job(JobSource::file(second), JobState::done()),
            job(JobSource::file(QStringLiteral("/x.m4a")), JobState::failed(QStringLiteral("no"))), waiting, running });
    EXPECT_EQ(enabledItems(commands).size(), 6);

    const QString target = home.path() + QStringLiteral("/out.vtt");
    // The scripted dialog's answer has to be in place before the export is triggered.
    dialogs->saveTo = QUrl::fromLocalFile(target);
    commands.exportAction(Format::vtt)->trigger();
    // Waits for the file to appear, so the test does not depend on the export being finished when
    // trigger() returns.
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(target); }, 5s));
    // The segment of 0 to 2 seconds becomes a single cue, its leading space is gone, and no line
    // break follows the last cue.
    EXPECT_EQ(readFile(target), QByteArray("WEBVTT\n\n00:00:00.000 --> 00:00:02.000\nSecond"));
    // The proposed name is the source's file name with its extension swapped for the export
    // format's: second.m4a gives second.vtt.
    EXPECT_EQ(dialogs->proposedName, "second.vtt");
    EXPECT_TRUE(errors.isEmpty());

    commands.cancelAction()->trigger();
    ASSERT_EQ(queue->jobs().size(), 5);
    EXPECT_EQ(queue->jobs().at(3).state.kind(), JobState::Kind::cancelled);
    // This job was seeded as running but came back as waiting after the relaunch. It also shows
    // that one cancel takes one job, not every active one.
    EXPECT_EQ(queue->jobs().at(4).state.kind(), JobState::Kind::waiting);

    // A finished job whose transcript is gone says so through the error action.
    transcripts = std::make_shared<FileTranscriptStore>(home.path() + QStringLiteral("/empty.jsonl"));
    // The earlier commands reference died with the old window, so the next line asks the new
    // window for its commands.
    launch({ job(JobSource::file(first), JobState::done()) });
    window->transcribeCommands()->exportAction(Format::txt)->trigger();
    ASSERT_TRUE(spinUntil([&] { return !errors.isEmpty(); }, 5s));
    EXPECT_EQ(errors, QStringList { "No saved transcript found for “first.m4a” yet." });
}

TEST_F(TranscribeCommandsTest, PastingALinkQueuesItOrSaysWhyNot)
{
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    // The link is already in the queue, which makes the second paste below a duplicate.
    TranscribeCommands& commands = launch({ job(JobSource::link(link), JobState::waiting()) });

    QGuiApplication::clipboard()->clear();
    commands.pasteLinkAction()->trigger();
    const QString* rejection = TranscribeViewLogic::linkSubmission(QString()).rejection();
    ASSERT_TRUE(rejection);
    EXPECT_EQ(errors, QStringList { *rejection });

    errors.clear();
    // The surrounding blanks are trimmed before the link is compared, so this matches the seeded
    // job: nothing is added and no error is shown.
    QGuiApplication::clipboard()->setText(QStringLiteral("  ") + link + QStringLiteral("\n"));
    commands.pasteLinkAction()->trigger();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(queue->jobs().size(), 1);

    QGuiApplication::clipboard()->setText(QStringLiteral("https://www.youtube.com/watch?v=other000000"));
    commands.pasteLinkAction()->trigger();
    EXPECT_TRUE(errors.isEmpty());
    // A different video is a new job, appended after the seeded one at index 1.
    ASSERT_EQ(queue->jobs().size(), 2);
    EXPECT_EQ(
        queue->jobs().at(1).source, JobSource::link(QStringLiteral("https://www.youtube.com/watch?v=other000000")));
}

TEST_F(TranscribeCommandsTest, ControlOOpensTheChooser)
{
    launch({});
    window->show();
    window->activateWindow();
    // Shortcuts work only in an active window, so a key sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(chooserOpened, 1);
}
