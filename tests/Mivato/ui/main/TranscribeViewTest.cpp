// The Transcribe screen over a real transcription queue, its saved list, the
// file-transcript store, the link source (with a stand-in for yt-dlp) and the
// watched-folder consumer, in a temporary home, with a tiny generated model.
#include "ui/main/TranscribeView.h"

#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/LastErrorSink.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueFile.h"
#include "queue/TranscriptionQueueStore.h"
#include "queue/WatchedFolderConsumer.h"
#include "queue/YouTubeLinkAudioSource.h"
#include "settings/JsonFilePreferenceStore.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelFolderLocating.h"
#include "support/CatalogueModel.h"
#include "support/FakeRecordingState.h"
#include "support/FakeStreamExtractor.h"
#include "support/ScriptedFileDialogs.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/LanguagePickerPopover.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/main/TranscribeDropZone.h"
#include "ui/main/TranscribeQueueList.h"
#include "ui/main/TranscribeQueueRow.h"
#include "ui/main/TranscribeWatchedFolderCard.h"
#include "ui/main/TranscriptExportLogic.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Answers the dialogs as a test scripts them, without showing one.
using ScriptedDialogs = test::ScriptedFileDialogs;

// Keeps messages in arrival order instead of showing them. The fixture's watcher is built with a
// reference to this sink, so the sink has to be declared above it.
class RecordedErrors : public LastErrorSink {
public:
    QStringList messages;
    void setLastError(const QString& message) override { messages.append(message); }
};

// Makes a file URL from a plain path. The path need not exist, which lets tests queue made-up
// names such as /media/a.m4a.
QUrl file(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

// The controls Tab stops at, from `start` once round the window's focus chain.
QList<QWidget*> tabStops(QWidget* start)
{
    // The focus chain is a ring, so the walk ends when it is back at `start`; testing `start`
    // before moving on is why this is a do-while. The window has to be shown first, or isVisible
    // drops every widget.
    QList<QWidget*> stops;
    QWidget* widget = start;
    do {
        // A widget with a focus proxy hands its focus on, so counting it as well would list one
        // stop twice.
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy())
            stops.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return stops;
}

// Plays a whole drop without a real drag session: the enter event first, as a drop target expects,
// then the drop. sendEvent returns only after the target has handled the event, so the mime data
// can live on the stack.
void dropOn(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Members are built from top to bottom and destroyed in reverse, and many hold references or
// pointers to earlier ones. A new member therefore goes below all it uses and above all that use
// it.
class TranscribeViewTest : public ::testing::Test {
protected:
    // Runs the model generator once for the whole suite, since starting a script for each test
    // would be slow. The folder is shared, so a test must not change what is in it.
    static void SetUpTestSuite()
    {
        models = new QTemporaryDir;
        const ModelFolderLayout layout(models->filePath(QStringLiteral("models")));
        runModelGenerator("make_nemo_ctc.py", { layout.modelFolder(ctcModel()), "--variant", "emit", "--suffix=" });
    }
    // Deleting the QTemporaryDir also removes the generated model from disk.
    static void TearDownTestSuite() { delete models; }

    // Comes first because the transcript, queue and media paths below are all made from it.
    TempHome home;
    ModelDescriptor model = ctcModel();
    // The callbacks read `model` each time they are called. They report it as both the one
    // installed and the active model, whatever the preferences say, so audio here is decoded by
    // the generated model.
    ActiveModelFileTranscriber transcriber { std::make_shared<ModelFolderLayout>(
                                                 models->filePath(QStringLiteral("models"))),
        [this] { return QList<ModelDescriptor> { model }; },
        [this] { return std::optional<QString>(model.identifier); },
        [](const QString&) { return std::optional<ASRLanguage>(); } };
    FileTranscriptStore transcripts { home.path() + QStringLiteral("/file-transcripts.jsonl") };
    // Kept as a member so that savedQueue() can read the same file the store writes.
    QString queueFile = home.path() + QStringLiteral("/transcription-queue.json");
    TranscriptionQueueStore queueStore { queueFile };
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    FakeStreamExtractor extractor;
    // The options come from a lambda that is called on the spot and asks `extractor` for its
    // program, so `extractor` must already be built.
    YouTubeLinkAudioSource source { media, [this] {
                                       YouTubeLinkAudioSource::Options options;
                                       options.extractorProgram = extractor.program();
                                       return options;
                                   }() };
    FakeRecordingState dictation;
    // Takes the addresses of `source` and `dictation` and is given the stores above, so it is
    // declared after all of them.
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media, &source, nullptr, &dictation };
    JsonFilePreferenceStore store;
    AppPreferences preferences { store };
    RecordedErrors errors;
    WatchedFolderConsumer watcher { preferences, errors, &queue };
    // Shared with the screen, so a test can change the scripted answers after the view has been
    // built.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    // Counts the calls the screen makes to the pendingFilesConsumed callback; a test expects one
    // for a whole batch, not one for each file.
    int consumed = 0;
    int watcherConfigured = 0;
    // Declared last so that it is destroyed first, while the queue, the preferences and the
    // counters its callbacks use are still there.
    std::unique_ptr<TranscribeView> view;

    void SetUp() override
    {
        // Jobs wait while a dictation is under way; a test lets them run.
        dictation.idle = false;
        queue.launch();
    }

    // Builds the screen's inputs from the fixture. The queue is null unless a test passes one,
    // which is how the case of a screen without a queue is made. The watched folder path is read
    // at the time of the call, so a later call picks up a changed preference.
    TranscribeScreenModel::Inputs inputs(QList<QUrl> pending = {}, TranscriptionQueue* withQueue = nullptr,
        QList<ModelDescriptor> installed = { ctcModel() })
    {
        return { .queue = withQueue,
            .preferences = preferences,
            .watchedFolderPath = preferences.watchedFolderPath(),
            .installedModels = std::move(installed),
            .transcriptStore = nullptr,
            .modelStore = nullptr,
            .goToModelsLibrary = {},
            .pendingFiles = std::move(pending),
            .pendingFilesConsumed = [this] { ++consumed; },
            .configureFolderWatcher =
                [this] {
                    // Counts the call and then passes it on to the real consumer, so a test can
                    // check both how often the screen asked and that files in the folder reach the
                    // queue.
                    ++watcherConfigured;
                    watcher.configureFolderWatcher();
                },
            .dialogs = dialogs };
    }

    // Replaces the view of any earlier call. The new view is built before the assignment deletes
    // the old one, so for a moment both are attached to the same queue. References and row
    // pointers taken from the old view are no longer valid afterwards.
    TranscribeView& show(TranscribeScreenModel::Inputs screenInputs, TranscribeRowControls controls = {})
    {
        view = std::make_unique<TranscribeView>(std::move(screenInputs), std::move(controls));
        view->resize(760, 900);
        view->show();
        return *view;
    }
    // The usual case, a screen on the fixture's queue. Calling it again stands for leaving the
    // section and coming back.
    TranscribeView& show(QList<QUrl> pending = {}) { return show(inputs(std::move(pending), &queue)); }

    // Finds a row by its place on the screen, where 0 is the newest job. Returns null past the
    // end, and callers also check for null where the list may not have built the row. Needs a view
    // from show().
    TranscribeQueueRow* rowAt(qsizetype index) const
    {
        const QList<QUuid> order = view->queueList()->order();
        return index < order.size() ? view->queueList()->row(order[index]) : nullptr;
    }

    // Flushes first, so that a change still waiting to be written is in the file before it is
    // read. The saved array runs from oldest to newest, the opposite of the rows. A function with
    // a return value cannot use ASSERT; if the file did not open, parsing the empty text throws
    // and the test fails there.
    nlohmann::json savedQueue()
    {
        queueStore.flush();
        QFile saved(queueFile);
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return nlohmann::json::parse(saved.readAll().toStdString());
    }

    // Writes a real, decodable WAV file into the temporary home, for tests that let a job run to
    // its end.
    QString mediaFile(const QString& name, double seconds = 2.0)
    {
        const QString path = home.path() + QLatin1Char('/') + name;
        writeWav(path, speechLikeSignal(seconds));
        return path;
    }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static QTemporaryDir* models;
};
QTemporaryDir* TranscribeViewTest::models = nullptr;
} // namespace

TEST_F(TranscribeViewTest, ADropQueuesTheSupportedFilesAndNamesTheRestUntilTheNextDrop)
{
    TranscribeView& screen = show();
    EXPECT_TRUE(screen.queueList()->isHidden());
    EXPECT_EQ(screen.noModelNotice(), nullptr);

    QMimeData data;
    data.setUrls({ file(QStringLiteral("/media/a.m4a")) });
    // A drag that only passes over the zone lights it up and queues nothing; the count of one job
    // after the later drop would be two otherwise.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(screen.dropZone(), &enter);
    EXPECT_TRUE(screen.dropZone()->isHighlighted());
    QDragLeaveEvent leave;
    QApplication::sendEvent(screen.dropZone(), &leave);
    EXPECT_FALSE(screen.dropZone()->isHighlighted());

    dropOn(screen.dropZone(), { file(QStringLiteral("/media/a.m4a")), file(QStringLiteral("/media/b.doc")) });
    EXPECT_FALSE(screen.dropZone()->isHighlighted());
    // Only a.m4a becomes a job; b.doc is turned away without holding back the rest of the batch.
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_EQ(queue.jobs()[0].source, JobSource::file(QStringLiteral("/media/a.m4a")));
    EXPECT_FALSE(screen.queueList()->isHidden());
    ASSERT_NE(rowAt(0), nullptr);
    EXPECT_EQ(rowAt(0)->titleText(), QStringLiteral("a.m4a"));
    // The job stays at Waiting because SetUp marked a dictation as under way, so the missing file
    // is not opened.
    EXPECT_EQ(rowAt(0)->statusText(), QStringLiteral("Waiting"));
    EXPECT_FALSE(screen.rejectionLabel()->isHidden());
    EXPECT_EQ(screen.rejectionLabel()->text(),
        QStringLiteral("“b.doc” is not a supported format. Mivato opens: %1.")
            .arg(supportedMediaFileExtensions().join(QStringLiteral(", "))));

    // Chosen files take the same road, and an all-supported batch clears the message.
    dialogs->files = { file(QStringLiteral("/media/c.WAV")) };
    // The upper-case extension in c.WAV is accepted too, and the row keeps the name as written.
    QTest::mouseClick(screen.dropZone()->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs->fileFilters, mediaFileFilters());
    EXPECT_TRUE(screen.rejectionLabel()->isHidden());
    // The later file is on top: c.WAV is row 0 and a.m4a moves down to row 1.
    ASSERT_EQ(screen.queueList()->rowCount(), 2);
    EXPECT_EQ(rowAt(0)->titleText(), QStringLiteral("c.WAV"));
    EXPECT_EQ(rowAt(1)->titleText(), QStringLiteral("a.m4a"));
    // Both jobs are still waiting, so there is nothing to clear.
    EXPECT_FALSE(screen.clearFinishedButton()->isVisibleTo(&screen));

    // Tab goes top to bottom, the rows included (made after the cards, the newest last).
    const QList<QWidget*> expected { screen.dropZone()->chooseButton(), screen.linkField(),
        screen.folderCard()->chooseButton(), rowAt(0)->cancelButton(), rowAt(1)->cancelButton() };
    QList<QWidget*> stops = tabStops(screen.dropZone()->chooseButton());
    // The window has other tab stops, and they are dropped here. Removing them keeps the order of
    // the rest, so the comparison checks the order of these five controls and that none is
    // missing.
    stops.removeIf([&](QWidget* stop) { return !expected.contains(stop); });
    EXPECT_EQ(stops, expected);
}

TEST_F(TranscribeViewTest, AVideoLinkBecomesARowTitledByTheSiteAndABlankFieldIsRefused)
{
    // The spaces around the title are deliberate: the row at the end of the test must show it
    // trimmed.
    extractor.answer(R"({"title":"  A local talk  ","formats":[]})");
    TranscribeView& screen = show();
    EXPECT_EQ(screen.linkField()->placeholderText(), QStringLiteral("https://www.youtube.com/watch?v=…"));
    EXPECT_FALSE(screen.addButton()->isEnabled());
    QTest::keyClicks(screen.linkField(), QStringLiteral("   "));
    EXPECT_FALSE(screen.addButton()->isEnabled());
    // Blank text leaves the button disabled, but Return in the field still submits, and that is
    // how the message comes up.
    QTest::keyClick(screen.linkField(), Qt::Key_Return);
    EXPECT_EQ(screen.linkErrorLabel()->text(), QStringLiteral("Paste a link to a YouTube video"));
    EXPECT_FALSE(screen.linkErrorLabel()->isHidden());
    EXPECT_TRUE(queue.jobs().isEmpty());

    screen.linkField()->clear();
    // The link names a list and no single video. It is refused, and the text stays in the field so
    // the user can correct it.
    QTest::keyClicks(screen.linkField(), QStringLiteral("https://www.youtube.com/playlist?list=PL1"));
    QTest::mouseClick(screen.addButton(), Qt::LeftButton);
    EXPECT_EQ(screen.linkErrorLabel()->text(),
        QStringLiteral("This is a playlist link — paste a link to a specific video instead"));
    EXPECT_EQ(screen.linkField()->text(), QStringLiteral("https://www.youtube.com/playlist?list=PL1"));

    screen.linkField()->clear();
    // Spaces around the link are cut off, while the capitals in the host are accepted and kept as
    // typed in the stored source.
    QTest::keyClicks(screen.linkField(), QStringLiteral(" https://YouTu.be/abcdefghijk "));
    EXPECT_TRUE(screen.addButton()->isEnabled());
    QTest::keyClick(screen.linkField(), Qt::Key_Return);
    EXPECT_TRUE(screen.linkField()->text().isEmpty());
    EXPECT_TRUE(screen.linkErrorLabel()->isHidden());
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_EQ(queue.jobs()[0].source, JobSource::link(QStringLiteral("https://YouTu.be/abcdefghijk")));
    // Until the site has given a title, the link itself serves as one.
    EXPECT_EQ(rowAt(0)->titleText(), QStringLiteral("https://YouTu.be/abcdefghijk"));
    EXPECT_EQ(rowAt(0)->kindSymbolName(), QStringLiteral("link"));
    EXPECT_FALSE(rowAt(0)->copyLinkButton()->isHidden());
    EXPECT_EQ(
        rowAt(0)->copyLinkButton()->toolTip(), QStringLiteral("Copy the video link: https://YouTu.be/abcdefghijk"));
    QTest::mouseClick(rowAt(0)->copyLinkButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://YouTu.be/abcdefghijk"));

    // Coming back to the section asks the site for the titles still missing.
    show();
    // rowAt() reads the current view, so this watches the row of the second screen. The title
    // comes from a separate program, hence the long wait, and the row is checked for null on every
    // turn.
    ASSERT_TRUE(spinUntil([&] { return rowAt(0) && rowAt(0)->titleText() == QStringLiteral("A local talk"); }, 20s))
        << rowAt(0)->titleText().toStdString();
}

TEST_F(TranscribeViewTest, PendingFilesAreQueuedAndReportedConsumedExactlyOnce)
{
    TranscribeView& screen = show({ file(QStringLiteral("/media/a.m4a")), file(QStringLiteral("/media/b.doc")) });
    // One call covers the batch, although one of its two files was refused.
    EXPECT_EQ(consumed, 1);
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_EQ(screen.rejectionLabel()->text().left(7), QStringLiteral("“b.doc”"));
    // Hiding and showing the same view must not take the files in again, or each return to the
    // window would queue them twice.
    screen.hide();
    screen.show();
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(queue.jobs().size(), 1);

    // A new screen with no pending files reports nothing, so the count stays at one.
    show();
    EXPECT_EQ(consumed, 1);
}

TEST_F(TranscribeViewTest, WithoutAQueueNothingIsTakenAndTheScreenSaysSo)
{
    const QString refusal
        = QStringLiteral("Mivato can’t transcribe right now: its transcription queue could not be set up.");
    // Two things are left out here: the null queue leads to the refusal text, and the empty model
    // list leads to the notice.
    TranscribeView& screen = show(inputs({ file(QStringLiteral("/media/a.m4a")) }, nullptr, {}));
    // The files were not taken, so the owner must not be told that they were.
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(screen.rejectionLabel()->text(), refusal);
    EXPECT_NE(screen.noModelNotice(), nullptr);

    dropOn(screen.dropZone(), { file(QStringLiteral("/media/c.m4a")) });
    EXPECT_EQ(screen.rejectionLabel()->text(), refusal);

    QTest::keyClicks(screen.linkField(), QStringLiteral("https://youtu.be/abcdefghijk"));
    QTest::mouseClick(screen.addButton(), Qt::LeftButton);
    // The link stays in the field, since clearing it would lose what the user typed without
    // queueing it.
    EXPECT_EQ(screen.linkField()->text(), QStringLiteral("https://youtu.be/abcdefghijk"));
    EXPECT_EQ(screen.rejectionLabel()->text(), refusal);
    // The fixture's queue exists but was not handed to this screen, so it must stay untouched.
    EXPECT_TRUE(queue.jobs().isEmpty());
    EXPECT_TRUE(screen.queueList()->isHidden());
}

TEST_F(TranscribeViewTest, JobsShowTheActionsOfTheirStatesAndEveryActionReachesTheSavedQueue)
{
    const ModelDescriptor whisper = catalogueModel("whisper-small-216mb");
    // Only the preferences name this model, which is what gives the waiting row a language picker.
    // The transcriber has its own callbacks and still decodes with the generated model.
    preferences.setActiveModelIdentifier(whisper.identifier);
    int exportControls = 0;
    TranscribeView& screen = show(inputs({}, &queue, { model, whisper }),
        { .languageControl = {}, .exportControl = [&](const TranscriptionJob&, QWidget* parent) {
             ++exportControls;
             return new QLabel(QStringLiteral("export"), parent);
         } });
    const QString talk = mediaFile(QStringLiteral("talk.wav"));
    // Has a supported extension but no audio in it, so it gets past the drop and fails only when
    // its job runs.
    const QString broken = home.path() + QStringLiteral("/broken.wav");
    writeFile(broken, QByteArray("not a wave at all"));
    // Rows run from newest to oldest, so broken.wav is row 0, talk.wav row 1 and later.m4a row 2.
    // In the queue and its saved file the same jobs have the indexes 2, 1 and 0.
    dropOn(screen.dropZone(), { file(QStringLiteral("/media/later.m4a")), file(talk), file(broken) });
    ASSERT_EQ(screen.queueList()->rowCount(), 3);

    // Waiting: the language and Cancel.
    TranscribeQueueRow* later = rowAt(2);
    auto* language = qobject_cast<LanguagePickerView*>(later->languageControl());
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->currentTitle(), QStringLiteral("Auto"));
    EXPECT_FALSE(later->cancelButton()->isHidden());
    EXPECT_TRUE(later->removeButton()->isHidden());
    EXPECT_TRUE(later->copyLinkButton()->isHidden());
    language->present();
    QTest::keyClicks(language->popover()->searchField(), QStringLiteral("German"));
    QTest::keyClick(language->popover()->searchField(), Qt::Key_Return);
    // Index 0 is later.m4a, the oldest job, which is shown as row 2.
    EXPECT_EQ(savedQueue()[0]["language"], "de");
    // The row keeps its picker when the job changes. Making a new one would pull the control away
    // from under the user in the middle of a choice.
    EXPECT_EQ(rowAt(2)->languageControl(), language);
    EXPECT_EQ(language->language(), ASRLanguage { QStringLiteral("de") });

    // Cancelled while waiting; the others run to their ends.
    QTest::mouseClick(later->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(savedQueue()[0]["state"], nlohmann::json({ { "cancelled", nlohmann::json::object() } }));
    dictation.set(true);
    // Job 2 is broken.wav, the last to run. Its end is checked as well as isBusy, because a queue
    // that has not yet started a job need not be busy.
    ASSERT_TRUE(spinUntil([&] { return !queue.isBusy() && queue.jobs()[2].state.isEnded(); }, 120s));

    struct Expected {
        const char* name;
        QString status;
        QString symbol;
        bool cancel, remove, exportShown, failure;
    };
    // In the order of the rows: broken.wav failed, talk.wav is done, later.m4a was cancelled. Only
    // the failed row shows a reason, and only the done row offers export.
    const std::vector<Expected> table {
        { "failed", "Failed", "exclamationmark.triangle.fill", false, true, false, true },
        { "done", "Done", "checkmark.circle.fill", false, true, true, false },
        { "cancelled", "Cancelled", "slash.circle", false, true, false, false },
    };
    for (qsizetype i = 0; i < 3; ++i) {
        const Expected& expected = table[std::size_t(i)];
        TranscribeQueueRow* shown = rowAt(i);
        EXPECT_EQ(shown->statusText(), expected.status) << expected.name;
        EXPECT_EQ(shown->statusSymbolName(), expected.symbol) << expected.name;
        EXPECT_EQ(!shown->cancelButton()->isHidden(), expected.cancel) << expected.name;
        EXPECT_EQ(!shown->removeButton()->isHidden(), expected.remove) << expected.name;
        EXPECT_EQ(shown->exportControl() != nullptr, expected.exportShown) << expected.name;
        EXPECT_EQ(!shown->failureLabel()->isHidden(), expected.failure) << expected.name;
        EXPECT_TRUE(shown->progressBar()->isHidden()) << expected.name;
        EXPECT_EQ(shown->languageControl(), nullptr) << expected.name;
    }
    EXPECT_FALSE(rowAt(0)->failureLabel()->text().isEmpty());
    EXPECT_EQ(rowAt(0)->removeButton()->accessibleName(), QStringLiteral("Remove broken.wav from the list"));
    // The factory is called for the done row alone, and once only, however many updates the rows
    // went through.
    EXPECT_EQ(exportControls, 1);
    const std::vector<FileTranscriptRecord> records = transcripts.load();
    // Only the finished job leaves a transcript; the failed and the cancelled one save none.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source, FileTranscriptSource::file(talk));

    // Remove takes one ended row out, Clear finished the rest.
    EXPECT_TRUE(screen.clearFinishedButton()->isVisibleTo(&screen));
    // Row 1 is the done job, so the failed and the cancelled one are left for Clear finished.
    QTest::mouseClick(rowAt(1)->removeButton(), Qt::LeftButton);
    ASSERT_EQ(savedQueue().size(), 2u);
    EXPECT_EQ(screen.queueList()->rowCount(), 2);
    QTest::mouseClick(screen.clearFinishedButton(), Qt::LeftButton);
    EXPECT_EQ(savedQueue(), nlohmann::json::array());
    EXPECT_TRUE(screen.queueList()->isHidden());
    EXPECT_FALSE(screen.clearFinishedButton()->isVisibleTo(&screen));
}

TEST_F(TranscribeViewTest, ADoneRowExportsItsTranscriptAndReportsOnTheScreen)
{
    // The fixture owns the store, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a member. This works because `view` is destroyed before
    // `transcripts`.
    const auto store = std::shared_ptr<FileTranscriptStoring>(&transcripts, [](FileTranscriptStoring*) {});
    TranscribeView& screen = show(inputs({}, &queue),
        { .languageControl = {}, .exportControl = TranscribeView::exportMenuControl(store, dialogs) });
    const QString talk = mediaFile(QStringLiteral("talk.wav"));
    dropOn(screen.dropZone(), { file(talk) });
    dictation.set(true);
    ASSERT_TRUE(spinUntil([&] { return !queue.isBusy() && queue.jobs()[0].state.isEnded(); }, 120s));
    // Checked on its own because a failed job has ended too, but has no export menu to look for.
    ASSERT_EQ(queue.jobs()[0].state.kind(), JobState::Kind::done);
    auto* menu = qobject_cast<GlassIconMenuButton*>(rowAt(0)->exportControl());
    ASSERT_NE(menu, nullptr);
    // Runs the action of the entry with this title without opening the menu. A title that matches
    // no entry does nothing, and the wait after the call then runs out.
    const auto choose = [menu](const QString& title) {
        for (const GlassMenuEntry& entry : menu->entries())
            if (entry.kind == GlassMenuEntry::Kind::item && entry.title == title)
                entry.action();
    };

    // An unwritable place: the message line says so.
    dialogs->saveTo = file(home.path() + QStringLiteral("/no/such/folder/talk.txt"));
    choose(QStringLiteral("Plain Text (.txt)"));
    ASSERT_TRUE(spinUntil([&] { return screen.model().exportMessage().has_value(); }, 10s));
    EXPECT_TRUE(screen.exportLabel()->text().startsWith(QStringLiteral("Couldn’t save the file: ")));
    EXPECT_TRUE(screen.exportLabel()->isVisibleTo(&screen));

    // Saved: the file holds the transcript and the line goes.
    const QString target = home.path() + QStringLiteral("/talk.txt");
    dialogs->saveTo = file(target);
    choose(QStringLiteral("Plain Text (.txt)"));
    // The message of the failed attempt was still set before this choice, so its going is the sign
    // to wait for.
    ASSERT_TRUE(spinUntil([&] { return !screen.model().exportMessage().has_value(); }, 10s));
    const std::vector<FileTranscriptRecord> records = transcripts.load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(
        readFile(target), TranscriptExportLogic::fileText(records[0], TranscriptExportLogic::Format::txt).toUtf8());
    // Without this check, an empty transcript and an empty file would pass as equal.
    EXPECT_FALSE(readFile(target).isEmpty());
    EXPECT_FALSE(screen.exportLabel()->isVisibleTo(&screen));
}

TEST_F(TranscribeViewTest, ActiveRowsShowTheirProgressToAssistiveTechnology)
{
    TranscribeRowControls controls { .languageControl = TranscribeView::defaultLanguageControl(), .exportControl = {} };
    // One row without a parent or a window serves all the cases, so setJob also has to clear away
    // what the job before it showed.
    TranscribeQueueRow row({}, controls);
    row.resize(600, 80);
    struct Case {
        JobSource source;
        JobState state;
        QString status;
        QString value;
    };
    const JobSource link = JobSource::link(QStringLiteral("https://youtu.be/abcdefghijk"));
    const JobSource clip = JobSource::file(QStringLiteral("/m/clip.mov"));
    // Each phase fills half of the bar. Half of preparing is 0.5 × 0.5 = 25 percent, and half of
    // running is 0.5 + 0.5 × 0.5 = 75 percent. Running at 0.999 comes to 99.95 and is cut down to
    // 99, so a job still at work does not claim 100.
    const std::vector<Case> table {
        { link, JobState::preparing(0.5), "Downloading", "25 percent" },
        { link, JobState::running(0.5), "Transcribing", "75 percent" },
        { clip, JobState::preparing(0.5), "Preparing", "25 percent" },
        { clip, JobState::running(0.999), "Transcribing", "99 percent" },
    };
    for (const Case& c : table) {
        TranscriptionJob job = TranscriptionJob::make(c.source, std::nullopt);
        job.state = c.state;
        // A language is on offer here, yet no picker may appear, since the job is already past
        // waiting.
        row.setJob(job, { ASRLanguage { QStringLiteral("en") } });
        EXPECT_EQ(row.statusText(), c.status);
        EXPECT_FALSE(row.progressBar()->isHidden());
        EXPECT_FALSE(row.cancelButton()->isHidden());
        EXPECT_TRUE(row.removeButton()->isHidden());
        EXPECT_EQ(row.languageControl(), nullptr);
        // Reads what a screen reader would be told: the role, a name with the row's title in it,
        // and the percentage as text.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(row.progressBar());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
        EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Transcribing ") + row.titleText());
        EXPECT_EQ(bar->text(QAccessible::Value), c.value);
    }
    // A waiting job offers the language only when the model has some to offer.
    TranscriptionJob waiting = TranscriptionJob::make(clip, std::nullopt);
    row.setJob(waiting, {});
    EXPECT_EQ(row.languageControl(), nullptr);
    row.setJob(waiting, { ASRLanguage { QStringLiteral("en") } });
    EXPECT_NE(row.languageControl(), nullptr);
    // The picker comes first in the row's own tab order, before the other controls.
    EXPECT_EQ(row.focusChain().front(), row.languageControl());
}

TEST_F(TranscribeViewTest, TheWatchedFolderIsChosenWatchedReportedMissingAndDisabled)
{
    const QString folder = home.path() + QStringLiteral("/Incoming");
    ASSERT_TRUE(QDir().mkpath(folder));
    TranscribeView& screen = show();
    TranscribeWatchedFolderCard* card = screen.folderCard();
    EXPECT_FALSE(card->chooseButton()->isHidden());
    EXPECT_TRUE(card->disableButton()->isHidden());

    // No folder stands for a dialog the user closed without choosing: nothing is stored and the
    // watcher is not set up again.
    dialogs->folder = std::nullopt;
    QTest::mouseClick(card->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(watcherConfigured, 0);
    // The root and the system's folders are refused with the reason.
    dialogs->folder = file(QStringLiteral("/"));
    QTest::mouseClick(card->chooseButton(), Qt::LeftButton);
    // The refusal comes before anything is stored, so the watcher is never pointed at the root.
    EXPECT_EQ(store.string(QStringLiteral("watchedFolderPath")), std::nullopt);
    EXPECT_EQ(watcherConfigured, 0);
    EXPECT_EQ(screen.rejectionLabel()->text(), FolderWatchLogic::watchedFolderRefusal("/", QDir::homePath()));
    EXPECT_FALSE(screen.rejectionLabel()->isHidden());
    dialogs->folder = file(folder);
    QTest::mouseClick(card->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(store.string(QStringLiteral("watchedFolderPath")), folder);
    // The first call to reach the watcher; the closed dialog and the refused folder made none.
    EXPECT_EQ(watcherConfigured, 1);
    EXPECT_EQ(card->shownState().kind, FolderWatchLogic::WatchedFolderState::Kind::available);
    EXPECT_EQ(card->pathLabel()->text(), folder);
    EXPECT_FALSE(card->disableButton()->isHidden());

    // The recording is made outside the watched folder and then copied in, so it arrives there
    // under a new name, and the row must carry that name.
    const QString talk = mediaFile(QStringLiteral("talk.wav"));
    ASSERT_TRUE(QFile::copy(talk, folder + QStringLiteral("/dropped.wav")));
    // The real watcher has to notice the file and queue it, which takes a while, hence the long
    // limit.
    ASSERT_TRUE(spinUntil([&] { return screen.queueList()->rowCount() == 1; }, 30s));
    EXPECT_EQ(rowAt(0)->titleText(), QStringLiteral("dropped.wav"));

    // Deletes the folder behind the card's back. The stored path is still set, so the card must
    // say the folder is unavailable rather than go back to its empty state.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    card->repaint();
    ASSERT_TRUE(spinUntil(
        [&] { return card->shownState().kind == FolderWatchLogic::WatchedFolderState::Kind::unavailable; }, 5s));
    // The message names just the last part of the path, not the whole of it.
    EXPECT_EQ(card->messageLabel()->text(),
        QStringLiteral("“Incoming” is unavailable. It may have been disconnected, deleted, or moved."));

    QTest::mouseClick(card->disableButton(), Qt::LeftButton);
    EXPECT_EQ(store.string(QStringLiteral("watchedFolderPath")), std::nullopt);
    // Disabling goes through the same callback as choosing, so the watcher is set up again after
    // the path has been cleared.
    EXPECT_EQ(watcherConfigured, 2);
    EXPECT_FALSE(card->chooseButton()->isHidden());

    // A stored path that names a file is no folder either.
    preferences.setWatchedFolderPath(talk);
    // inputs() reads the preference afresh, so the new screen starts with the path of talk.wav.
    // That file exists, which shows that existing is not enough: the path must be a folder.
    EXPECT_EQ(show().folderCard()->shownState().kind, FolderWatchLogic::WatchedFolderState::Kind::unavailable);
}

TEST_F(TranscribeViewTest, ALongQueueMakesOnlyTheRowsInViewAndUpdatesThemInPlace)
{
    QList<QUrl> files;
    for (int i = 0; i < 300; ++i)
        files.append(file(QStringLiteral("/media/f%1.m4a").arg(i)));
    TranscribeView& screen = show();
    // Hands the files straight to the model, which skips the drag events that other tests cover.
    screen.model().handleDrop(files);
    TranscribeQueueList* list = screen.queueList();
    ASSERT_EQ(list->rowCount(), 300);
    // rowCount counts jobs, builtRowCount the widgets made for them. The limit is loose on
    // purpose, as the exact number depends on the row height and on the 900-pixel window.
    EXPECT_LT(list->builtRowCount(), 100);
    TranscribeQueueRow* top = rowAt(0);
    ASSERT_NE(top, nullptr);
    // The files were queued from f0 to f299, and the newest is on top.
    EXPECT_EQ(top->titleText(), QStringLiteral("f299.m4a"));

    QTest::mouseClick(top->cancelButton(), Qt::LeftButton);
    // Compares pointers: the state change must update this widget, not put a new one in its place.
    EXPECT_EQ(rowAt(0), top);
    EXPECT_EQ(top->statusText(), QStringLiteral("Cancelled"));

    // Lets the layout settle first, since the scroll bar's maximum is right only once the list has
    // its full height.
    QApplication::processEvents();
    screen.scrollArea()->verticalScrollBar()->setValue(screen.scrollArea()->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // Row 299 was far below the view until now; the scroll must have made the list build it.
    ASSERT_NE(rowAt(299), nullptr);
    EXPECT_EQ(rowAt(299)->titleText(), QStringLiteral("f0.m4a"));
    // Jumping to the end must not build the rows that were passed over.
    EXPECT_LT(list->builtRowCount(), 300);
}
