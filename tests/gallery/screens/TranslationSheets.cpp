// The translation settings screen with and without a key, and its model
// picker open with the catalogue, filtered by a search and by "Free only".
#include "ScreenSheets.h"

#include "settings/MemoryPreferenceStore.h"
#include "ui/kit/KitSwitch.h"
#include "ui/settings/TranslationView.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>

using namespace mivato;

namespace {
// Each sheet keeps its own preferences for as long as the process runs.
PreferenceStore& preferences()
{
    // Deliberately not deleted, so the returned reference stays valid for the views. Every call
    // makes another store, so a choice made in one sheet cannot show up in the next.
    auto* store = new MemoryPreferenceStore;
    // This identifier is also the first entry of the catalogue in screen(), so the chosen model is
    // one that the picker lists.
    store->setString(QStringLiteral("translationModel"), QStringLiteral("z-ai/glm-4.5-air:free"));
    return *store;
}

TranslationView* screen(StoredAPIKey::State key)
{
    TranslationSections::TranslationActions actions;
    // Answers from memory in place of a network request. The four entries mix two free models with
    // two others, and one name is long enough to be cut short. The sheets wait for exactly this
    // number of entries, so a change here has to be made there too.
    actions.loadCatalog = []() -> QCoro::Task<std::vector<OpenRouterModel>> {
        co_return std::vector<OpenRouterModel> {
            { "z-ai/glm-4.5-air:free", "Z.AI: GLM 4.5 Air (free)", std::nullopt, std::nullopt },
            { "openai/gpt-4o-mini", "OpenAI: GPT-4o-mini", std::nullopt, std::nullopt },
            { "google/gemini-2.5-flash", "Google: Gemini 2.5 Flash", std::nullopt, std::nullopt },
            { "meta-llama/llama-3.3-70b-instruct:free",
                "Meta: Llama 3.3 70B Instruct (free) with a name long enough to be cut short", std::nullopt,
                std::nullopt },
        };
    };
    // The key state is captured by value, since the view asks for it after this function's
    // parameter may be gone.
    actions.keyPresence = [key]() -> QCoro::Task<StoredAPIKey::State> { co_return key; };
    return new TranslationView(actions, preferences());
}

ScreenSheet withKey(const char* name, StoredAPIKey::State key)
{
    return { name, { 760, 900 }, [key] { return ScreenSheets::onWindowBackdrop(screen(key)); },
        [](QWidget* sheet) {
            auto* view = sheet->findChild<TranslationView*>();
            // The catalogue arrives through a coroutine, so the step runs the event loop until the
            // four models are there, for 2000 ms at the longest. The result is not looked at:
            // after a timeout the sheet is pictured as it stands.
            QTest::qWaitFor([view] { return view->catalog().size() == 4; }, 2000);
        } };
}

// Takes three functions where withKey() takes two: one builds the screen, one opens and filters
// the picker, and the last makes the picture itself.
ScreenSheet picker(const char* name, QString query, bool freeOnly)
{
    return { name, { 760, 560 }, [] { return ScreenSheets::onWindowBackdrop(screen(StoredAPIKey::State::present)); },
        [query, freeOnly](QWidget* sheet) {
            auto* view = sheet->findChild<TranslationView*>();
            QTest::qWaitFor([view] { return view->catalog().size() == 4; }, 2000);
            // Opened only after the wait, so the picker starts with the loaded catalogue. The
            // switch and the search text are then set through its own controls, as a user would
            // do.
            view->presentModelPicker();
            if (freeOnly)
                view->modelPicker()->findChild<KitSwitch*>()->setChecked(true);
            view->modelPicker()->searchField()->setText(query);
            QTest::qWait(200); // the switch's knob slides
        },
        [](QWidget* sheet) {
            auto* popup = sheet->findChild<TranslationView*>()->modelPicker();
            // Grabbing the sheet leaves out the popup, which is a window of its own, so the two
            // are grabbed separately and combined.
            QPixmap picture = sheet->grab();
            QPainter painter(&picture);
            // A window's pos() is in screen coordinates and has to be mapped into the sheet. With
            // the sheet at (100, 100) and the popup at (140, 300), it is drawn at (40, 200).
            painter.drawPixmap(sheet->mapFromGlobal(popup->pos()), popup->grab());
            return picture;
        } };
}

// The three key states share one builder, and so do the three picker views. An empty query
// together with `false` shows the whole catalogue.
const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        withKey("translation", StoredAPIKey::State::present),
        withKey("translation-no-key", StoredAPIKey::State::absent),
        withKey("translation-unreadable-key", StoredAPIKey::State::unreadable),
        picker("translation-model-picker", QString(), false),
        picker("translation-model-picker-filtered", QStringLiteral("gpt"), false),
        picker("translation-model-picker-free-only", QString(), true),
    };
} };
} // namespace
