#pragma once
// The window's "Transcribe" menu: choose files, paste a video link, export the
// transcript of the last finished job, and cancel the transcription in
// progress. The menu's items are enabled from the queue's jobs each time it
// is about to show; the commands keep no state of their own.
//
//     auto* commands = new TranscribeCommands({ .queue = queue, .transcriptStore = store,
//         .chooseFiles = [app] { app->chooseFilesToTranscribe(); },
//         .onError = [app](const QString& message) { app->reportCommandError(message); } }, menu);
//
// Every failure goes to `onError`; a save that succeeds, a duplicate link and
// a cancelled dialog report nothing. GUI thread only.
#include "queue/TranscriptionJob.h"
#include "queue/TranscriptionQueue.h"
#include "ui/main/TranscriptExportLogic.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace mivato {
class FileDialogs;
class FileTranscriptStoring;

class TranscribeCommands : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        QPointer<TranscriptionQueue> queue;
        std::shared_ptr<FileTranscriptStoring> transcriptStore;
        std::function<void()> chooseFiles;
        std::function<void(const QString& message)> onError;
        // Qt's when none is given.
        std::shared_ptr<FileDialogs> dialogs;
        // The save dialog's window.
        QPointer<QWidget> dialogParent;
        // Whether video links can be transcribed at all.
        bool linksAvailable = true;
    };

    // Fills `menu` (titled "Transcribe") and follows its aboutToShow.
    TranscribeCommands(Inputs inputs, QMenu* menu);

    // The first preparing, running or waiting job.
    static std::optional<TranscriptionJob> firstActiveJob(const QList<TranscriptionJob>& jobs);
    // The last done job.
    static std::optional<TranscriptionJob> lastFinishedJob(const QList<TranscriptionJob>& jobs);

    QMenu* menu() const { return menu_; }
    QAction* transcribeFileAction() const { return transcribeFile_; }
    QAction* pasteLinkAction() const { return pasteLink_; }
    QAction* exportAction(TranscriptExportLogic::Format format) const { return exports_.at(format); }
    QAction* cancelAction() const { return cancel_; }

    // Enabled states from the queue's jobs as they are now.
    void refresh();
    // Titles the items in the interface language.
    void retranslate();

    void pasteLink();
    void exportLast(TranscriptExportLogic::Format format);
    void cancelActive();

private:
    QList<TranscriptionJob> jobs() const;

    Inputs inputs_;
    QMenu* menu_;
    QAction* transcribeFile_;
    QAction* pasteLink_;
    std::map<TranscriptExportLogic::Format, QAction*> exports_;
    QAction* cancel_;
};
} // namespace mivato
