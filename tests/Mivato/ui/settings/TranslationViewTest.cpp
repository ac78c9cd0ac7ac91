// The translation settings screen over an in-memory preference store: what
// each action stores, the reset that keeps the prompt following the program,
// the key banner, and the model picker filled from a catalogue served over
// HTTP on 127.0.0.1 through the real catalogue store.
#include "ui/settings/TranslationView.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/LocalHTTPServer.h"
#include "support/TempHome.h"
#include "text/translation/NetworkOpenRouterAPI.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "text/translation/OpenRouterModelCatalogStore.h"
#include "text/translation/TranslationLogic.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/KitSwitch.h"
#include "ui/kit/KitTextField.h"
#include "ui/kit/SearchListRowView.h"
#include "ui/kit/SymbolTextLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using Reply = LocalHTTPServer::Reply;

namespace {
// Holds the view together with what it reports to. The view's callback captures this object's
// address, so a Screen must stay where it was built. Members are destroyed in reverse order, so
// the view goes before the store and the counter it uses.
struct Screen {
    explicit Screen(StoredAPIKey::State key = StoredAPIKey::State::present,
        std::function<QCoro::Task<std::vector<OpenRouterModel>>()> catalog = {})
    {
        TranslationSections::TranslationActions actions;
        // Without a loader the catalogue is an empty list, so tests that pass none see just the
        // pinned models.
        actions.loadCatalog = catalog ? catalog : []() -> QCoro::Task<std::vector<OpenRouterModel>> {
            co_return std::vector<OpenRouterModel> {};
        };
        // A lambda coroutine reads its captures from the closure, not from its own frame. Here the
        // key is returned with nothing awaited first, so it is read while the closure still
        // exists.
        actions.keyPresence = [key]() -> QCoro::Task<StoredAPIKey::State> { co_return key; };
        actions.settingsChanged = [this] { ++changes; };
        view = std::make_unique<TranslationView>(actions, store);
        view->resize(700, 900);
        view->show();
        // The key presence arrives through a coroutine, so the constructor waits until the view
        // holds an answer; the banner checks depend on it. EXPECT is used because ASSERT returns
        // from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitFor([this] { return view->keyPresence().has_value(); }, 5000));
    }
    bool has(const char* key) const { return store.value(key).has_value(); }
    QPlainTextEdit* prompt() const { return view->findChild<QPlainTextEdit*>(); }
    KitTextField* manualField() const { return view->findChild<KitTextField*>(); }
    // Gives the text a user could see: empty when the banner or a container between it and the
    // view is hidden, otherwise the label's text. The banner has to exist in the widget tree even
    // while hidden, since it is read after the walk.
    QString bannerText() const
    {
        auto* banner = view->findChild<SymbolTextLabel*>();
        for (QWidget* up = banner; up; up = up->parentWidget())
            if (!up->isVisibleTo(view.get()) && up != view.get())
                return {};
        return banner->label()->text();
    }
    // Skips rows hidden by the filter. Visibility is asked relative to the picker, so the answer
    // does not depend on whether the picker itself is on screen.
    QStringList listedTitles() const
    {
        QStringList titles;
        for (auto* row : view->modelPicker()->findChildren<SearchListRowView*>())
            if (row->isVisibleTo(view->modelPicker()))
                titles << row->row().title;
        return titles;
    }

    MemoryPreferenceStore store;
    int changes = 0;
    std::unique_ptr<TranslationView> view;
};
} // namespace

TEST(TranslationView, EachActionStoresItsKeyAndReportsTheChange)
{
    Screen screen;
    screen.view->chooseTarget(ASRLanguage { "en" });
    EXPECT_EQ(screen.store.string("translationTargetLanguage"), QString("en")) << "never removed, even for the default";
    screen.view->chooseTarget(std::nullopt);
    EXPECT_EQ(screen.changes, 1) << "a target without a language is ignored";

    screen.view->chooseSource(ASRLanguage { "de" });
    EXPECT_EQ(screen.store.string("translationSourceLanguage"), QString("de"));
    screen.view->chooseSource(std::nullopt);
    EXPECT_FALSE(screen.has("translationSourceLanguage")) << "Auto removes the key";

    // Trimming leaves nothing of this text, so Return neither stores a model nor reports a change.
    screen.manualField()->setText("   \t ");
    QTest::keyClick(screen.manualField(), Qt::Key_Return);
    EXPECT_FALSE(screen.has("translationModel"));
    screen.manualField()->setText("  vendor/model:free \n");
    QTest::keyClick(screen.manualField(), Qt::Key_Return);
    EXPECT_EQ(screen.store.string("translationModel"), QString("vendor/model:free"));
    EXPECT_TRUE(screen.manualField()->text().isEmpty());
    // The id is neither pinned nor in the empty catalogue, so the title falls back to the id
    // itself.
    EXPECT_EQ(screen.view->modelTitle(), "vendor/model:free");
    // The four are the target "en", the source "de", the source removed and the model stored. The
    // ignored target and the blank model add nothing.
    EXPECT_EQ(screen.changes, 4);
}

TEST(TranslationView, ThePromptStoresEditsAndResetLeavesTheKeyRemoved)
{
    Screen screen;
    EXPECT_EQ(screen.prompt()->toPlainText(), TranslationLogic::defaultPromptTemplate());
    EXPECT_EQ(screen.changes, 0) << "showing the prompt is not an edit";

    // setPlainText emits the same change signal as typing, so it stands in for a user's edit.
    screen.prompt()->setPlainText("Translate {{text}} please");
    EXPECT_EQ(screen.store.string("translationPrompt"), QString("Translate {{text}} please"));
    screen.prompt()->setPlainText("   ");
    EXPECT_FALSE(screen.has("translationPrompt")) << "a blank prompt removes the key";
    // Removing the key must not refill the editor, or the default would appear while the user is
    // still clearing the text.
    EXPECT_EQ(screen.prompt()->toPlainText(), "   ");

    screen.prompt()->setPlainText("Mine");
    // Counted just before the click, so the last check isolates the reset. Putting the default
    // back changes the editor's text too; if that passed for an edit, the default would be stored
    // or a second change reported.
    const int before = screen.changes;
    // The button is found by its caption. If none matched, the editor would still hold "Mine" and
    // the next check would fail.
    for (auto* button : screen.view->findChildren<GhostButton*>())
        if (button->text() == "Reset to default")
            button->click();
    EXPECT_EQ(screen.prompt()->toPlainText(), TranslationLogic::defaultPromptTemplate());
    EXPECT_FALSE(screen.has("translationPrompt")) << "the default is not frozen as the user's own";
    EXPECT_EQ(screen.changes, before + 1);
}

TEST(TranslationView, TheBannerFollowsTheKeyPresence)
{
    // Each temporary Screen lives to the end of its statement, and the text is returned by value,
    // so the comparison never reads from a destroyed view.
    EXPECT_EQ(Screen(StoredAPIKey::State::present).bannerText(), "");
    EXPECT_EQ(Screen(StoredAPIKey::State::absent).bannerText(), "Add your OpenRouter key in Integrations to translate");
    EXPECT_EQ(
        Screen(StoredAPIKey::State::unreadable).bannerText(), "Couldn't read the saved key from the system keyring.");
}

TEST(TranslationView, TheModelPickerListsTheServedCatalogue)
{
    // The folder and the server are declared before the store and the screen, so they outlive
    // both.
    TempHome home;
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) {
        return Reply::json(200,
            R"json({"data":[{"id":"z-ai/glm:free","name":"GLM (free)"},{"id":"openai/gpt-4o","name":"GPT-4o"}]})json");
    });
    auto transport
        = std::make_shared<NetworkOpenRouterHTTPTransport>(NetworkOpenRouterHTTPTransport::Configuration::service());
    auto catalog = std::make_shared<OpenRouterModelCatalogStore>(
        std::make_shared<NetworkOpenRouterAPI>(server.url(), transport, transport),
        QUrl::fromLocalFile(home.path() + "/models.json").toString());
    // The lambda holds its own shared pointer to the store, which keeps it alive as long as the
    // view can call the loader.
    Screen screen(StoredAPIKey::State::present, [catalog] { return catalog->models(std::nullopt); });
    // The models come over HTTP after the screen is built. The test stops here if they do not,
    // since the picker steps below need both entries.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.view->catalog().size() == 2; }, 10'000));

    QStringList pinned;
    for (const auto& choice : TranslationLogic::modelCatalogue())
        pinned << choice.label;
    screen.view->presentModelPicker();
    EXPECT_EQ(screen.view->modelPicker()->size(), QSize(300, 320));
    EXPECT_EQ(screen.listedTitles(), (pinned + QStringList { "GLM (free)", "GPT-4o" }));

    screen.view->modelPicker()->findChild<KitSwitch*>()->click();
    EXPECT_EQ(screen.listedTitles().size(), 2) << "the free router and the :free entry";
    // The switch is still on, so the query narrows the free entries: of the two, just "GLM (free)"
    // contains "glm".
    QTest::keyClicks(screen.view->modelPicker()->searchField(), "glm");
    EXPECT_EQ(screen.listedTitles(), (QStringList { "GLM (free)" }));
    // Return in the search field chooses the row left in the list, closes the picker and stores
    // the id, not the title shown.
    QTest::keyClick(screen.view->modelPicker()->searchField(), Qt::Key_Return);
    EXPECT_FALSE(screen.view->modelPicker()->isVisible());
    EXPECT_EQ(screen.store.string("translationModel"), QString("z-ai/glm:free"));
    EXPECT_EQ(screen.view->modelTitle(), "GLM (free)");

    screen.view->presentModelPicker();
    EXPECT_FALSE(screen.view->modelPicker()->findChild<KitSwitch*>()->isChecked()) << "closing resets the filter";
    // Two pinned and two served entries: all four are back, so closing cleared the query "glm" as
    // well as the switch.
    EXPECT_EQ(screen.listedTitles().size(), 4);
}

TEST(TranslationView, WithoutACatalogueThePickerOffersTheBuiltInChoices)
{
    // The default loader answers with an empty catalogue, which must still leave the pinned models
    // to choose from.
    Screen screen;
    screen.view->presentModelPicker();
    EXPECT_EQ(screen.listedTitles().size(), TranslationLogic::modelCatalogue().size());
}
