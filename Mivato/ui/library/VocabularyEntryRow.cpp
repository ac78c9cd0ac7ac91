/*
 * Holds two panels in one card, a display with the rule's effect and an editor with two fields,
 * and shows one at a time. setEntry() changes what the display says; setEditing() switches panels
 * and loads the drafts. Clicks, keys and typing leave as signals, and the row neither saves the
 * rule nor closes the editor by itself: the owner does that by calling back. The list reuses rows,
 * so both setters must leave nothing of the former rule on display.
 */
#include "ui/library/VocabularyEntryRow.h"

#include "base/Localized.h"
#include "text/vocabulary/VocabularyRules.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/library/VocabularyColumnHeader.h"
#include "ui/library/VocabularySymbol.h"
#include "ui/library/VocabularyTextField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;

QWidget* arrow(QWidget* parent)
{
    auto* symbol = new VocabularySymbol(QStringLiteral("arrow.right"), 10, MivatoTheme::color(Tone::tertiary), parent);
    // The same width that the column header reserves for its gap between the captions.
    symbol->setFixedWidth(VocabularyColumnHeader::arrowWidth);
    return symbol;
}
} // namespace

VocabularyEntryRow::VocabularyEntryRow(const VocabularyEntry& entry, QWidget* parent)
    : MivatoBlock(parent)
    , entry_(entry)
{
    auto* column = new QVBoxLayout(this);
    setContentsMargins(VocabularyColumnHeader::sideInset, 16, VocabularyColumnHeader::sideInset, 16);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    display_ = new QWidget(this);
    auto* row = new QHBoxLayout(display_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(VocabularyColumnHeader::spacing);
    auto* heardColumn = new QHBoxLayout;
    heardColumn->setSpacing(6);
    heard_ = makeLabel({}, { .size = 13, .tone = Tone::secondary, .elide = Qt::ElideRight }, display_);
    anyCase_ = makeLabel(Localized::string("any case"), { .size = 11, .tone = Tone::tertiary }, display_);
    heardColumn->addWidget(heard_, 0);
    heardColumn->addWidget(anyCase_, 0);
    // The trailing stretch takes the free width, so the "any case" note sits right after the word
    // instead of at the column's far edge.
    heardColumn->addStretch(1);
    row->addLayout(heardColumn, 1);
    row->addWidget(arrow(display_));
    written_ = makeLabel({}, { .size = 13, .weight = QFont::DemiBold, .elide = Qt::ElideRight }, display_);
    row->addWidget(written_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addStretch(1);
    edit_ = new GlassIconActionButton(
        QStringLiteral("pencil"), std::nullopt, [this] { emit editRequested(); }, display_);
    edit_->setToolTip(Localized::string("Edit this word"));
    delete_ = new GlassIconActionButton(
        QStringLiteral("trash"), MivatoTheme::color(Tone::danger), [this] { emit deleteRequested(); }, display_);
    delete_->setToolTip(Localized::string("Delete this word from your vocabulary"));
    buttons->addWidget(edit_);
    buttons->addWidget(delete_);
    auto* buttonBox = new QWidget(display_);
    buttonBox->setLayout(buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // A fixed width keeps the two text columns the same size from row to row, whatever the icons
    // measure.
    buttonBox->setFixedWidth(VocabularyColumnHeader::buttonsWidth);
    row->addWidget(buttonBox);
    column->addWidget(display_);

    editor_ = new QWidget(this);
    auto* editColumn = new QVBoxLayout(editor_);
    editColumn->setContentsMargins(0, 0, 0, 0);
    editColumn->setSpacing(8);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(10);
    wordField_ = new VocabularyTextField(Localized::string("Mivato hears"), editor_);
    replacementField_
        = new VocabularyTextField(Localized::string("You get — leave empty to just fix the spelling"), editor_);
    fields->addWidget(wordField_, 1);
    fields->addWidget(arrow(editor_));
    fields->addWidget(replacementField_, 1);
    editColumn->addLayout(fields);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    auto* save = new GlassCapsuleButton(Localized::string("Save"), GlassCapsuleButton::Emphasis::prominent, editor_);
    auto* cancel = new GlassCapsuleButton(Localized::string("Cancel"), GlassCapsuleButton::Emphasis::quiet, editor_);
    actions->addWidget(save);
    actions->addWidget(cancel);
    actions->addStretch(1);
    editColumn->addLayout(actions);
    column->addWidget(editor_);

    connect(save, &QAbstractButton::clicked, this, &VocabularyEntryRow::saveRequested);
    connect(cancel, &QAbstractButton::clicked, this, &VocabularyEntryRow::cancelRequested);
    // Return in the word field does nothing: only the second field saves.
    connect(replacementField_, &QLineEdit::returnPressed, this, &VocabularyEntryRow::saveRequested);
    // textEdited fires for the user's typing but not for setText(), so drafts loaded by
    // setEditing() aren't sent back as new edits.
    connect(wordField_, &QLineEdit::textEdited, this, &VocabularyEntryRow::draftWordEdited);
    connect(replacementField_, &QLineEdit::textEdited, this, &VocabularyEntryRow::draftReplacementEdited);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), editor_);
    // Escape cancels only while the focus is inside this editor; elsewhere in the window the key
    // keeps its other uses.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &VocabularyEntryRow::cancelRequested);

    // Matches isEditing_, which starts as false.
    editor_->hide();
    showEntry();
}

void VocabularyEntryRow::setEntry(const VocabularyEntry& entry)
{
    // setEntries() in the list calls this for each row it keeps, so an unchanged rule costs no new
    // preview and no label updates.
    if (entry == entry_)
        return;
    entry_ = entry;
    showEntry();
}

void VocabularyEntryRow::showEntry()
{
    const auto preview = VocabularyLogic::preview(entry_.word, entry_.replacement);
    // Without a preview, the stored word and replacement are shown as they are.
    heard_->setText(preview ? preview->sample : entry_.word);
    written_->setText(preview ? preview->result : entry_.replacement);
    anyCase_->setVisible(entry_.isTerm());
    // The spoken names include the word, since the same two icons repeat in each row.
    edit_->setAccessibleName(Localized::string("Edit “%@”", { entry_.word }));
    delete_->setAccessibleName(Localized::string("Delete “%@”", { entry_.word }));
}

void VocabularyEntryRow::setEditing(bool editing, const QString& draftWord, const QString& draftReplacement)
{
    // Worked out before isEditing_ changes. Only the switch into edit moves the focus; a later
    // call with new drafts must not pull it from the replacement field back to the word.
    const bool entering = editing && !isEditing_;
    isEditing_ = editing;
    setHighlighted(editing);
    if (editing) {
        // setText() moves the cursor to the end. Skipping equal text keeps the cursor in place
        // when a draft just typed in the middle of a word is handed back.
        if (wordField_->text() != draftWord)
            wordField_->setText(draftWord);
        if (replacementField_->text() != draftReplacement)
            replacementField_->setText(draftReplacement);
    }
    display_->setVisible(!editing);
    editor_->setVisible(editing);
    if (entering)
        wordField_->setFocus(Qt::OtherFocusReason);
}
} // namespace mivato
