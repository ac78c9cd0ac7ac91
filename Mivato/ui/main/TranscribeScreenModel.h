#pragma once
// The Transcribe screen's state and operations, apart from its widgets: what
// the user offers goes through the screen's rules into the queue, and the
// messages, the link field and the watched folder follow from it. The view
// draws it and forwards the user's actions; tests drive it the same way.
//
//     TranscribeScreenModel model(std::move(inputs));
//     model.handleDrop(urls);                       // queues the supported files
//     connect(&model, &TranscribeScreenModel::stateChanged, view, ...);
//
// Every row action goes to the queue; the job list comes back through the
// observer. Without a queue nothing is taken: the screen says so and keeps
// the link text and the pending files. GUI thread only.
#include "base/ASRLanguage.h"
#include "queue/FolderWatchLogic.h"
#include "settings/AppPreferences.h"
#include "speech/models/ModelDescriptor.h"
#include "ui/main/TranscribeQueueObserver.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace mivato {
class FileDialogs;
class FileTranscriptStoring;
class ModelStore;
class TranscriptionQueue;

class TranscribeScreenModel : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        // The composition root's queue; null when it could not be built.
        TranscriptionQueue* queue = nullptr;
        // Read for "activeModelIdentifier", written for "watchedFolderPath".
        AppPreferences preferences;
        // The stored "watchedFolderPath".
        std::optional<QString> watchedFolderPath;
        // The model store's installed models, read once (none without a store).
        QList<ModelDescriptor> installedModels;
        std::shared_ptr<FileTranscriptStoring> transcriptStore;
        std::shared_ptr<ModelStore> modelStore;
        // Selects the models library in the main window.
        std::function<void()> goToModelsLibrary;
        // The application's pending files, and how to empty that list once
        // they are queued.
        QList<QUrl> pendingFiles;
        std::function<void()> pendingFilesConsumed;
        // Watches the stored "watchedFolderPath" again.
        std::function<void()> configureFolderWatcher;
        // The open dialogs; Qt's when none is given.
        std::shared_ptr<FileDialogs> dialogs;
    };

    explicit TranscribeScreenModel(Inputs inputs, QObject* parent = nullptr);
    ~TranscribeScreenModel() override;

    const TranscribeQueueObserver& observer() const { return observer_; }
    TranscribeQueueObserver& observer() { return observer_; }
    const QList<ModelDescriptor>& installedModels() const { return inputs_.installedModels; }
    const std::shared_ptr<FileTranscriptStoring>& transcriptStore() const { return inputs_.transcriptStore; }

    const std::optional<QString>& rejectionMessage() const { return rejectionMessage_; }
    const std::optional<QString>& exportMessage() const { return exportMessage_; }
    // For the done rows' export actions.
    void setExportMessage(const std::optional<QString>& message);
    bool isTargeted() const { return isTargeted_; }
    void setTargeted(bool targeted);
    const QString& linkText() const { return linkText_; }
    void setLinkText(const QString& text);
    const std::optional<QString>& linkErrorMessage() const { return linkErrorMessage_; }
    // "Add" is offered only for a field with something besides white space.
    bool canSubmitLink() const;
    const std::optional<QString>& watchedFolderPath() const { return watchedFolderPath_; }
    // Asked of the file system at every call.
    FolderWatchLogic::WatchedFolderState watchedFolderState() const;
    // The active model's selectable languages; empty: no language control.
    QList<ASRLanguage> activeModelLanguages() const;

    // The screen's operations.
    void handleDrop(const QList<QUrl>& urls);
    void chooseFiles(QWidget* parent);
    // Once the screen is shown: queues the pending files (reported consumed
    // once, never when there are none) and asks the queue for link titles.
    void screenShown();
    void submitLink();
    void chooseWatchedFolder(QWidget* parent);
    void disableWatchedFolder();
    void goToModelsLibrary();

    // The row actions; each does nothing without a queue.
    void cancel(QUuid jobID);
    void remove(QUuid jobID);
    void clearFinished();
    void setLanguage(QUuid jobID, const std::optional<ASRLanguage>& language);
    void copyLink(const QString& link);

    // The text shown instead of taking anything while there is no queue.
    static QString noQueueMessage();

signals:
    // Any of the messages, the drag highlight, the link field or the watched folder changed.
    void stateChanged();

private:
    void takeFiles(const QList<QUrl>& urls);
    void consumePendingFiles();
    void refreshLinkTitles();
    void setRejectionMessage(const std::optional<QString>& message);
    void setWatchedFolderPath(const std::optional<QString>& path);
    FileDialogs& dialogs();

    Inputs inputs_;
    TranscribeQueueObserver observer_;
    std::optional<QString> rejectionMessage_;
    std::optional<QString> exportMessage_;
    bool isTargeted_ = false;
    QString linkText_;
    std::optional<QString> linkErrorMessage_;
    std::optional<QString> watchedFolderPath_;
};
} // namespace mivato
