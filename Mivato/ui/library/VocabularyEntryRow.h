#pragma once
// One rule in the list: what Mivato hears and what the user gets, as
// dictation would apply the rule, with Edit and Delete; or, in edit, the two
// fields with Save and Cancel. Holds no state of its own beyond what the
// screen gives it: drafts go back through the signals.
#include "text/vocabulary/VocabularyEntry.h"
#include "ui/kit/MivatoBlock.h"

class QLabel;
class QStackedLayout;

namespace mivato {
class VocabularyTextField;
class GlassIconActionButton;

class VocabularyEntryRow : public MivatoBlock {
    Q_OBJECT
public:
    explicit VocabularyEntryRow(const VocabularyEntry& entry, QWidget* parent = nullptr);

    const VocabularyEntry& entry() const { return entry_; }
    void setEntry(const VocabularyEntry& entry);
    bool isEditing() const { return isEditing_; }
    // Entering the edit fills the fields with the drafts and focuses the word.
    void setEditing(bool editing, const QString& draftWord = {}, const QString& draftReplacement = {});

    VocabularyTextField* wordField() const { return wordField_; }
    VocabularyTextField* replacementField() const { return replacementField_; }
    GlassIconActionButton* editButton() const { return edit_; }
    GlassIconActionButton* deleteButton() const { return delete_; }

signals:
    void editRequested();
    void deleteRequested();
    void saveRequested();
    void cancelRequested();
    void draftWordEdited(const QString& word);
    void draftReplacementEdited(const QString& replacement);

private:
    void showEntry();

    VocabularyEntry entry_;
    bool isEditing_ = false;
    QWidget* display_;
    QWidget* editor_;
    QLabel* heard_;
    QLabel* anyCase_;
    QLabel* written_;
    GlassIconActionButton* edit_;
    GlassIconActionButton* delete_;
    VocabularyTextField* wordField_;
    VocabularyTextField* replacementField_;
};
} // namespace mivato
