// The vocabulary screen on its real widgets over a real store: the notices
// and the loss guard, the two-step field with its keys, edits, deletion, a
// failed save, and writes that keep what another writer stored meanwhile.
// Every write is counted through the change callback.
#include "VocabularyTestSupport.h"
#include "support/AwaitTask.h"
#include "text/vocabulary/VocabularyEditor.h"
#include "text/vocabulary/VocabularyStoreError.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/library/VocabularyEmptyState.h"
#include "ui/library/VocabularyEntryList.h"
#include "ui/library/VocabularyEntryRow.h"
#include "ui/library/VocabularyFileNotices.h"
#include "ui/library/VocabularyImportPanel.h"
#include "ui/library/VocabularyInputField.h"
#include "ui/library/VocabularyScreenModel.h"
#include "ui/library/VocabularyTextField.h"
#include "ui/library/VocabularyUnreadableNotice.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

// GoogleTest finds this printer through argument-dependent lookup, so it sits in the global
// namespace, where QString lives, and not in the anonymous one below. A failed comparison then
// shows the string as quoted text.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace mivato;
using namespace mivato::test;

namespace {
// Driven by synthetic events only: a platform of its own keeps this process
// off any shared display under ctest -j.
const bool offscreenPlatform = [] {
    // Runs during static initialization, before main. Qt picks its platform plugin while the
    // application object is constructed, so setting the variable after that would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// Compared as a whole with the model's write failure, so the curly apostrophe and the two button
// names must match the screen's wording exactly.
const QString guardText = "Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them "
                          "in a text editor and choose Reload File, or choose Save Anyway to continue without them.";

// The helpers below reach the widgets through the current view on each call and keep no pointers
// of their own. They need an open() before them, because they go through view().
class VocabularyViewTest : public VocabularyScreenFixture {
protected:
    VocabularyScreenModel& model() { return view().model(); }
    VocabularyTextField* field() { return view().inputField()->textField(); }
    // A fatal assertion in a void helper ends just the helper, and the test body carries on. Keys
    // sent afterwards would then go to whichever widget has the focus.
    void focusField()
    {
        field()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field());
    }
    // Sends real key events instead of setting the text, so the key handling is tested too. It
    // does not clear the field first: text left by an earlier step stays, which is why the
    // keyboard test wipes its blanks before typing the next word.
    void submitTyped(const QString& text)
    {
        focusField();
        type(text);
        press(Qt::Key_Return);
    }
    // Matches the spelling exactly, so after "beta" has become "BETA" the old spelling finds
    // nothing. Returns null when no row matches, which the tests also use to prove that a row is
    // gone.
    VocabularyEntryRow* rowOf(const QString& word)
    {
        for (VocabularyEntryRow* row : view().entryList()->rows()) {
            if (row->entry().word == word)
                return row;
        }
        return nullptr;
    }
    // Reads from the store and not from the model, so it shows what was really saved. A missing
    // word records a failure without stopping the test, and the caller goes on with a default
    // entry.
    VocabularyEntry entryOf(const QString& word)
    {
        for (const VocabularyEntry& entry : store->load().entries) {
            if (entry.word == word)
                return entry;
        }
        ADD_FAILURE() << "no rule " << word.toStdString();
        return {};
    }
    // Opens the row's editor, replaces both drafts and presses Return in the second field.
    void editRow(const QString& word, const QString& newWord, const QString& newReplacement)
    {
        VocabularyEntryRow* row = rowOf(word);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row->editButton(), Qt::LeftButton);
        // Looked up again after the click, so the rest does not depend on the row widget from
        // before the click still being the one in the list.
        row = rowOf(word);
        ASSERT_TRUE(row->isEditing());
        ASSERT_EQ(QApplication::focusWidget(), row->wordField());
        // With the old draft selected, the first typed character replaces it.
        row->wordField()->selectAll();
        // Typing an empty string sends no key at all and would leave the old draft in place, so an
        // empty value is entered by deleting the selection.
        if (newWord.isEmpty())
            QTest::keyClick(row->wordField(), Qt::Key_Backspace);
        else
            QTest::keyClicks(row->wordField(), newWord);
        row->replacementField()->setFocus();
        row->replacementField()->selectAll();
        if (newReplacement.isEmpty())
            QTest::keyClick(row->replacementField(), Qt::Key_Backspace);
        else
            QTest::keyClicks(row->replacementField(), newReplacement);
        QTest::keyClick(row->replacementField(), Qt::Key_Return);
    }
};

TEST_F(VocabularyViewTest, withoutADataFolderOnlyTheFolderNoticeShowsAndTryAgainKeepsIt)
{
    // An empty store pointer stands for the missing data folder. The explicit type makes clear
    // that a store, though none exists, is being passed.
    open(std::shared_ptr<VocabularyStoring>());
    ASSERT_NE(view().unreadableNotice(), nullptr);
    EXPECT_TRUE(view().unreadableNotice()->isVisibleTo(&view()));
    EXPECT_FALSE(view().inputField()->isVisibleTo(&view()));
    EXPECT_FALSE(view().entryList()->isVisibleTo(&view()));
    EXPECT_FALSE(view().emptyState()->isVisibleTo(&view()));
    EXPECT_FALSE(view().importPanel()->isVisibleTo(&view()));
    EXPECT_EQ(model().loadFailure(),
        VocabularyUnreadableNotice::message(
            VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable)));

    QAbstractButton* tryAgain = button(view().unreadableNotice(), "Try Again");
    ASSERT_NE(tryAgain, nullptr);
    QTest::mouseClick(tryAgain, Qt::LeftButton);
    // The notice is fetched again because Try Again may have rebuilt it. There is still no store,
    // so the second attempt ends in the same state and nothing counts as a change.
    ASSERT_NE(view().unreadableNotice(), nullptr);
    EXPECT_FALSE(view().inputField()->isVisibleTo(&view()));
    EXPECT_EQ(changes, 0);
}

TEST_F(VocabularyViewTest, aCorruptFileShowsTheFileNoticeLeavesItsBytesAndReadsAgainOnceMended)
{
    // This is well-formed JSON, but an object where the store expects a list, so the load fails as
    // a whole instead of skipping single entries.
    writeFile(path, "{\"not\": \"a list\"}");
    open();
    ASSERT_NE(view().unreadableNotice(), nullptr);
    EXPECT_EQ(model().loadFailure(),
        VocabularyUnreadableNotice::message(VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted)));
    model().submit(false); // no field to type into, but the gate still holds
    EXPECT_EQ(fileBytes(), "{\"not\": \"a list\"}");

    // Mending the file behind the screen's back changes nothing on it yet; the click on Try Again
    // is what reads the file a second time.
    QFile::remove(path);
    storeRules({ { "OpenAI", "" } });
    QTest::mouseClick(button(view().unreadableNotice(), "Try Again"), Qt::LeftButton);
    // Lets work queued by the click run before the notice is expected to be gone.
    QApplication::processEvents();
    EXPECT_EQ(view().unreadableNotice(), nullptr);
    EXPECT_TRUE(view().inputField()->isVisibleTo(&view()));
    ASSERT_NE(rowOf("OpenAI"), nullptr);
    // Neither preparing the file nor reading it again goes through the change callback, so the
    // count stays at zero.
    EXPECT_EQ(changes, 0);
}

TEST_F(VocabularyViewTest, unreadableEntriesBlockWritesUntilSaveAnywayThenTheyAreDropped)
{
    storeRulesWithUndecodable({ { "OpenAI", "" } }, 3);
    // The bytes are compared, not the parsed entries, because a rewrite that dropped the three
    // unreadable entries would still give the same readable list.
    const QByteArray before = fileBytes();
    open();
    EXPECT_EQ(model().skippedCount(), 3);
    EXPECT_TRUE(view().fileNotices()->isVisibleTo(&view()));
    QAbstractButton* saveAnyway = button(view().fileNotices(), "Save Anyway");
    ASSERT_NE(saveAnyway, nullptr);

    submitTyped("git hub");
    EXPECT_EQ(model().writeFailure(), guardText);
    // A refused save leaves the typed text in the field, and the second half of the test relies on
    // that.
    EXPECT_EQ(field()->text(), "git hub");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(changes, 0);

    QTest::mouseClick(saveAnyway, Qt::LeftButton);
    // Save Anyway lifts the guard but writes nothing by itself. Reload File stays on offer, since
    // the unreadable entries are still in the file until the next save.
    EXPECT_EQ(button(view().fileNotices(), "Save Anyway"), nullptr);
    EXPECT_NE(button(view().fileNotices(), "Reload File"), nullptr);
    // Nothing is typed here: the field still holds "git hub" from the refused attempt, so Return
    // submits it again. The click may have moved the focus, hence the call to take it back.
    focusField();
    press(Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    // The file began with one readable and three unreadable entries. The save writes "OpenAI" and
    // "git hub", so a fresh load skips none and the notices have nothing left to show.
    EXPECT_EQ(store->load().skippedCount, 0);
    EXPECT_EQ(storedWords(), (QStringList { "OpenAI", "git hub" }));
    EXPECT_EQ(model().skippedCount(), 0);
    EXPECT_EQ(model().collapsedCount(), 0);
    EXPECT_FALSE(model().writeFailure());
    EXPECT_FALSE(view().fileNotices()->isVisibleTo(&view()));
}

TEST_F(VocabularyViewTest, repeatedWordsNeverBlockAWrite)
{
    // "github" and "GitHub" differ only in case and count as one word. Loading folds them into one
    // rule with the later spelling, so three stored rules give two entries and a collapsed count
    // of 1.
    storeRules({ { "github", "" }, { "GitHub", "" }, { "OpenAI", "" } });
    open();
    EXPECT_EQ(model().collapsedCount(), 1);
    EXPECT_EQ(button(view().fileNotices(), "Save Anyway"), nullptr);
    submitTyped("Mivato");
    EXPECT_EQ(changes, 1);
    // The write stores the folded list plus the new word. The repeat is then gone from the file
    // too, and the collapsed count falls back to 0.
    EXPECT_EQ(storedWords(), (QStringList { "GitHub", "OpenAI", "Mivato" }));
    EXPECT_EQ(model().collapsedCount(), 0);
}

TEST_F(VocabularyViewTest, theFieldAddsTermsAndPairsFromTheKeyboard)
{
    open();
    EXPECT_TRUE(view().emptyState()->isVisibleTo(&view()));

    // Return saves a term, spaces collapsed, and the field keeps the focus.
    submitTyped("  git   hub ");
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(store->load().entries.size(), 1);
    EXPECT_EQ(store->load().entries[0].word, "git hub");
    EXPECT_EQ(store->load().entries[0].replacement, "");
    EXPECT_EQ(model().message(), "“git hub” added.");
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_FALSE(view().emptyState()->isVisibleTo(&view()));

    // Blank input does nothing in the word step, even though Return is never blocked.
    EXPECT_FALSE(view().inputField()->addButton()->isEnabled());
    submitTyped("   ");
    EXPECT_EQ(changes, 1);
    // The message is still the one from the first save, which shows that the blank submit was
    // ignored and not answered with a message of its own.
    EXPECT_EQ(model().message(), "“git hub” added.");

    // Ctrl+Return moves to the replacement step; Escape and "Back" go back with the word.
    field()->selectAll();
    // Removes the three blanks that the ignored submit left in the field; otherwise the next word
    // would be typed after them.
    press(Qt::Key_Backspace);
    type("git hub");
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(model().pendingWord(), "git hub");
    EXPECT_EQ(field()->text(), "");
    EXPECT_TRUE(view().inputField()->backButton()->isVisibleTo(&view()));
    // In this step an empty field is valid input, because a rule without a replacement is a plain
    // term. The same empty field disabled the button in the word step.
    EXPECT_TRUE(view().inputField()->addButton()->isEnabled());
    press(Qt::Key_Escape);
    EXPECT_EQ(model().pendingWord(), std::nullopt);
    EXPECT_EQ(field()->text(), "git hub");
    press(Qt::Key_Escape); // nothing to leave in the word step
    EXPECT_EQ(field()->text(), "git hub");
    press(Qt::Key_Return, Qt::ControlModifier);
    QTest::mouseClick(view().inputField()->backButton(), Qt::LeftButton);
    EXPECT_EQ(model().pendingWord(), std::nullopt);
    EXPECT_EQ(field()->text(), "git hub");
    EXPECT_EQ(QApplication::focusWidget(), field());

    // Blank input in the replacement step adds the pending word as a term.
    press(Qt::Key_Return, Qt::ControlModifier);
    type("  ");
    press(Qt::Key_Return);
    // The blanks count as no replacement, so this submits "git hub" as a term again. That rule is
    // already stored unchanged, hence this message and not "updated".
    EXPECT_EQ(model().message(), "“git hub” is already in your vocabulary.");
    EXPECT_EQ(model().pendingWord(), std::nullopt);

    // A pair, then the same pair again.
    focusField();
    type("git hub");
    press(Qt::Key_Return, Qt::ControlModifier);
    type("GitHub");
    press(Qt::Key_Return);
    EXPECT_EQ(model().message(), "“git hub” updated.");
    EXPECT_EQ(store->load().entries[0].replacement, "GitHub");
    // No call to take the focus is needed: a successful save returns to the word step with an
    // empty, focused field.
    type("git hub");
    press(Qt::Key_Return, Qt::ControlModifier);
    type("GitHub");
    press(Qt::Key_Return);
    EXPECT_EQ(model().message(), "“git hub” is already in your vocabulary.");
    EXPECT_EQ(field()->text(), "");
    // The editor saves an unchanged rule too, and reports each save once.
    EXPECT_EQ(changes, 4);
}

TEST_F(VocabularyViewTest, editsKeepTheRuleMoveItToANewWordOrMergeItIntoAnother)
{
    storeRules({ { "alpha", "" }, { "beta", "B" }, { "gamma", "" } });
    open();
    // Taken before any edit, so the id and creation time can be compared after the rule has
    // changed its spelling, its replacement and its neighbours.
    const VocabularyEntry beta = entryOf("beta");

    // Same key: id, creation time and place kept.
    editRow("beta", "  BETA ", "Beta!");
    // The draft "  BETA " is trimmed, and it equals "beta" when case is ignored. The edit
    // therefore counts as an update of the same rule, while the new spelling is kept.
    EXPECT_EQ(model().message(), "“BETA” updated.");
    EXPECT_EQ(model().editing(), std::nullopt);
    EXPECT_EQ(storedWords(), (QStringList { "alpha", "BETA", "gamma" }));
    const VocabularyEntry updated = entryOf("BETA");
    EXPECT_EQ(updated.id, beta.id);
    EXPECT_EQ(updated.createdAt, beta.createdAt);
    EXPECT_EQ(updated.replacement, "Beta!");
    EXPECT_EQ(changes, 1);

    // A new word: the old rule goes, a new manual rule comes last (on top).
    editRow("alpha", "delta", "");
    EXPECT_EQ(model().message(), "“delta” added.");
    EXPECT_EQ(storedWords(), (QStringList { "BETA", "gamma", "delta" }));
    // The list shows the newest rule first, the reverse of the stored order, so the last stored
    // word is in the first row.
    EXPECT_EQ(view().entryList()->rows().first()->entry().word, "delta");
    EXPECT_EQ(changes, 2);

    // Another rule's word: the edited rule goes, the other one is updated.
    editRow("gamma", "beta", "BETA?");
    EXPECT_EQ(model().message(), "“beta” updated.");
    // Before this edit the store held "BETA", "gamma" and "delta". The rule "gamma" is removed and
    // "BETA" takes the new spelling in its old place, which leaves two rules.
    EXPECT_EQ(storedWords(), (QStringList { "beta", "delta" }));
    EXPECT_EQ(entryOf("beta").id, beta.id);
    EXPECT_EQ(changes, 3);

    // A cleared word is refused and the row stays in edit, the only one highlighted.
    editRow("delta", "", "x");
    EXPECT_EQ(model().message(), "The word column has no usable text.");
    // Checked fatally because the rest of the test works in the open editor of this row.
    ASSERT_TRUE(model().editing());
    EXPECT_EQ(changes, 3);
    for (VocabularyEntryRow* row : view().entryList()->rows())
        EXPECT_EQ(row->isHighlighted(), row->entry().word == "delta") << row->entry().word.toStdString();

    // Return in the word field does nothing; Escape cancels.
    VocabularyEntryRow* row = rowOf("delta");
    QTest::keyClick(row->wordField(), Qt::Key_Return);
    EXPECT_TRUE(model().editing());
    QTest::keyClick(row->wordField(), Qt::Key_Escape);
    EXPECT_EQ(model().editing(), std::nullopt);
    // Uses the row pointer from before the cancel, so the check needs the same widget to survive
    // leaving the edit state.
    EXPECT_FALSE(row->isHighlighted());
    EXPECT_EQ(changes, 3);
}

TEST_F(VocabularyViewTest, deletingAsksFirstAndCancelWritesNothing)
{
    storeRules({ { "git hub", "GitHub" }, { "OpenAI", "" } });
    open();
    // Kept so that the cancelled attempt can be shown to leave the file untouched byte for byte,
    // not just equal in content.
    const QByteArray before = fileBytes();
    QTest::mouseClick(button(&view(), "Delete “git hub”"), Qt::LeftButton);
    ConfirmationDialog* alert = view().deletionAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->heading(), "Delete this word?");
    // Just the start is compared; the wording after it may change without breaking this test.
    EXPECT_TRUE(alert->explanation().startsWith("“git hub” will no longer be replaced with “GitHub”"));
    ASSERT_TRUE(model().pendingDeletion());
    QTest::mouseClick(button(alert, "Cancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model().pendingDeletion(), std::nullopt);
    EXPECT_EQ(view().deletionAlert(), nullptr);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(changes, 0);

    QTest::mouseClick(button(&view(), "Delete “git hub”"), Qt::LeftButton);
    // The search is limited to the dialog, because the rows behind it have delete buttons too.
    QTest::mouseClick(button(view().deletionAlert(), "Delete"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model().pendingDeletion(), std::nullopt);
    EXPECT_EQ(storedWords(), (QStringList { "OpenAI" }));
    EXPECT_EQ(model().message(), "“git hub” deleted.");
    EXPECT_EQ(rowOf("git hub"), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(VocabularyViewTest, aFailedSaveKeepsTheListTheInputAndTheRowInEdit)
{
    storeRules({ { "alpha", "" }, { "beta", "" } });
    open();
    // The data folder becomes a file: nothing can be read or written below it.
    ASSERT_TRUE(QDir(home.dataFolder()).removeRecursively());
    writeFile(home.dataFolder(), "in the way");

    submitTyped("gamma");
    ASSERT_TRUE(model().writeFailure());
    // The start and end are fixed wording. The part between them is left open, so the test does
    // not depend on how the cause is worded.
    EXPECT_TRUE(model().writeFailure()->startsWith("Couldn’t save your vocabulary: "));
    EXPECT_TRUE(model().writeFailure()->endsWith(" Your words on disk are unchanged."));
    EXPECT_EQ(field()->text(), "gamma");

    editRow("alpha", "omega", "");
    EXPECT_TRUE(model().writeFailure()->startsWith("Couldn’t save your vocabulary: "));
    ASSERT_TRUE(model().editing());
    // The row is still found under "alpha": a failed save does not carry the new word over into
    // the list, yet the editor stays open.
    EXPECT_TRUE(rowOf("alpha")->isEditing());
    EXPECT_EQ(model().entries().size(), 2);
    // The failed edit must not disturb the text left by the failed submit before it, so both
    // inputs can be tried again.
    EXPECT_EQ(field()->text(), "gamma");
    EXPECT_EQ(changes, 0);
}

TEST_F(VocabularyViewTest, editsAndImportsKeepRulesAnotherWriterAddedMeanwhile)
{
    storeRules({ { "alpha", "" } });
    open();
    // The MCP tools write through an editor of their own.
    VocabularyEditor tools(std::make_shared<VocabularyStore>(path, [](const QString&) {}), [] {});
    tools.add("from tools", "");

    editRow("alpha", "Alpha", "");
    // The screen was opened when just "alpha" existed. Writing back its own list would have erased
    // "from tools", so the save has to start from what is on disk at that moment.
    EXPECT_EQ(storedWords(), (QStringList { "Alpha", "from tools" }));
    EXPECT_NE(rowOf("from tools"), nullptr);

    tools.add("also from tools", "");
    // The import is an asynchronous task, and run() waits for its report. It takes rows that are
    // already parsed, so no file dialog or file is involved.
    const auto report = run(model().importParsedFile({ { { 1, "imported", "" } }, {} }));
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, "1 entry added.");
    EXPECT_EQ(storedWords(), (QStringList { "Alpha", "from tools", "also from tools", "imported" }));
    // One for the edit and one for the import; the two additions made through the other editor are
    // not among them.
    EXPECT_EQ(changes, 2);
}

TEST_F(VocabularyViewTest, rowsShowTheRuleAsDictationAppliesItNewestFirst)
{
    storeRules({ { "OpenAI", "" }, { "git hub", "GitHub" } });
    open();
    const QList<VocabularyEntryRow*> rows = view().entryList()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->entry().word, "git hub");
    // Collects the labels in child order and leaves out hidden ones, so the expected lists fix
    // both what a row shows and in which order.
    const auto texts = [](VocabularyEntryRow* row) {
        QStringList shown;
        for (QLabel* label : row->findChildren<QLabel*>()) {
            if (label->isVisibleTo(row))
                shown << label->text();
        }
        return shown;
    };
    EXPECT_EQ(texts(rows[0]), (QStringList { "git hub", "GitHub" }));
    // A term without a replacement is shown as a rule as well: the lower-case word, the note that
    // case does not matter, and the spelling that is put in.
    EXPECT_EQ(texts(rows[1]), (QStringList { "openai", "any case", "OpenAI" }));
    EXPECT_EQ(rows[1]->editButton()->accessibleName(), "Edit “OpenAI”");
    EXPECT_EQ(rows[1]->deleteButton()->toolTip(), "Delete this word from your vocabulary");
}

TEST_F(VocabularyViewTest, tryingAnExampleFillsTheFieldWithoutWriting)
{
    open();
    QTest::mouseClick(button(&view(), "Try the example “git hub”"), Qt::LeftButton);
    EXPECT_EQ(model().pendingWord(), "git hub");
    EXPECT_EQ(field()->text(), "GitHub");
    EXPECT_EQ(QApplication::focusWidget(), field());
    // The second example is a plain term, so it must also leave the replacement step that the
    // first one opened, not just overwrite the field.
    QTest::mouseClick(button(&view(), "Try the example “OpenAI”"), Qt::LeftButton);
    EXPECT_EQ(model().pendingWord(), std::nullopt);
    EXPECT_EQ(field()->text(), "OpenAI");
    EXPECT_EQ(changes, 0);
    // Opening the screen and filling the field must not create the file, which had not been
    // written before.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(VocabularyViewTest, tabRunsFromTheFieldThroughItsButtonsAndTheRowsToTheImport)
{
    storeRules({ { "alpha", "" }, { "beta", "" } });
    open();
    // Tab from outside the section lands in the field, with no hidden stop on the way.
    QWidget* first = &view();
    do
        first = first->nextInFocusChain();
    while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisibleTo(&view()));
    EXPECT_EQ(first, field());
    focusField();
    // Some text is needed to enable the Add button; with an empty field it is disabled and Tab
    // would skip it.
    type("x");
    QStringList order;
    // Seven stops: Add, then edit and delete for each of the two rows, then the two import
    // buttons.
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // Icon buttons are known by their accessible name. A stop without one is taken to be a
        // button, and its visible text is used instead.
        order << (focus->accessibleName().isEmpty() ? qobject_cast<QAbstractButton*>(focus)->text()
                                                    : focus->accessibleName());
    }
    EXPECT_EQ(order,
        (QStringList {
            "Add", "Edit “beta”", "Delete “beta”", "Edit “alpha”", "Delete “alpha”", "Choose File…", "Example File" }));
}
} // namespace
