// The two questions asked before something is deleted for good, the
// vocabulary rule's and the installed model's, answered with real key events
// and clicks on the shown dialog: only the destructive button deletes; Return
// and Enter, wherever the focus is, and Escape keep everything.
#include "VocabularyTestSupport.h"
#include "speech/models/ModelStore.h"
#include "support/CatalogueModel.h"
#include "support/SpinUntil.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/library/ModelRowView.h"
#include "ui/library/ModelsLibraryView.h"
#include "ui/library/VocabularyScreenModel.h"

#include <QApplication>
#include <QMutex>
#include <QSet>
#include <QTest>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Synthetic events only: a platform of its own keeps this process off any
// shared display under ctest -j.
const bool offscreenPlatform = [] {
    // Runs while the globals are initialised, before main() can create the application, which
    // reads the variable once at its start. The returned value merely gives the constant something
    // to hold.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// Installed models; a removal takes the model out of the list.
class RemovableModelStore : public ModelStore {
public:
    explicit RemovableModelStore(QList<ModelDescriptor> installed)
        : installed_(std::move(installed))
    {
    }
    // Filters on every call instead of shrinking the list, so the order stays as given and a
    // removal shows up the next time the library asks.
    QList<ModelDescriptor> installedModels() const override
    {
        const QMutexLocker lock(&mutex_);
        QList<ModelDescriptor> left;
        for (const ModelDescriptor& model : installed_)
            if (!removed_.contains(model.identifier))
                left << model;
        return left;
    }
    // Ends at once: no model is downloaded in these tests.
    QCoro::Task<void> install(ModelDescriptor, DownloadProgress, std::stop_token) override { co_return; }
    void verify(const ModelDescriptor&) const override { }
    // Called off the GUI thread.
    void remove(const ModelDescriptor& model) const override
    {
        const QMutexLocker lock(&mutex_);
        removed_.insert(model.identifier);
    }
    // Polled from the GUI thread while remove() may be running on another, hence the lock here as
    // well.
    bool wasRemoved(const ModelDescriptor& model) const
    {
        const QMutexLocker lock(&mutex_);
        return removed_.contains(model.identifier);
    }

private:
    QList<ModelDescriptor> installed_;
    // Guards removed_, which two threads touch; installed_ is not changed after construction. Both
    // members are mutable because remove() is const in the interface and still has to record the
    // removal.
    mutable QMutex mutex_;
    mutable QSet<QString> removed_;
};

enum class Answer { returnKey, enterKey, tabThenReturn, escape, closeWindow, spaceOnDestructive, clickDestructive };

// Answers the open question as a user would: keys go to whatever has the
// focus inside the dialog, so they travel the way the keyboard sends them.
void answer(ConfirmationDialog* dialog, Answer how)
{
    // Looked up anew for each key, so that a key sent after Tab goes to the button Tab has just
    // reached. Without a focused child the dialog itself gets it.
    auto focused = [dialog] { return dialog->focusWidget() ? dialog->focusWidget() : dialog; };
    switch (how) {
    case Answer::returnKey:
        QTest::keyClick(focused(), Qt::Key_Return);
        break;
    case Answer::enterKey:
        // The keypad's Enter is a different key code from Return, so a dialog that handles one of
        // them may miss the other.
        QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Answer::tabThenReturn:
        QTest::keyClick(focused(), Qt::Key_Tab);
        // Proves that one Tab leads from Cancel to the destructive button; otherwise the Return
        // below would be tried on the wrong widget. A failure leaves this function with the dialog
        // still open, and the caller's wait for it to go then fails as well.
        ASSERT_EQ(dialog->focusWidget(), dialog->destructiveButton());
        QTest::keyClick(focused(), Qt::Key_Return);
        break;
    case Answer::escape:
        QTest::keyClick(focused(), Qt::Key_Escape);
        break;
    case Answer::closeWindow:
        dialog->close();
        break;
    case Answer::spaceOnDestructive:
        QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_EQ(dialog->focusWidget(), dialog->destructiveButton());
        // Space presses the focused button, so on the destructive one it counts as a deliberate
        // answer, unlike Return.
        QTest::keyClick(focused(), Qt::Key_Space);
        break;
    case Answer::clickDestructive:
        QTest::mouseClick(dialog->destructiveButton(), Qt::LeftButton);
        break;
    }
}

// Drives both tests below, so the two questions are held to the same rules. The flag says whether
// the answer has to delete.
const struct {
    const char* name;
    Answer how;
    bool removes;
} answers[] = {
    { "Return", Answer::returnKey, false },
    { "Enter", Answer::enterKey, false },
    { "Return on the focused destructive button", Answer::tabThenReturn, false },
    { "Escape", Answer::escape, false },
    { "closing the window", Answer::closeWindow, false },
    { "Space on the focused destructive button", Answer::spaceOnDestructive, true },
    { "a click on the destructive button", Answer::clickDestructive, true },
};

// The state both questions have to open in. Cancel holding the focus is what makes a stray Space
// harmless as well, since Space presses whichever button has the focus.
void expectAskedWithCancelFocused(ConfirmationDialog* dialog, const QString& heading, const QString& action)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(dialog->heading(), heading);
    EXPECT_EQ(dialog->destructiveButton()->text(), action);
    EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
    EXPECT_EQ(dialog->focusWidget(), dialog->cancelButton());
}

class DestructiveQuestionTest : public VocabularyScreenFixture { };

TEST_F(DestructiveQuestionTest, onlyTheDestructiveButtonDeletesAVocabularyRule)
{
    for (const auto& c : answers) {
        SCOPED_TRACE(c.name);
        // Stored afresh for every answer, because a deleting one leaves the list shorter. The
        // second rule is there to show that nothing but the chosen one goes.
        storeRules({ { "git hub", "GitHub" }, { "OpenAI", "" } });
        open();
        QTest::mouseClick(button(&view(), "Delete “git hub”"), Qt::LeftButton);
        // A QPointer turns null when the dialog is destroyed, so the wait below covers its
        // destruction and not merely its hiding.
        QPointer<ConfirmationDialog> dialog = view().deletionAlert();
        expectAskedWithCancelFocused(dialog, "Delete this word?", "Delete");
        EXPECT_TRUE(dialog->explanation().startsWith("“git hub” will no longer be replaced with “GitHub”"));

        answer(dialog, c.how);
        ASSERT_TRUE(spinUntil([&] { return dialog.isNull(); }, 5s));
        EXPECT_EQ(view().deletionAlert(), nullptr);
        // The question has to be settled in the model too, whichever way it was answered; a
        // leftover would keep the rule marked for deletion.
        EXPECT_EQ(view().model().pendingDeletion(), std::nullopt);
        const QStringList left = c.removes ? QStringList { "OpenAI" } : QStringList { "git hub", "OpenAI" };
        EXPECT_EQ(storedWords(), left);
        // Keeping the rule must not be reported as a change either. The counter is put back by
        // hand because all answers run within one fixture object.
        EXPECT_EQ(changes, c.removes ? 1 : 0);
        changes = 0;
    }
}

TEST_F(DestructiveQuestionTest, onlyTheDestructiveButtonRemovesAnInstalledModel)
{
    const ModelDescriptor& active = catalogueModel("parakeet-tdt-0.6b-v3-int8");
    const ModelDescriptor& other = ctcModel();
    for (const auto& c : answers) {
        SCOPED_TRACE(c.name);
        // A new store and a new screen for every answer, so a removal in one round cannot show in
        // the next.
        auto store = std::make_shared<RemovableModelStore>(QList<ModelDescriptor> { active, other });
        ModelsLibraryModel::Inputs inputs;
        inputs.store = store;
        inputs.librarySizeProvider = [] { return std::int64_t { 0 }; };
        ModelsLibraryView screen(std::move(inputs));
        screen.resize(720, 900);
        screen.show();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        ModelRowView* row = screen.row(other.identifier);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->removeButton(), nullptr);
        QTest::mouseClick(row->removeButton(), Qt::LeftButton);
        QPointer<ConfirmationDialog> dialog = screen.confirmation();
        expectAskedWithCancelFocused(dialog, "Remove this model?", "Remove");
        // The short wording is the one for a model that is not active; removing the active one
        // would add a warning about dictation.
        EXPECT_EQ(dialog->explanation(), "“Parakeet TDT-CTC 110M” will be removed from this computer.");

        answer(dialog, c.how);
        ASSERT_TRUE(spinUntil([&] { return dialog.isNull(); }, 5s));
        EXPECT_EQ(screen.confirmation(), nullptr);
        EXPECT_EQ(screen.library().pendingRemoval(), std::nullopt);
        // The row is asked for again in both branches rather than through the earlier pointer, so
        // the checks also hold if the screen has rebuilt its rows.
        if (c.removes) {
            // The removal runs off the GUI thread; the row goes once it has.
            EXPECT_TRUE(spinUntil([&] { return screen.row(other.identifier)->removeButton() == nullptr; }, 10s));
            EXPECT_TRUE(store->wasRemoved(other));
        } else {
            // A removal, had one started, would have reached the store by now.
            EXPECT_FALSE(spinUntil([&] { return store->wasRemoved(other); }, 300ms));
            EXPECT_NE(screen.row(other.identifier)->removeButton(), nullptr);
        }
    }
}
} // namespace
