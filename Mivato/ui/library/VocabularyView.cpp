/*
 * Lays out the vocabulary page in a scrolling column and ties its widgets to the model. User
 * actions travel from widget signals to model slots; the model changes its state and signals back,
 * and the refresh methods read that state and push it into the widgets. The widgets are therefore
 * not updated directly by the action that caused a change. An unreadable file replaces the normal
 * parts with a notice, and a pending deletion is shown as a confirmation dialog.
 */
#include "ui/library/VocabularyView.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/library/VocabularyDeletionMessage.h"
#include "ui/library/VocabularyEmptyState.h"
#include "ui/library/VocabularyEntryList.h"
#include "ui/library/VocabularyFileNotices.h"
#include "ui/library/VocabularyImportModel.h"
#include "ui/library/VocabularyImportPanel.h"
#include "ui/library/VocabularyInputField.h"
#include "ui/library/VocabularyScreenModel.h"
#include "ui/library/VocabularyTextField.h"
#include "ui/library/VocabularyUnreadableNotice.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

namespace mivato {
VocabularyView::VocabularyView(std::shared_ptr<VocabularyStoring> store, std::function<void()> onVocabularyChanged,
    std::shared_ptr<FileDialogs> dialogs, QWidget* parent)
    : QWidget(parent)
    , model_(new VocabularyScreenModel(std::move(store), std::move(onVocabularyChanged), this))
{
    // The import model receives two functions: one that hands parsed rows to the screen model for
    // merging and saving, and one that loads a file. The lambda copies the pointer, so model_ must
    // already be set, which the initializer list ensures.
    importModel_ = new VocabularyImportModel(
        [model = model_](VocabularyParsedFile file) { return model->importParsedFile(std::move(file)); },
        VocabularyImportModel::load, this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea_ = new QScrollArea(this);
    makeSlimScrollBar(scrollArea_->verticalScrollBar());
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own, which would show no focus: Tab from the sidebar
    // goes straight to the field, and the page follows the focused control.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The content takes the viewport's width, so the column reflows instead of needing the
    // horizontal bar switched off below.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(24, 24, 24, 24);
    column_->setSpacing(16);
    column_->addWidget(makeLabel(Localized::string("Vocabulary"), { .size = 26, .weight = QFont::Bold }, content));

    fileNotices_ = new VocabularyFileNotices(content);
    inputField_ = new VocabularyInputField(content);
    emptyState_ = new VocabularyEmptyState(content);
    list_ = new VocabularyEntryList(content);
    importPanel_ = new VocabularyImportPanel(*importModel_, std::move(dialogs), content);
    column_->addWidget(fileNotices_);
    column_->addWidget(inputField_);
    column_->addWidget(emptyState_);
    column_->addWidget(list_);
    column_->addWidget(importPanel_);
    // Takes up the spare height, so a short page stays at the top instead of spreading out.
    column_->addStretch(1);
    // The scroll area takes ownership of `content`, which was created without a parent.
    scrollArea_->setWidget(content);
    // The window's own background shows through the whole section.
    content->setAutoFillBackground(false);
    outer->addWidget(scrollArea_);
    list_->followScroll(scrollArea_);
    // Gives the list the controls before and after it, so that Tab can pass from the input card
    // through the rows to the import button. Both neighbours must exist by now.
    list_->setTabNeighbours(inputField_->lastFocusWidget(), importPanel_->chooseButton());

    connect(fileNotices_, &VocabularyFileNotices::reloadRequested, model_, &VocabularyScreenModel::reload);
    connect(fileNotices_, &VocabularyFileNotices::lossAcknowledged, model_, &VocabularyScreenModel::acknowledgeLoss);
    connect(inputField_, &VocabularyInputField::inputEdited, model_, &VocabularyScreenModel::setInput);
    connect(inputField_, &VocabularyInputField::submitted, model_, &VocabularyScreenModel::submit);
    connect(
        inputField_, &VocabularyInputField::replacementCancelled, model_, &VocabularyScreenModel::cancelReplacement);
    connect(emptyState_, &VocabularyEmptyState::tryRequested, model_, &VocabularyScreenModel::tryExample);
    connect(list_, &VocabularyEntryList::editRequested, model_, &VocabularyScreenModel::startEditing);
    connect(list_, &VocabularyEntryList::deleteRequested, model_, &VocabularyScreenModel::requestDeletion);
    connect(list_, &VocabularyEntryList::saveRequested, model_, &VocabularyScreenModel::saveEdit);
    connect(list_, &VocabularyEntryList::cancelRequested, model_, &VocabularyScreenModel::cancelEditing);
    connect(list_, &VocabularyEntryList::draftWordEdited, model_, &VocabularyScreenModel::setDraftWord);
    connect(list_, &VocabularyEntryList::draftReplacementEdited, model_, &VocabularyScreenModel::setDraftReplacement);

    connect(model_, &VocabularyScreenModel::stateChanged, this, &VocabularyView::refresh);
    connect(model_, &VocabularyScreenModel::entriesChanged, this, &VocabularyView::refreshEntries);
    connect(model_, &VocabularyScreenModel::editingChanged, this, [this] { list_->setEditing(model_->editing()); });
    connect(model_, &VocabularyScreenModel::pendingDeletionChanged, this, &VocabularyView::showDeletionAlert);
    connect(model_, &VocabularyScreenModel::inputFocusRequested, inputField_, &VocabularyInputField::focusInput);

    // The model loaded the file in its own constructor, before the connections above existed, so
    // the first state has to be fetched by hand.
    refreshEntries();
    refresh();
}

// Can be called at any time and more than once for one change, because it derives visibility from
// the model's current state. For example, a change of rules runs it once for entriesChanged and
// again for stateChanged.
void VocabularyView::refresh()
{
    const bool unreadable = model_->loadFailure().has_value();
    if (unreadable && !unreadable_) {
        unreadable_ = new VocabularyUnreadableNotice(*model_->loadFailure(), scrollArea_->widget());
        connect(unreadable_, &VocabularyUnreadableNotice::reloadRequested, model_, &VocabularyScreenModel::reload);
        // Index 0 is the page title, so the notice goes directly beneath it.
        column_->insertWidget(1, unreadable_);
        unreadable_->setVisible(true);
    } else if (!unreadable && unreadable_) {
        // Its own "Try Again" may be what is running now.
        unreadable_->hide();
        unreadable_->deleteLater();
        // Cleared at once, although the widget is deleted later, so that a new load failure
        // creates a fresh notice instead of reusing one about to go.
        unreadable_ = nullptr;
    }
    // An unreadable file shows nothing but its notice.
    inputField_->setVisible(!unreadable);
    importPanel_->setVisible(!unreadable);
    // Returns before the normal parts are filled, as there are no loaded rules to describe. Once a
    // reload succeeds, the lines below fill them and decide their visibility again.
    if (unreadable) {
        fileNotices_->setVisible(false);
        emptyState_->setVisible(false);
        list_->setVisible(false);
        return;
    }
    fileNotices_->setCounts(model_->skippedCount(), model_->collapsedCount(), model_->isLossAcknowledged());
    inputField_->render(model_->input(), model_->pendingWord(), model_->message(), model_->writeFailure());
    // The empty state and the list exclude each other: no rules shows the first, one rule or more
    // the second.
    emptyState_->setVisible(model_->entries().isEmpty());
    list_->setVisible(!model_->entries().isEmpty());
}

void VocabularyView::refreshEntries()
{
    // The rows are handed over before refresh can make the list visible, so it does not appear
    // with its old content.
    list_->setEntries(model_->entries());
    refresh();
}

// Runs when a deletion is requested and also when it is cleared. An open dialog is closed in
// either case, and a new one opens only if an entry is pending.
void VocabularyView::showDeletionAlert()
{
    if (ConfirmationDialog* previous = deletionAlert_.data()) {
        // Disconnected before closing, so that an answer sent by the old dialog cannot clear or
        // carry out the deletion now pending.
        previous->disconnect(this);
        previous->close();
    }
    const auto& pending = model_->pendingDeletion();
    if (!pending)
        return;
    // A copy, because the model resets its pending entry before the deletion is done. The lambda
    // below keeps its own copy until the answer comes.
    const VocabularyEntry entry = *pending;
    deletionAlert_ = new ConfirmationDialog({ .heading = Localized::string("Delete this word?"),
                                                .explanation = vocabularyDeletionMessage(entry),
                                                .destructiveAction = Localized::string("Delete"),
                                                .cancelAction = Localized::string("Cancel") },
        this);
    connect(deletionAlert_, &ConfirmationDialog::answered, this, [this, entry](bool confirmed) {
        // Forgotten before the model is called: both branches can send pendingDeletionChanged,
        // which re-enters this method, and it would otherwise close the dialog that is still
        // reporting its answer.
        deletionAlert_ = nullptr;
        // Any way of closing ends the pending deletion.
        if (confirmed)
            model_->deleteEntry(entry);
        else
            model_->clearPendingDeletion();
    });
    deletionAlert_->open();
}

} // namespace mivato
