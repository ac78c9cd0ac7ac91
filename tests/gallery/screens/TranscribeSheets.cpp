// The Transcribe screen: without a model, empty, with a drag over the drop
// zone, the watched folder in its three states, the messages, a screen
// without a queue, and the queue list with a row per job state, a long title
// and a wrapped failure. Each screen runs over a queue of its own whose jobs
// wait (a dictation holds them), so nothing is transcribed.
#include "ScreenSheets.h"

#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelDescriptor.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedTranscriber.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/main/TranscribeQueueList.h"
#include "ui/main/TranscribeView.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace mivato;

namespace {
// Returns the first catalogue entry with this identifier, as a copy. An unknown identifier gives
// the catalogue's first entry instead, so the catalogue must not be empty.
ModelDescriptor catalogueModel(const char* identifier)
{
    for (const ModelDescriptor& descriptor : ModelDescriptor::catalogue())
        if (descriptor.identifier == QLatin1String(identifier))
            return descriptor;
    return ModelDescriptor::catalogue().front();
}

// A folder that exists for the whole run, with a long path to elide.
const QString& existingFolder()
{
    // QTemporaryDir deletes its folder when destroyed. Being static keeps it until the process
    // ends, and it has to be declared before `folder`, whose initialiser builds its path inside
    // it.
    static QTemporaryDir root;
    static const QString folder = [] {
        const QString path = root.filePath(QStringLiteral("Recordings/Interviews and field notes from the spring "
                                                          "season/Second round with the regional teams/Incoming"));
        // Creates the missing parent folders too. The path alone would not do, since this sheet
        // stands for a watched folder that exists.
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

// What a sheet varies. The defaults describe the ordinary screen, with a queue, a model and no
// watched folder, so an entry names only what differs: { .withModel = false } keeps the queue, and
// {} changes nothing.
struct Setup {
    bool withQueue = true;
    bool withModel = true;
    std::optional<QString> watchedFolder;
};

class TranscribeSheet : public QWidget {
public:
    explicit TranscribeSheet(const Setup& setup)
        : stores_(QDir::tempPath() + QStringLiteral("/mivato-gallery-transcripts.jsonl"))
    {
        // Set before launch(), so the queue finds a dictation in progress from its very start and
        // has no moment in which it could begin a job.
        dictation_.idle = false;
        queue_.launch();
        // Set even when setup.withModel is false. That sheet therefore has an active model
        // identifier while its list of installed models is empty.
        preferences_.setActiveModelIdentifier(QStringLiteral("whisper-small-216mb"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        QList<ModelDescriptor> installed;
        if (setup.withModel)
            installed.append(catalogueModel("whisper-small-216mb"));
        // Without a queue the view gets a null pointer, although queue_ itself is still built and
        // launched. The empty functions and null stores leave the view with nothing to call for
        // those features.
        view = new TranscribeView({ .queue = setup.withQueue ? &queue_ : nullptr,
                                      .preferences = preferences_,
                                      .watchedFolderPath = setup.watchedFolder,
                                      .installedModels = installed,
                                      .transcriptStore = nullptr,
                                      .modelStore = nullptr,
                                      .goToModelsLibrary = {},
                                      .pendingFiles = {},
                                      .pendingFilesConsumed = {},
                                      .configureFolderWatcher = {},
                                      .dialogs = {} },
            {}, this);
        layout->addWidget(view);
    }

    TranscribeView* view;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), MivatoTheme::surface().in(this)); }

private:
    // The order of these members is a dependency: queue_ is constructed from the transcriber, the
    // stores, the media storage and the dictation state above it, and preferences_ from store_.
    // Members are built from top to bottom, so each of these has to stay above its user.
    test::ScriptedTranscriber transcriber_;
    FileTranscriptStore stores_;
    MemoryTranscriptionQueueStore queueStore_;
    TemporaryMediaStorage media_ { QDir::tempPath() + QStringLiteral("/mivato-gallery-media") };
    test::FakeRecordingState dictation_;
    TranscriptionQueue queue_ { transcriber_, stores_, queueStore_, media_, nullptr, nullptr, &dictation_ };
    MemoryPreferenceStore store_;
    AppPreferences preferences_ { store_ };
};

// Puts a job straight into a state that it would otherwise reach by being worked on. The title is
// assigned in any case, so leaving it out clears whatever make() may have set.
TranscriptionJob job(JobSource source, JobState state, std::optional<QString> title = std::nullopt)
{
    TranscriptionJob made = TranscriptionJob::make(std::move(source), std::nullopt);
    made.state = std::move(state);
    made.title = std::move(title);
    return made;
}

// Every state a row can show, oldest first (the list puts the newest on top).
QList<TranscriptionJob> everyState()
{
    // Shared by the cancelled and the preparing link job. These two carry titles, while the file
    // and recording jobs pass none.
    const JobSource link = JobSource::link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
    // The paths need not exist, because these jobs go to the list widget and not to a queue. Some
    // states appear twice with different sources: preparing with a link and with a file, done with
    // a recording and with a long file name.
    return {
        job(JobSource::recording(QUuid::createUuid(), RecordingTrack::system, QStringLiteral("/r/system.m4a")),
            JobState::done()),
        job(link, JobState::cancelled(), QStringLiteral("Keynote: the year in review")),
        job(JobSource::file(QStringLiteral("/m/board-meeting.m4a")),
            JobState::failed(QStringLiteral("The file could not be read: it holds no audio track that FFmpeg can "
                                            "decode. Convert it to a common format and add it again."))),
        job(JobSource::file(QStringLiteral("/m/A very long recording name from the quarterly all-hands meeting "
                                           "with questions and answers.mov")),
            JobState::done()),
        job(JobSource::file(QStringLiteral("/m/interview.wav")), JobState::running(0.42)),
        job(link, JobState::preparing(0.6), QStringLiteral("How speech recognition works")),
        job(JobSource::file(QStringLiteral("/m/lecture.mp4")), JobState::preparing(0.3)),
        job(JobSource::file(QStringLiteral("/m/notes.m4a")), JobState::waiting()),
    };
}

// Wraps a setup and an optional follow-up step into a sheet entry. The setup is captured by value
// because the builder runs later, when the argument is gone.
ScreenSheet sheet(const QString& name, QSize size, Setup setup, std::function<void(TranscribeSheet*)> after = {})
{
    // The builder returns the TranscribeSheet itself, with no backdrop around it, and the cast
    // below depends on that. The check on `after` is needed because calling an empty std::function
    // throws.
    return { name, size, [setup] { return new TranscribeSheet(setup); },
        [after](QWidget* widget) {
            if (after)
                after(static_cast<TranscribeSheet*>(widget));
        } };
}

// Entries with a follow-up step reach their state through the screen's model or its widgets after
// construction. The others differ by their Setup alone.
const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        sheet("transcribe-no-model", { 760, 820 }, { .withModel = false }),
        sheet("transcribe-empty", { 760, 640 }, {}),
        sheet("transcribe-targeted", { 760, 640 }, {}, [](TranscribeSheet* s) { s->view->model().setTargeted(true); }),
        sheet("transcribe-folder-available", { 760, 640 }, { .watchedFolder = existingFolder() }),
        sheet("transcribe-folder-unavailable", { 760, 660 },
            { .watchedFolder = QStringLiteral("/media/usb-drive/Recordings from the field") }),
        sheet("transcribe-messages", { 760, 760 }, {},
            [](TranscribeSheet* s) {
                // The messages are raised by separate calls: a drop of two documents, an export
                // message set directly, and a link.
                TranscribeScreenModel& model = s->view->model();
                model.handleDrop({ QUrl::fromLocalFile(QStringLiteral("/m/agenda.pdf")),
                    QUrl::fromLocalFile(QStringLiteral("/m/minutes.docx")) });
                model.setExportMessage(QStringLiteral("No saved transcript found for “talk.m4a” yet."));
                // Has to come before submitLink(), which takes no argument and so works with the
                // text held by the model.
                model.setLinkText(QStringLiteral("https://vimeo.com/12345"));
                model.submitLink();
            }),
        sheet("transcribe-no-queue", { 760, 680 }, { .withQueue = false },
            [](TranscribeSheet* s) {
                // The same drop handler as in the messages sheet, but with a media file and a
                // model that was given no queue.
                s->view->model().handleDrop({ QUrl::fromLocalFile(QStringLiteral("/m/talk.m4a")) });
            }),
        sheet("transcribe-rows", { 760, 1460 }, {},
            [](TranscribeSheet* s) {
                // Jobs in every state, as a queue publishes them while it works.
                TranscribeQueueList* list = s->view->queueList();
                // The sheet's own queue holds no jobs, so the list and the bar around the clear
                // button are made visible by hand.
                list->show();
                s->view->clearFinishedButton()->parentWidget()->show();
                // Fills the list directly, past the queue. The jobs stay in the states given, as
                // nothing works on them.
                list->setJobs(everyState(), s->view->model().activeModelLanguages());
            }),
    };
} };
} // namespace
