// The recordings screen over the coordinator as the application assembles
// it, with a real recording store in a temporary home seeded with recorded
// calls, and a real (waiting) transcription queue.
#include "ui/main/RecordingsView.h"

#include "calls/CallRecordingAssembly.h"
#include "calls/CallRecordingCoordinator.h"
#include "history/FileTranscriptStore.h"
#include "history/RecordingStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"
#include "settings/JsonFilePreferenceStore.h"
#include "speech/decoding/MediaProbeOutcome.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedTranscriber.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/main/RecordingRow.h"
#include "ui/main/RecordingsViewLogic.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Accepts a file without opening it. The seeded tracks are empty, so the tests cannot rely on a
// real probe to let them into the queue.
QCoro::Task<MediaProbeOutcome> accepted()
{
    co_return MediaProbeOutcome::accepted(60, 1);
}

// The screen never records; the coordinator only needs a capture to exist.
class IdleCapture : public SystemAudioCapture {
public:
    // Throws instead of returning an empty session, so a test that started a recording by mistake
    // would not pass unnoticed.
    CallRecordingSession start(const QUuid&, std::function<QString(RecordingTrack)>) override
    {
        throw std::runtime_error("not in this test");
    }
    std::optional<CallCaptureResult> stop() override { return std::nullopt; }
    void setMicrophoneDeviceUID(std::optional<QByteArray>) override { }
    std::function<float()> levelProvider() const override
    {
        return [] { return 0.f; };
    }
};

// Answers the save dialog with the path a test sets; none: cancelled.
using ScriptedDialogs = test::ScriptedFileDialogs;

// Members are destroyed from the bottom up, and the order here relies on it: the view holds a
// plain pointer to the coordinator, which in turn holds pointers to the queue, the store and the
// preferences. A new member that others point to belongs above them.
class RecordingsViewTest : public ::testing::Test {
protected:
    TempHome home;
    RecordingStore store { home.dataFolder() + QStringLiteral("/Recordings") };
    ScriptedTranscriber transcriber;
    FileTranscriptStore transcripts { home.path() + QStringLiteral("/file-transcripts.jsonl") };
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    FakeRecordingState dictation;
    std::unique_ptr<TranscriptionQueue> queue;
    JsonFilePreferenceStore preferenceStore;
    AppPreferences preferences { preferenceStore };
    std::unique_ptr<CallRecordingCoordinator> coordinator;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QStringList revealed;
    int settingsOpened = 0;
    bool canOpenSettings = true;
    std::unique_ptr<RecordingsView> view;

    void SetUp() override
    {
        // Jobs wait while a dictation is under way: the queue keeps what it gets.
        dictation.idle = false;
        queue = std::make_unique<TranscriptionQueue>(
            transcriber, transcripts, queueStore, media, nullptr, nullptr, &dictation);
        // Set before launch(), so no job can meet the queue's own inspector first.
        queue->setMediaInspector([](QString) { return accepted(); });
        queue->launch();
    }

    // A finished call on disk: its record and both (empty) tracks.
    CallRecording seed(const QString& text, int minutesAgo, CallRecordingState state = CallRecordingState::ready())
    {
        CallRecording recording;
        // A larger minutesAgo means an earlier start and so a lower place on the screen: 10 gives
        // 14:20.
        recording.startedAt = QDateTime(QDate(2025, 5, 12), QTime(14, 30)).addSecs(-60 * minutesAgo);
        recording.duration = 75;
        recording.state = state;
        // These two turns are the source of the expected texts below: the microphone's line reads
        // "You: " and the text, the system's line "Others: Hi there".
        recording.lines
            = { { RecordingTrack::microphone, text, 0, 1.5 }, { RecordingTrack::system, "Hi there", 2, 3 } };
        // The folder comes first because the record and the tracks are written into it.
        store.makeDirectory(recording.id);
        store.save(recording);
        for (RecordingTrack track : allRecordingTracks)
            writeFile(store.trackURL(recording.id, track), QByteArray());
        return recording;
    }

    // Assembles the coordinator over the store and then the view over the coordinator. Tests seed
    // their calls before this, so that the rows are there when it returns. Call it once per test:
    // a second call would replace the coordinator under the old view.
    RecordingsView& show(std::shared_ptr<FileDialogs> withDialogs = nullptr)
    {
        coordinator = assembleCallRecording({ .store = &store,
            .queue = queue.get(),
            .panel = nullptr,
            .isDictating = [] { return false; },
            .preferences = &preferences,
            .capture = std::make_shared<IdleCapture>() });
        // The callbacks only record what the view asks for, so no file manager or settings window
        // opens. canOpenSettings is read through the fixture at each call, which lets a test
        // change the answer while the view is open.
        view = std::make_unique<RecordingsView>(RecordingsView::Inputs { .coordinator = coordinator.get(),
            .dialogs = withDialogs ? withDialogs : dialogs,
            .revealFolder = [this](const QString& folder) { revealed.append(folder); },
            .openSoundSettings = [this] { ++settingsOpened; },
            .canOpenSettings = [this] { return canOpenSettings; } });
        view->resize(760, 800);
        view->show();
        return *view;
    }

    // Finds a row by its recording, as positions depend on the start times. Null means the call is
    // not on the screen, which the deletion test uses as its proof.
    RecordingRow* row(const QUuid& id) const
    {
        for (RecordingRow* shown : view->rows())
            if (shown->recording().id == id)
                return shown;
        return nullptr;
    }

    // Runs the actions menu's entry titled `title`.
    static void choose(RecordingRow* row, const QString& title)
    {
        // The first match ends the search, so one action runs at most. A title that is not in the
        // menu fails the test instead of passing silently.
        for (const GlassMenuEntry& entry : row->actionsMenu()->entries())
            if (entry.kind == GlassMenuEntry::Kind::item && entry.title == title) {
                entry.action();
                return;
            }
        ADD_FAILURE() << "no entry " << title.toStdString();
    }
};
} // namespace

TEST_F(RecordingsViewTest, RowsShowTheirStateAndOnlyFinishedCallsHaveControls)
{
    // Nothing was seeded, so the screen opens on its empty state.
    RecordingsView& screen = show();
    EXPECT_TRUE(screen.emptyState()->isVisible());
    EXPECT_FALSE(screen.noticeBanner()->isVisible());

    CallRecording recording, transcribing, ready, failed;
    recording.state = CallRecordingState::recording();
    transcribing.state = CallRecordingState::transcribing(0.125);
    ready.state = CallRecordingState::ready();
    failed.state = CallRecordingState::failed(QStringLiteral("The <b>engine</b> stopped."));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // Equal starts on purpose: these two can only be told apart by the order in which the
    // coordinator lists them.
    ready.startedAt = failed.startedAt = start;
    transcribing.startedAt = start.addSecs(60);
    recording.startedAt = start.addSecs(120);
    // Published straight to the coordinator, with nothing on disk. The list is deliberately out of
    // order: by start it has to read recording at +120 seconds, transcribing at +60, then ready
    // and failed.
    coordinator->setRecordings({ ready, recording, failed, transcribing });

    EXPECT_FALSE(screen.emptyState()->isVisible());
    const QList<RecordingRow*> rows = screen.rows();
    // Asserted, since the loop below indexes four rows.
    ASSERT_EQ(rows.size(), 4);
    struct Expected {
        QUuid id;
        QString status;
        bool controls;
        bool bar;
    };
    const Expected expected[] = {
        { recording.id, "Recording…", false, false },
        { transcribing.id, "Transcribing… 13%", false, true },
        { ready.id, "Ready", true, false }, // equal starts keep the coordinator's order
        { failed.id, "The <b>engine</b> stopped.", true, false },
    };
    for (int i = 0; i < 4; ++i) {
        const std::string name = expected[i].status.toStdString();
        EXPECT_EQ(rows[i]->recording().id, expected[i].id) << name;
        EXPECT_EQ(rows[i]->stateLabel()->text(), expected[i].status) << name;
        // Plain text is a must: a failure's message may hold markup, and the tags in the last row
        // have to be shown and not applied.
        EXPECT_EQ(rows[i]->stateLabel()->textFormat(), Qt::PlainText) << name;
        EXPECT_EQ(rows[i]->actionsMenu()->isVisible(), expected[i].controls) << name;
        EXPECT_EQ(rows[i]->deleteButton()->isVisible(), expected[i].controls) << name;
        EXPECT_EQ(rows[i]->progressBar()->isVisible(), expected[i].bar) << name;
    }
    // The bar gets the exact fraction, while the label beside it shows the rounded 13%.
    EXPECT_DOUBLE_EQ(rows[1]->progressBar()->value(), 0.125);

    // A publish updates the blocks in place; the end of a transcription brings its controls.
    RecordingRow* transcribingRow = rows[1];
    // The start stays the same, so the row keeps its second place and only its content changes.
    transcribing.state = CallRecordingState::ready();
    coordinator->setRecordings({ ready, recording, failed, transcribing });
    // The same pointer as before: the row was updated and not built anew.
    EXPECT_EQ(screen.rows().at(1), transcribingRow);
    EXPECT_EQ(transcribingRow->stateLabel()->text(), "Ready");
    EXPECT_TRUE(transcribingRow->actionsMenu()->isVisible());
    EXPECT_FALSE(transcribingRow->progressBar()->isVisible());
}

TEST_F(RecordingsViewTest, TheNoticeOffersSettingsOnlyForSilentSystemAudioAndClosesOnRequest)
{
    RecordingsView& screen = show();
    coordinator->setNotice(CallRecordingCoordinator::systemAudioSilentText());
    EXPECT_TRUE(screen.noticeBanner()->isVisible());
    EXPECT_EQ(screen.noticeLabel()->text(), CallRecordingCoordinator::systemAudioSilentText());
    ASSERT_TRUE(screen.openSettingsButton()->isVisible());
    // The click reaches the fixture's counter and leaves the notice in place.
    QTest::mouseClick(screen.openSettingsButton(), Qt::LeftButton);
    EXPECT_EQ(settingsOpened, 1);

    coordinator->setNotice(CallRecordingCoordinator::diskFullText());
    EXPECT_FALSE(screen.openSettingsButton()->isVisible());
    canOpenSettings = false;
    // The same text showed the button a moment ago, so the view asks canOpenSettings again when a
    // notice comes in and does not keep its first answer.
    coordinator->setNotice(CallRecordingCoordinator::systemAudioSilentText());
    EXPECT_FALSE(screen.openSettingsButton()->isVisible());

    QTest::mouseClick(screen.closeNoticeButton(), Qt::LeftButton);
    // Closing clears the notice in the coordinator and does not just hide the banner.
    EXPECT_EQ(coordinator->notice(), std::nullopt);
    EXPECT_FALSE(screen.noticeBanner()->isVisible());
}

TEST_F(RecordingsViewTest, AClickOrSpaceUnfoldsOneBlockAtATime)
{
    const CallRecording a = seed(QStringLiteral("A <i>line</i>"), 0);
    const CallRecording b = seed(QStringLiteral("B line"), 10);
    show();
    RecordingRow* rowA = row(a.id);
    RecordingRow* rowB = row(b.id);
    ASSERT_TRUE(rowA && rowB);
    EXPECT_TRUE(rowA->shownTranscript().isEmpty());

    // The point is near the top left corner, where mouseClick without one would hit the centre.
    QTest::mouseClick(rowA, Qt::LeftButton, {}, QPoint(20, 20));
    // The tags come through as typed, so a transcript line is not read as markup.
    EXPECT_EQ(rowA->shownTranscript(), (QStringList { "You: A <i>line</i>", "Others: Hi there" }));
    rowB->setFocus();
    QTest::keyClick(rowB, Qt::Key_Space);
    // Unfolding B folded A: the view keeps one expanded id, not a flag per row.
    EXPECT_TRUE(rowA->shownTranscript().isEmpty());
    EXPECT_EQ(rowB->shownTranscript().size(), 2);
    EXPECT_EQ(view->expandedRecordingID(), b.id);
    // A second activation of the open block folds it and leaves no block open.
    QTest::mouseClick(rowB, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(view->expandedRecordingID(), std::nullopt);
    EXPECT_TRUE(rowB->shownTranscript().isEmpty());
}

TEST_F(RecordingsViewTest, SavingWritesTheFileAndClearsOnlyItsOwnFailure)
{
    const CallRecording call = seed(QStringLiteral("Hello"), 0);
    RecordingsView& screen = show();

    // A live warning survives a successful save.
    coordinator->setNotice(CallRecordingCoordinator::systemAudioSilentText());
    const QString target = home.path() + QStringLiteral("/call.srt");
    dialogs->saveTo = QUrl::fromLocalFile(target);
    choose(row(call.id), QStringLiteral("SubRip (.srt)"));
    // The save goes on after the menu action returns, so the file has to be waited for.
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(target); }, 5s));
    EXPECT_EQ(readFile(target),
        QByteArray(
            "1\n00:00:00,000 --> 00:00:01,500\nYou: Hello\n\n2\n00:00:02,000 --> 00:00:03,000\nOthers: Hi there"));
    EXPECT_EQ(dialogs->proposedName, RecordingsViewLogic::suggestedFileName(call, TranscriptExportLogic::Format::srt));
    EXPECT_EQ(dialogs->saveFilters, QStringList { "SubRip (.srt) (*.srt)" });
    // Gives the end of the save time to reach the notice; checked at once, a warning that is
    // cleared a little later would still look kept.
    QTest::qWait(50);
    EXPECT_EQ(coordinator->notice(), CallRecordingCoordinator::systemAudioSilentText());

    // A failed save puts up its message; the next good save takes it down again.
    dialogs->saveTo = QUrl::fromLocalFile(home.path() + QStringLiteral("/missing/folder/call.txt"));
    choose(row(call.id), QStringLiteral("Plain Text (.txt)"));
    // Waits for the warning to be replaced and not for a notice as such, since one is already up.
    ASSERT_TRUE(
        spinUntil([&] { return coordinator->notice() != CallRecordingCoordinator::systemAudioSilentText(); }, 5s));
    EXPECT_TRUE(coordinator->notice()->startsWith(QStringLiteral("Couldn’t save the file: ")));
    EXPECT_TRUE(screen.noticeBanner()->isVisible());

    dialogs->saveTo = QUrl::fromLocalFile(home.path() + QStringLiteral("/call.txt"));
    choose(row(call.id), QStringLiteral("Plain Text (.txt)"));
    // The good save removes the failure's message and leaves no notice at all; the warning that
    // the message replaced does not come back.
    ASSERT_TRUE(spinUntil([&] { return !coordinator->notice().has_value(); }, 5s));
    EXPECT_EQ(readFile(home.path() + QStringLiteral("/call.txt")), QByteArray("You: Hello\nOthers: Hi there"));

    // Cancelled: nothing changes.
    coordinator->setNotice(QStringLiteral("kept"));
    // With no path set, the scripted dialog answers as if cancelled.
    dialogs->saveTo.reset();
    choose(row(call.id), QStringLiteral("WebVTT (.vtt)"));
    QTest::qWait(50);
    EXPECT_EQ(coordinator->notice(), QStringLiteral("kept"));
}

TEST_F(RecordingsViewTest, SavingThroughQtsDialogWritesWhereTheUserTyped)
{
    const CallRecording call = seed(QStringLiteral("Hello"), 0);
    // Uses the application's real dialogs in place of the scripted ones, so the path from the menu
    // through Qt's file dialog to the file is covered.
    show(FileDialogs::system());
    choose(row(call.id), QStringLiteral("SubRip (.srt)"));
    QFileDialog* dialog = nullptr;
    // The dialog opens without blocking the menu action, as a child of the view. Being found is
    // not enough: it must also be visible before the test can click in it.
    ASSERT_TRUE(spinUntil(
        [&] {
            dialog = view->findChild<QFileDialog*>();
            return dialog && dialog->isVisible();
        },
        5s));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QString target = home.path() + QStringLiteral("/typed.srt");
    // fileNameEdit and buttonBox are object names inside Qt's own dialog widget; a native dialog
    // of the platform would not have them.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), RecordingsViewLogic::suggestedFileName(call, TranscriptExportLogic::Format::srt));
    // Replaces the proposed name by a full path, so the file's place shows that the user's choice
    // is followed and not the proposal.
    dialog->selectFile(target);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Save));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    ASSERT_TRUE(spinUntil([&] { return QFile::exists(target); }, 5s));
    EXPECT_TRUE(readFile(target).startsWith("1\n00:00:00,000 --> 00:00:01,500\nYou: Hello"));
}

TEST_F(RecordingsViewTest, CopyRevealTranscribeAgainAndDelete)
{
    const CallRecording call = seed(QStringLiteral("Hello"), 0);
    const CallRecording other = seed(QStringLiteral("Other"), 5);
    show();
    // The folder is taken from a track's path, so the test does not spell out how the store lays
    // out its files.
    const QString folder = QFileInfo(store.trackURL(call.id, RecordingTrack::microphone)).absolutePath();

    choose(row(call.id), QStringLiteral("Copy Text"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "You: Hello\nOthers: Hi there");

    choose(row(call.id), QStringLiteral("Show in File Manager"));
    EXPECT_EQ(revealed, QStringList { folder });
    EXPECT_EQ(coordinator->notice(), std::nullopt);

    choose(row(call.id), QStringLiteral("Transcribe Again"));
    // One call gives two jobs, one for each track. They stay in the list to be counted because the
    // fixture reports a dictation under way, which keeps the queue waiting.
    ASSERT_TRUE(spinUntil([&] { return queue->jobs().size() == 2; }, 10s));
    for (const TranscriptionJob& job : queue->jobs()) {
        const auto* source = std::get_if<JobSource::Recording>(&job.source.value);
        ASSERT_TRUE(source);
        // Both jobs belong to the chosen call; the other call on the screen is left alone.
        EXPECT_EQ(source->recordingID, call.id);
    }

    QTest::mouseClick(row(other.id)->deleteButton(), Qt::LeftButton);
    // No spin: the row is gone as soon as the click returns, and the call's folder with it.
    EXPECT_EQ(row(other.id), nullptr);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(store.trackURL(other.id, RecordingTrack::system)).absolutePath()));
    EXPECT_EQ(view->rows().size(), 1);

    // The folder vanishes behind the application's back while the row is still shown.
    QDir(folder).removeRecursively();
    choose(row(call.id), QStringLiteral("Show in File Manager"));
    EXPECT_EQ(coordinator->notice(), RecordingsView::audioGoneText());
    // Still the one entry from before: for a missing folder the view puts up a notice and does not
    // call revealFolder.
    EXPECT_EQ(revealed.size(), 1);
}
