// The vocabulary screen as the main window builds it, over the environment's
// store and with its reload as the change callback: what the user imports or
// adds on the screen is what dictation applies next.
#include "AppFakes.h"
#include "app/AppEnvironment.h"
#include "dictation/AppState.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyStore.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/library/VocabularyImportModel.h"
#include "ui/library/VocabularyImportPanel.h"
#include "ui/library/VocabularyInputField.h"
#include "ui/library/VocabularyTextField.h"
#include "ui/library/VocabularyView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Driven by synthetic events only: a platform of its own keeps this process
// off any shared display under ctest -j.
const bool offscreenPlatform = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

TEST(VocabularyScreenDictationTest, importedAndTypedRulesReachDictationAfterEachWrite)
{
    test::TempHome home;
    MemoryPreferenceStore preferenceStore;
    AppState state;
    auto control = std::make_shared<test::EngineControl>();
    auto store = std::make_shared<VocabularyStore>(home.dataFolder() + "/vocabulary.json");
    AppEnvironment environment(
        state, std::make_shared<test::FakeCapture>(), nullptr,
        [control](
            const ModelDescriptor&, const ModelStorage&) { return std::make_shared<test::ControlledEngine>(control); },
        store, std::nullopt, AppPreferences(preferenceStore));
    // Rules are compiled off the GUI thread; dictation uses them once the reload is done.
    const auto dictated = [&](const QString& text) {
        environment.flushStores();
        return environment.vocabularyPostProcessor()->process(text);
    };

    QStringEncoder toCp1251("windows-1251");
    const QString csv = home.path() + "/words.csv";
    test::writeFile(csv, toCp1251.encode(QStringLiteral("мивато,Mivato\nнейронка,нейросеть\n")));

    auto dialogs = std::make_shared<test::ScriptedFileDialogs>();
    dialogs->files = { QUrl::fromLocalFile(csv) };
    VocabularyView view(
        environment.vocabularyStore(), [&environment] { environment.reloadVocabulary(); }, dialogs);
    view.resize(820, 900);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QSignalSpy settled(&view.importModel(), &VocabularyImportModel::settled);
    QTest::mouseClick(view.importPanel()->chooseButton(), Qt::LeftButton);
    // A quick read may settle before the click returns.
    ASSERT_TRUE(!settled.isEmpty() || settled.wait(20000));
    EXPECT_EQ(view.importModel().report(), "2 entries added.");
    EXPECT_EQ(dictated("нейронка и мивато"), "нейросеть и Mivato");

    VocabularyTextField* field = view.inputField()->textField();
    field->setFocus();
    QTest::keyClicks(field, "git hub");
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(field, "GitHub");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dictated("push it to git hub"), "push it to GitHub");
    EXPECT_EQ(store->load().entries.size(), 3);
}
} // namespace
