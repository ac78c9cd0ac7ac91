#pragma once
// The main window's Transcribe section: files, video links and a watched
// folder go into the transcription queue, and the queue's jobs are listed
// below with the actions their states allow. The main window builds a fresh
// screen each time the section is shown.
//
//     auto* screen = new TranscribeView({ .queue = environment.transcriptionQueue(),
//         .preferences = environment.preferences(), ... });
//
// The state and the operations are the screen model's; this widget draws
// them and forwards what the user does. GUI thread only.
#include "ui/main/TranscribeRowControls.h"
#include "ui/main/TranscribeScreenModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace mivato {
class FileDialogs;
class FileTranscriptStoring;
class GlassCapsuleButton;
class MivatoBlock;
class ThemedLabel;
class TranscribeDropZone;
class TranscribeQueueList;
class TranscribeWatchedFolderCard;

class TranscribeView : public QWidget {
    Q_OBJECT
public:
    // An example watch-page link of the video site.
    static QString linkPlaceholder();
    // The language control of waiting rows: the kit's language picker, with "Auto".
    static TranscribeRowControls::LanguageControlFactory defaultLanguageControl();
    // The export control of done rows: the export menu over `store`, whose
    // messages go to the screen's export line.
    static TranscribeRowControls::ExportControlFactory exportMenuControl(
        std::shared_ptr<FileTranscriptStoring> store, std::shared_ptr<FileDialogs> dialogs);

    // `controls` without a language control get `defaultLanguageControl()`;
    // without an export control, done rows show none.
    explicit TranscribeView(
        TranscribeScreenModel::Inputs inputs, TranscribeRowControls controls = {}, QWidget* parent = nullptr);

    TranscribeScreenModel& model() { return *model_; }

    MivatoBlock* noModelNotice() const { return noModel_; }
    GlassCapsuleButton* goToModelsLibraryButton() const { return goToModels_; }
    TranscribeDropZone* dropZone() const { return dropZone_; }
    MivatoBlock* linkCard() const { return linkCard_; }
    QLineEdit* linkField() const { return linkField_; }
    GlassCapsuleButton* addButton() const { return add_; }
    QLabel* linkErrorLabel() const;
    TranscribeWatchedFolderCard* folderCard() const { return folderCard_; }
    QLabel* rejectionLabel() const;
    QLabel* exportLabel() const;
    GlassCapsuleButton* clearFinishedButton() const { return clearFinished_; }
    TranscribeQueueList* queueList() const { return list_; }
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNoModelNotice(QWidget* column);
    void buildLinkCard(QWidget* column);
    void showState();
    void showJobs();

    TranscribeScreenModel* model_;
    QScrollArea* scroll_;
    MivatoBlock* noModel_ = nullptr;
    GlassCapsuleButton* goToModels_ = nullptr;
    TranscribeDropZone* dropZone_;
    MivatoBlock* linkCard_ = nullptr;
    QLineEdit* linkField_ = nullptr;
    GlassCapsuleButton* add_ = nullptr;
    ThemedLabel* linkError_ = nullptr;
    TranscribeWatchedFolderCard* folderCard_;
    ThemedLabel* rejection_;
    ThemedLabel* export_;
    QWidget* queueHeader_;
    GlassCapsuleButton* clearFinished_;
    TranscribeQueueList* list_;
};
} // namespace mivato
