#pragma once
// The Vocabulary section of the main window: the rules newest first, added
// from one field as a term or a pair, edited in place, deleted after a
// confirmation and imported from CSV or text files. "vocabulary.json" is
// guarded against silent loss, and every write is followed by
// `onVocabularyChanged`, with which the application reloads the dictation
// rules. Built afresh each time the section is shown.
//
//     new VocabularyView(environment.vocabularyStore(), [&environment] { environment.reloadVocabulary(); },
//         FileDialogs::system(), detail);
#include "text/vocabulary/VocabularyStoring.h"
#include "ui/kit/ConfirmationDialog.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace mivato {
class FileDialogs;
class VocabularyEmptyState;
class VocabularyEntryList;
class VocabularyFileNotices;
class VocabularyImportModel;
class VocabularyImportPanel;
class VocabularyInputField;
class VocabularyScreenModel;
class VocabularyUnreadableNotice;

class VocabularyView : public QWidget {
    Q_OBJECT
public:
    // `store` is absent when the data folder could not be made.
    VocabularyView(std::shared_ptr<VocabularyStoring> store, std::function<void()> onVocabularyChanged,
        std::shared_ptr<FileDialogs> dialogs, QWidget* parent = nullptr);

    VocabularyScreenModel& model() const { return *model_; }
    VocabularyImportModel& importModel() const { return *importModel_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    VocabularyUnreadableNotice* unreadableNotice() const { return unreadable_; }
    VocabularyFileNotices* fileNotices() const { return fileNotices_; }
    VocabularyInputField* inputField() const { return inputField_; }
    VocabularyEmptyState* emptyState() const { return emptyState_; }
    VocabularyEntryList* entryList() const { return list_; }
    VocabularyImportPanel* importPanel() const { return importPanel_; }
    // Null while no deletion waits for its answer.
    ConfirmationDialog* deletionAlert() const { return deletionAlert_; }

protected:
private:
    void refresh();
    void refreshEntries();
    void showDeletionAlert();

    VocabularyScreenModel* model_;
    VocabularyImportModel* importModel_;
    QScrollArea* scrollArea_;
    QVBoxLayout* column_;
    VocabularyUnreadableNotice* unreadable_ = nullptr;
    VocabularyFileNotices* fileNotices_;
    VocabularyInputField* inputField_;
    VocabularyEmptyState* emptyState_;
    VocabularyEntryList* list_;
    VocabularyImportPanel* importPanel_;
    QPointer<ConfirmationDialog> deletionAlert_;
};
} // namespace mivato
