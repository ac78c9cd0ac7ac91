/*
 * Takes what the user drops, picks, types or left pending, checks it against the view logic or the
 * folder rules, and hands what is accepted to the queue. Refusals are kept as optional messages,
 * where no value means nothing to show, and stateChanged tells the view to read the state again.
 * The queue is asked for at each operation and may be null, so it is tested before every use. The
 * watched folder is held both in the preferences and here; the two are written together before the
 * watcher is configured again.
 */
#include "ui/main/TranscribeScreenModel.h"

#include "base/Localized.h"
#include "queue/TranscriptionQueue.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "ui/kit/FileDialogs.h"
#include "ui/main/TranscribeViewLogic.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace mivato {
// The observer and the folder path are read from inputs_, not from the moved-from argument, so
// inputs_ must stay declared before both of them.
TranscribeScreenModel::TranscribeScreenModel(Inputs inputs, QObject* parent)
    : QObject(parent)
    , inputs_(std::move(inputs))
    , observer_(inputs_.queue)
    , watchedFolderPath_(inputs_.watchedFolderPath)
{
    // An empty stored path counts as no folder, so later code needs to test only the optional.
    if (watchedFolderPath_ && watchedFolderPath_->isEmpty())
        watchedFolderPath_.reset();
}

TranscribeScreenModel::~TranscribeScreenModel() = default;

QString TranscribeScreenModel::noQueueMessage()
{
    return Localized::string("Mivato can’t transcribe right now: its transcription queue could not be set up.");
}

void TranscribeScreenModel::setExportMessage(const std::optional<QString>& message)
{
    // An equal value sends no signal, so a repeated report costs the view no refresh.
    if (exportMessage_ == message)
        return;
    exportMessage_ = message;
    emit stateChanged();
}

void TranscribeScreenModel::setTargeted(bool targeted)
{
    if (isTargeted_ == targeted)
        return;
    isTargeted_ = targeted;
    emit stateChanged();
}

void TranscribeScreenModel::setLinkText(const QString& text)
{
    // Kept exactly as typed, blanks included. Trimming waits for canSubmitLink and submitLink;
    // done here, the view would rewrite its field while the user types.
    if (linkText_ == text)
        return;
    linkText_ = text;
    emit stateChanged();
}

bool TranscribeScreenModel::canSubmitLink() const
{
    return !linkText_.trimmed().isEmpty();
}

FolderWatchLogic::WatchedFolderState TranscribeScreenModel::watchedFolderState() const
{
    // False for a missing path or a plain file, true for a symbolic link that leads to a folder.
    const bool isFolder = watchedFolderPath_ && QFileInfo(*watchedFolderPath_).isDir();
    return FolderWatchLogic::watchedFolderState(watchedFolderPath_, isFolder);
}

QList<ASRLanguage> TranscribeScreenModel::activeModelLanguages() const
{
    const auto model = ModelDescriptor::resolve(inputs_.preferences.activeModelIdentifier(), inputs_.installedModels);
    return model ? model->selectableLanguages : QList<ASRLanguage> {};
}

void TranscribeScreenModel::handleDrop(const QList<QUrl>& urls)
{
    takeFiles(urls);
}

void TranscribeScreenModel::chooseFiles(QWidget* parent)
{
    // The dialog may answer after this model is gone; the guarded pointer is null by then and the
    // answer is dropped.
    QPointer<TranscribeScreenModel> self(this);
    dialogs().chooseFiles(
        parent, Localized::string("Choose Files…"), mediaFileFilters(), true, [self](const QList<QUrl>& files) {
            if (self && !files.isEmpty())
                self->takeFiles(files);
        });
}

void TranscribeScreenModel::takeFiles(const QList<QUrl>& urls)
{
    if (!observer_.queue()) {
        setRejectionMessage(noQueueMessage());
        return;
    }
    // The message is set on every call, so a batch without one clears the refusal of the batch
    // before. Accepted files are queued even when others beside them were refused.
    const auto partition = TranscribeViewLogic::partition(urls, supportedMediaFileExtensions());
    setRejectionMessage(partition.message);
    observer_.enqueueFiles(partition.accepted);
}

void TranscribeScreenModel::screenShown()
{
    consumePendingFiles();
    refreshLinkTitles();
}

void TranscribeScreenModel::consumePendingFiles()
{
    if (inputs_.pendingFiles.isEmpty())
        return;
    // Tested here as well as in takeFiles, which would refuse only after the pending list had been
    // emptied.
    if (!observer_.queue()) {
        // Left pending: a later screen with a queue can still take them.
        setRejectionMessage(noQueueMessage());
        return;
    }
    // Emptied before anything is queued, so a second call, even one made while these are being
    // queued, finds nothing to take twice.
    const QList<QUrl> files = std::exchange(inputs_.pendingFiles, {});
    takeFiles(files);
    if (inputs_.pendingFilesConsumed)
        inputs_.pendingFilesConsumed();
}

void TranscribeScreenModel::refreshLinkTitles()
{
    if (TranscriptionQueue* queue = observer_.queue()) {
        auto filling = queue->fillInLinkTitles();
        Q_UNUSED(filling);
    }
}

void TranscribeScreenModel::submitLink()
{
    // A refused link stays in the field beside its reason, so the user can correct it.
    const auto submission = TranscribeViewLogic::linkSubmission(linkText_);
    if (const QString* rejection = submission.rejection()) {
        linkErrorMessage_ = *rejection;
        emit stateChanged();
        return;
    }
    TranscriptionQueue* queue = observer_.queue();
    if (!queue) {
        // A missing queue is no fault of the link, so the field's own error goes and the general
        // message takes its place. Both members are assigned directly, so one signal covers the
        // two changes.
        linkErrorMessage_.reset();
        rejectionMessage_ = noQueueMessage();
        emit stateChanged();
        return;
    }
    // The link as typed: a job's source is compared as text, so a rewritten
    // form (a host lower-cased, an escape decoded) would dodge the duplicate rule.
    queue->enqueue(JobSource::link(linkText_.trimmed()));
    linkText_.clear();
    linkErrorMessage_.reset();
    emit stateChanged();
}

void TranscribeScreenModel::chooseWatchedFolder(QWidget* parent)
{
    QPointer<TranscribeScreenModel> self(this);
    dialogs().chooseFolder(parent, Localized::string("Choose Folder…"), [self](const std::optional<QUrl>& folder) {
        if (!self || !folder || !folder->isLocalFile() || folder->toLocalFile().isEmpty())
            return;
        const QString path = folder->toLocalFile();
        // Through its links: a link to the root is the root.
        const QString resolved = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath is empty for a path that does not exist, and the check then uses the
        // picked path. The resolved form serves the check alone; what is stored below is the path
        // as picked.
        if (const auto refusal
            = FolderWatchLogic::watchedFolderRefusal(resolved.isEmpty() ? path : resolved, QDir::homePath())) {
            self->setRejectionMessage(*refusal);
            return;
        }
        self->setRejectionMessage(std::nullopt);
        // Stored before the watcher is configured, because the watcher goes by the stored path.
        self->inputs_.preferences.setWatchedFolderPath(path);
        self->setWatchedFolderPath(path);
        if (self->inputs_.configureFolderWatcher)
            self->inputs_.configureFolderWatcher();
    });
}

void TranscribeScreenModel::disableWatchedFolder()
{
    inputs_.preferences.setWatchedFolderPath(std::nullopt);
    setWatchedFolderPath(std::nullopt);
    if (inputs_.configureFolderWatcher)
        inputs_.configureFolderWatcher();
}

void TranscribeScreenModel::goToModelsLibrary()
{
    if (inputs_.goToModelsLibrary)
        inputs_.goToModelsLibrary();
}

void TranscribeScreenModel::cancel(QUuid jobID)
{
    if (TranscriptionQueue* queue = observer_.queue())
        queue->cancel(jobID);
}

void TranscribeScreenModel::remove(QUuid jobID)
{
    if (TranscriptionQueue* queue = observer_.queue())
        queue->discardEndedJob(jobID);
}

void TranscribeScreenModel::clearFinished()
{
    if (TranscriptionQueue* queue = observer_.queue())
        queue->clearFinished();
}

void TranscribeScreenModel::setLanguage(QUuid jobID, const std::optional<ASRLanguage>& language)
{
    // The queue takes only the language's code; no value stands for the automatic choice.
    if (TranscriptionQueue* queue = observer_.queue())
        queue->setLanguage(language ? std::optional<QString>(language->code) : std::nullopt, jobID);
}

void TranscribeScreenModel::copyLink(const QString& link)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(link);
    }
}

void TranscribeScreenModel::setRejectionMessage(const std::optional<QString>& message)
{
    if (rejectionMessage_ == message)
        return;
    rejectionMessage_ = message;
    emit stateChanged();
}

void TranscribeScreenModel::setWatchedFolderPath(const std::optional<QString>& path)
{
    // Signals even for an equal path: picking the same folder again lets the view look afresh at a
    // folder that was, say, deleted and made again.
    watchedFolderPath_ = path;
    emit stateChanged();
}

FileDialogs& TranscribeScreenModel::dialogs()
{
    // The system dialogs are made on first need and then kept, so the returned reference stays
    // valid while inputs_.dialogs holds them.
    if (!inputs_.dialogs)
        inputs_.dialogs = FileDialogs::system();
    return *inputs_.dialogs;
}
} // namespace mivato
