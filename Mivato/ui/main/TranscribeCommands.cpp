/*
 * Turns menu clicks into calls on the file chooser, the transcription queue and the transcript
 * export. The constructor makes the actions without texts, then retranslate() names them and
 * refresh() enables them; both walk the finished actions, so they run last. Export and cancel look
 * their job up again when triggered instead of relying on the enabled state, because the queue can
 * move on after the menu was refreshed. Without a queue there are no jobs, and those commands do
 * nothing.
 */
#include "ui/main/TranscribeCommands.h"

#include "base/Localized.h"
#include "queue/TranscriptionQueue.h"
#include "ui/main/JobTranscriptExport.h"
#include "ui/main/TranscribeViewLogic.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

namespace mivato {
// The menu becomes the parent, so this object is destroyed with it and the stored menu and action
// pointers need no separate cleanup. The menu is used at once and must not be null.
TranscribeCommands::TranscribeCommands(Inputs inputs, QMenu* menu)
    : QObject(menu)
    , inputs_(std::move(inputs))
    , menu_(menu)
{
    transcribeFile_ = menu->addAction(QString());
    transcribeFile_->setShortcut(QKeySequence::Open);
    connect(transcribeFile_, &QAction::triggered, this, [this] {
        if (inputs_.chooseFiles)
            inputs_.chooseFiles();
    });
    pasteLink_ = menu->addAction(QString());
    connect(pasteLink_, &QAction::triggered, this, &TranscribeCommands::pasteLink);
    menu->addSeparator();
    for (const TranscriptExportLogic::Format format : TranscriptExportLogic::allFormats) {
        QAction* action = menu->addAction(QString());
        connect(action, &QAction::triggered, this, [this, format] { exportLast(format); });
        exports_.emplace(format, action);
    }
    menu->addSeparator();
    cancel_ = menu->addAction(QString());
    connect(cancel_, &QAction::triggered, this, &TranscribeCommands::cancelActive);
    // Between two showings the enabled states may lag behind the queue; they are brought up to
    // date just before the user sees them.
    connect(menu, &QMenu::aboutToShow, this, &TranscribeCommands::refresh);
    retranslate();
    refresh();
}

// Goes by queue order, not by how far a job has come: of done, running, waiting it returns the
// running job. refresh() and cancelActive() share this choice, so the item is enabled for the job
// it would cancel.
std::optional<TranscriptionJob> TranscribeCommands::firstActiveJob(const QList<TranscriptionJob>& jobs)
{
    for (const TranscriptionJob& job : jobs) {
        const JobState::Kind kind = job.state.kind();
        if (kind == JobState::Kind::preparing || kind == JobState::Kind::running || kind == JobState::Kind::waiting)
            return job;
    }
    return std::nullopt;
}

// Searches from the back, so "last" means the position in the queue and not the time of finishing:
// of done A, done B, failed C it returns B.
std::optional<TranscriptionJob> TranscribeCommands::lastFinishedJob(const QList<TranscriptionJob>& jobs)
{
    for (auto it = jobs.crbegin(); it != jobs.crend(); ++it)
        if (it->state.kind() == JobState::Kind::done)
            return *it;
    return std::nullopt;
}

QList<TranscriptionJob> TranscribeCommands::jobs() const
{
    return inputs_.queue ? inputs_.queue->jobs() : QList<TranscriptionJob>();
}

void TranscribeCommands::retranslate()
{
    menu_->setTitle(Localized::string("Transcribe"));
    transcribeFile_->setText(Localized::string("Transcribe File…"));
    pasteLink_->setText(Localized::string("Paste Link…"));
    for (const auto& [format, action] : exports_)
        action->setText(Localized::string("Export as %@", { TranscriptExportLogic::rawValue(format).toUpper() }));
    cancel_->setText(Localized::string("Cancel Transcription"));
}

void TranscribeCommands::refresh()
{
    const QList<TranscriptionJob> current = jobs();
    pasteLink_->setEnabled(inputs_.linksAvailable);
    const bool hasFinished = lastFinishedJob(current).has_value();
    for (const auto& [format, action] : exports_)
        action->setEnabled(hasFinished);
    cancel_->setEnabled(firstActiveJob(current).has_value());
}

void TranscribeCommands::pasteLink()
{
    if (!inputs_.linksAvailable)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    const TranscribeViewLogic::LinkSubmission submission = TranscribeViewLogic::linkSubmission(text);
    if (const QString* rejection = submission.rejection()) {
        if (inputs_.onError)
            inputs_.onError(*rejection);
        return;
    }
    // The link as copied, only trimmed: the queue's duplicate rule compares
    // texts. A duplicate is refused there without a word.
    if (inputs_.queue)
        inputs_.queue->enqueue(JobSource::link(text.trimmed()));
}

void TranscribeCommands::exportLast(TranscriptExportLogic::Format format)
{
    const std::optional<TranscriptionJob> job = lastFinishedJob(jobs());
    if (!job)
        return;
    // The message callback gets its own copy of the handler and does not capture this object, so a
    // message that arrives later does not depend on the commands still existing.
    auto onError = inputs_.onError;
    auto task = JobTranscriptExport::exportTranscript({ .store = inputs_.transcriptStore,
                                                          .dialogs = inputs_.dialogs,
                                                          .dialogParent = inputs_.dialogParent,
                                                          .onMessage =
                                                              [onError](std::optional<QString> message) {
                                                                  if (message && onError)
                                                                      onError(*message);
                                                              } },
        *job, format);
    Q_UNUSED(task);
}

void TranscribeCommands::cancelActive()
{
    if (const std::optional<TranscriptionJob> job = firstActiveJob(jobs()); job && inputs_.queue)
        inputs_.queue->cancel(job->id);
}
} // namespace mivato
