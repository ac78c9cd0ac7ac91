// The models library's rules and texts, its bookkeeping of downloads and
// switches, and the screen over a store whose removal fails.
#include "base/ASRLanguageCatalogue.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelStore.h"
#include "support/CatalogueModel.h"
#include "support/SpinUntil.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/LanguagePickerButton.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoActiveBadge.h"
#include "ui/library/ModelLicenseLink.h"
#include "ui/library/ModelPreparationNotice.h"
#include "ui/library/ModelRowView.h"
#include "ui/library/ModelScoreBar.h"
#include "ui/library/ModelsLibraryModel.h"
#include "ui/library/ModelsLibraryView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
using Kind = ModelDownloadState::Kind;

// Installed models as listed; `remove` fails with `removeFailure` when set.
class ListedModelStore : public ModelStore {
public:
    // Public so that a test can fill it before it builds the library or the screen. It stays as
    // set: remove() does not take the model out, even when it succeeds.
    QList<ModelDescriptor> installed;
    // The text comes back as the message of the exception, and the screen shows it after its own
    // words.
    std::optional<std::string> removeFailure;

    QList<ModelDescriptor> installedModels() const override { return installed; }
    QCoro::Task<void> install(ModelDescriptor, DownloadProgress, std::stop_token) override { co_return; }
    void verify(const ModelDescriptor&) const override { }
    void remove(const ModelDescriptor&) const override
    {
        if (removeFailure)
            throw std::runtime_error(*removeFailure);
    }
};

const ModelDescriptor& v3()
{
    return test::catalogueModel("parakeet-tdt-0.6b-v3-int8");
}
const ModelDescriptor& ctc()
{
    return test::ctcModel();
}
const ModelDescriptor& whisperSmall()
{
    return test::catalogueModel("whisper-small-216mb");
}

// Supplies just the store and a fixed library size. A test that needs more, such as the recording
// state, adds it to the result before moving that into the library.
ModelsLibraryModel::Inputs inputsOver(std::shared_ptr<ModelStore> store)
{
    ModelsLibraryModel::Inputs inputs;
    inputs.store = std::move(store);
    inputs.librarySizeProvider = [] { return std::int64_t { 0 }; };
    return inputs;
}
} // namespace

TEST(ModelsLibraryRules, RowActionsFollowInstalledAndActive)
{
    // Every case looks at the row of the same model, v3, while the installed list and the active
    // model vary. In the first it is not installed, so downloading is the one action. Once
    // installed it can be removed, and it can be made active unless it already is.
    const struct {
        QList<ModelDescriptor> installed;
        std::optional<ModelDescriptor> active;
        bool isInstalled;
        bool isActive;
        std::vector<ModelRowAction> actions;
    } cases[] = {
        { { ctc() }, ctc(), false, false, { ModelRowAction::download } },
        { { v3(), ctc() }, ctc(), true, false, { ModelRowAction::makeActive, ModelRowAction::remove } },
        { { v3() }, v3(), true, true, { ModelRowAction::remove } },
    };
    for (const auto& c : cases) {
        const ModelRow row = ModelRow::make(v3(), c.installed, c.active);
        EXPECT_EQ(row.isInstalled, c.isInstalled);
        EXPECT_EQ(row.isActive, c.isActive);
        EXPECT_EQ(row.actions(), c.actions);
    }
}

TEST(ModelsLibraryRules, SwitchRefusalNamesTheRecordingFirst)
{
    const QString recording = QStringLiteral("Mivato can’t switch models while a recording is in progress.");
    const QString switching = QStringLiteral("Mivato is still getting another model ready.");
    EXPECT_EQ(ModelsLibraryModel::switchRefusal(false, false), std::nullopt);
    EXPECT_EQ(ModelsLibraryModel::switchRefusal(true, false), recording);
    EXPECT_EQ(ModelsLibraryModel::switchRefusal(false, true), switching);
    // With both reasons present the recording wins, and one reason is shown, not two.
    EXPECT_EQ(ModelsLibraryModel::switchRefusal(true, true), recording);
}

TEST(ModelsLibraryRules, LanguageSummaryPrefersTheNote)
{
    // A copy, so that the changes below do not reach the catalogue's own descriptor, which other
    // tests use.
    ModelDescriptor model = v3();
    // A note replaces the count altogether. Without one the number decides between singular and
    // plural, and 0 takes the plural.
    const struct {
        std::optional<QString> note;
        int count;
        const char* summary;
    } cases[] = {
        { QStringLiteral("English only"), 1, "English only" },
        { std::nullopt, 25, "25 languages" },
        { std::nullopt, 1, "1 language" },
        { std::nullopt, 0, "0 languages" },
    };
    for (const auto& c : cases) {
        model.languageNote = c.note;
        model.languageCount = c.count;
        EXPECT_EQ(ModelsLibraryModel::languageSummary(model), QString::fromUtf8(c.summary));
    }
}

TEST(ModelsLibraryRules, ElapsedTextCountsWholeSecondsFromZero)
{
    // Fractions are cut off, not rounded: 65.9 becomes 65 seconds, shown as 1:05. Minutes run on
    // past the hour, so 3600 reads 60:00. A negative time, as after the clock was set back, stays
    // at 0:00.
    const struct {
        double seconds;
        const char* text;
    } cases[]
        = { { 0, "0:00 elapsed" }, { 65.9, "1:05 elapsed" }, { 3600, "60:00 elapsed" }, { -12.5, "0:00 elapsed" } };
    for (const auto& c : cases)
        EXPECT_EQ(ModelPreparationNotice::elapsedText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;

    // The line is redrawn on whole seconds after the start, also before it.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'000'000'250);
    // Exactly on a step the answer is a full 1000 and not 0, so a timer armed with it does not
    // fire again at once.
    EXPECT_EQ(ModelPreparationNotice::millisecondsToNextSecond(start, start), 1000);
    // 1300 ms in, the next step lies at 2000 ms, which leaves 700. At 300 ms before the start the
    // next step is the start itself.
    EXPECT_EQ(ModelPreparationNotice::millisecondsToNextSecond(start, start.addMSecs(1300)), 700);
    EXPECT_EQ(ModelPreparationNotice::millisecondsToNextSecond(start, start.addMSecs(-300)), 300);
}

TEST(ModelsLibraryRules, ScoreBarIsOneElementWithItsScoreAndCaption)
{
    // A score of 0 means that there is none: the caption is spoken alone, without "0 out of 5".
    const struct {
        int score;
        const char* value;
    } cases[] = { { 0, "not measured" }, { 3, "3 out of 5. not measured" }, { 5, "5 out of 5. not measured" } };
    for (const auto& c : cases) {
        ModelScoreBar bar(QStringLiteral("Quality"), c.score, QStringLiteral("not measured"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Quality score"));
        EXPECT_EQ(accessible->text(QAccessible::Value), QString::fromUtf8(c.value));
        // No children, so a screen reader stops once at the bar instead of walking through its
        // parts.
        EXPECT_EQ(accessible->childCount(), 0);
    }
}

TEST(ModelsLibraryRules, DefaultLanguageReadsKnownCodesOnly)
{
    // The preference maps model identifiers to language codes. One entry of the wrong type, the
    // number 3, voids the whole map, so even the valid "de" is not used. Case does not matter
    // ("EN" is found as "en"), an unknown code gives nothing, and neither does an entry for
    // another model.
    const struct {
        PreferenceStore::Value languages;
        std::optional<QString> expected;
    } cases[] = {
        { { { "parakeet-tdt-0.6b-v3-int8", "de" }, { "whisper-small-216mb", 3 } }, std::nullopt },
        { { { "parakeet-tdt-0.6b-v3-int8", "EN" } }, QStringLiteral("en") },
        { { { "parakeet-tdt-0.6b-v3-int8", "xx" } }, std::nullopt },
        { { { "whisper-small-216mb", "fr" } }, std::nullopt },
    };
    for (const auto& c : cases) {
        MemoryPreferenceStore preferences;
        preferences.setValue(QStringLiteral("modelLanguages"), c.languages);
        const auto language = ModelsLibraryModel::defaultLanguage(preferences, v3());
        // Compares the code alone, with an absent language turned into an absent code; on failure
        // the stored value is printed.
        EXPECT_EQ(language ? std::optional(language->code) : std::nullopt, c.expected) << c.languages.dump();
    }
}

TEST(ModelsLibraryRules, RemovalMessageWarnsOnlyForTheActiveModel)
{
    // For a model that is not active the message stays short, whatever else is installed.
    EXPECT_EQ(ModelsLibraryModel::removalMessage(ctc(), false, { v3(), ctc() }),
        QStringLiteral("“Parakeet TDT-CTC 110M” will be removed from this computer."));
    const QString stops = QStringLiteral(
        "Removing “Parakeet TDT-CTC 110M” stops dictation from working until you pick another model. Your history "
        "and settings stay. Transcribing files and links stops as well — including watched folders and files opened "
        "with Mivato.");
    // The list holds the active model itself, which must not be suggested as its own replacement.
    EXPECT_EQ(ModelsLibraryModel::removalMessage(ctc(), true, { ctc() }), stops);
    // Two other models would do, yet one is named: v3, the first of them in the list.
    EXPECT_EQ(ModelsLibraryModel::removalMessage(ctc(), true, { v3(), ctc(), whisperSmall() }),
        stops
            + QStringLiteral(" “Parakeet TDT 0.6B v3 (int8)” is already installed — make it active to keep "
                             "dictating."));
}

TEST(ModelsLibraryModelTest, ReportsOfAFinishedDownloadAreDropped)
{
    ModelsLibraryModel library(inputsOver(std::make_shared<ListedModelStore>()));
    const QString id = ctc().identifier;

    // The returned ticket has to accompany every later report and the finish, so that the library
    // can tell one download from the next.
    const auto first = library.beginDownload(id);
    library.reportProgress(first, DownloadPhase::downloading(1, 2), 0.5, id);
    EXPECT_EQ(library.downloadState(id), ModelDownloadState::running(DownloadPhase::downloading(1, 2), 0.5));
    library.finishDownload(first, id, ModelDownloadState::ready());
    // Comes after the finish, as a report still queued from another thread might. It must not turn
    // the finished state back into a running one.
    library.reportProgress(first, DownloadPhase::downloading(2, 2), 0.9, id);
    EXPECT_EQ(library.downloadState(id).kind, Kind::ready);

    // A second press joins the install: only the latest download speaks.
    const auto again = library.beginDownload(id);
    const auto joined = library.beginDownload(id);
    library.reportProgress(again, DownloadPhase::listing(), 0.1, id);
    library.finishDownload(again, id, ModelDownloadState::failed(QStringLiteral("gone"), true));
    // Beginning the second download reset the state to listing at 0, and that is what remains. The
    // 0.1 and the failure carry the superseded ticket, so neither reaches the row.
    EXPECT_EQ(library.downloadState(id), ModelDownloadState::running(DownloadPhase::listing(), 0));
    library.reportProgress(joined, DownloadPhase::compiling(), 0.95, id);
    library.finishDownload(joined, id, ModelDownloadState::ready());
    // The same late report once more, now with the latest ticket: being the newest does not help
    // after the finish.
    library.reportProgress(joined, DownloadPhase::compiling(), 0.99, id);
    EXPECT_EQ(library.downloadState(id).kind, Kind::ready);
}

TEST(ModelsLibraryModelTest, TheActiveModelsFilesStayWhileTheyAreInUse)
{
    auto store = std::make_shared<ListedModelStore>();
    store->installed = { v3(), ctc() };
    // Both flags are captured by reference, so the loop can change the answers while one library
    // stays in place. They are declared before the library and therefore outlive it.
    bool recording = false;
    bool queueBusy = false;
    ModelsLibraryModel::Inputs inputs = inputsOver(store);
    inputs.isRecording = [&] { return recording; };
    inputs.isQueueBusy = [&] { return queueBusy; };
    ModelsLibraryModel library(std::move(inputs));
    const ModelRow& active = library.rows()[0];
    const ModelRow& other = library.rows()[1];
    // The expected refusals below rest on this: v3 is the active model and the second row is
    // merely installed.
    ASSERT_TRUE(active.isActive);

    // A refusal protects just the model in use. The other row stays removable during a recording
    // and while the queue works.
    const struct {
        bool recording, queueBusy;
        std::optional<QString> active, other;
    } cases[] = {
        { false, false, std::nullopt, std::nullopt },
        { true, false, QStringLiteral("Mivato can’t switch models while a recording is in progress."), std::nullopt },
        { false, true, QStringLiteral("Mivato can’t switch models while files or links are being transcribed."),
            std::nullopt },
    };
    for (const auto& c : cases) {
        recording = c.recording;
        queueBusy = c.queueBusy;
        EXPECT_EQ(library.removeRefusal(active), c.active);
        EXPECT_EQ(library.removeRefusal(other), c.other);
    }
}

TEST(ModelsLibraryViewTest, AFailedRemovalIsShownUnderItsRow)
{
    auto store = std::make_shared<ListedModelStore>();
    store->installed = { v3(), ctc() };
    // Set before the screen exists; from here on every removal through this store throws.
    store->removeFailure = "the folder is read-only";
    ModelsLibraryView screen(inputsOver(store));
    screen.show();
    ModelRowView* row = screen.row(ctc().identifier);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->removeButton(), nullptr);

    row->removeButton()->click();
    ASSERT_NE(screen.confirmation(), nullptr);
    EXPECT_EQ(screen.confirmation()->explanation(),
        QStringLiteral("“Parakeet TDT-CTC 110M” will be removed from this computer."));
    screen.confirmation()->destructiveButton()->click();
    // The question is settled as soon as it is answered, without waiting for the removal and its
    // outcome.
    EXPECT_EQ(screen.library().pendingRemoval(), std::nullopt);

    // The failure arrives later than the click, so the row is polled until its text appears.
    ASSERT_TRUE(test::spinUntil([&] { return !row->removalFailure().isEmpty(); }, 10s));
    EXPECT_EQ(
        row->removalFailure(), QStringLiteral("Couldn’t remove “Parakeet TDT-CTC 110M”: the folder is read-only"));
    EXPECT_NE(row->removeButton(), nullptr); // still installed
}

TEST(ModelsLibraryViewTest, TabReachesEachCardsControlsAndTheCardsSpeakTheirState)
{
    auto store = std::make_shared<ListedModelStore>();
    store->installed = { v3() };
    // Collects the addresses in place of opening a browser; returning true reports them as
    // handled. Declared before the screen because the opener refers to it.
    QList<QUrl> opened;
    ModelsLibraryView screen(inputsOver(store), LinkOpener([&](const QUrl& url) {
        opened << url;
        return true;
    }));
    screen.show();
    ModelRowView* active = screen.row(v3().identifier);
    ModelRowView* other = screen.row(ctc().identifier);
    ASSERT_NE(active->activeBadge(), nullptr);
    EXPECT_EQ(active->activeBadge()->accessibleName(), QStringLiteral("Active model"));
    // Sizes are in decimal megabytes. The second model has a language note, which takes the place
    // of a count.
    EXPECT_EQ(active->detailLine(), QStringLiteral("670.5 MB · 25 languages"));
    EXPECT_EQ(other->detailLine(), QStringLiteral("458.2 MB · English only"));

    // Walks the window's focus chain once round. The chain is circular, so it comes back to the
    // card and the loop ends. It also passes through the other cards, so a widget counts if it
    // lies inside this one, accepts Tab and is not hidden within the card.
    auto tabStops = [](QWidget* card) {
        std::vector<QWidget*> stops;
        for (QWidget* next = card->nextInFocusChain(); next != card; next = next->nextInFocusChain())
            if (card->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(card))
                stops.push_back(next);
        return stops;
    };
    // The order is checked as well as the set: what acts on the model comes before the licence
    // link. The card that is not installed offers the download in place of removal and language.
    EXPECT_EQ(tabStops(active),
        (std::vector<QWidget*> { static_cast<QWidget*>(active->removeButton()),
            static_cast<QWidget*>(active->languagePicker()->button()), active->licenseLink() }));
    EXPECT_EQ(tabStops(other),
        (std::vector<QWidget*> { static_cast<QWidget*>(other->downloadButton()), other->licenseLink() }));

    other->licenseLink()->click();
    EXPECT_EQ(opened, QList<QUrl> { ctc().license.url });

    const auto ticket = screen.library().beginDownload(ctc().identifier);
    // Just below the end on purpose: 0.999 has to be spoken as 99 percent, rounded down, so that
    // 100 is not announced while work remains.
    screen.library().reportProgress(ticket, DownloadPhase::downloading(0, 2), 0.999, ctc().identifier);
    GradientProgressBar* bar = other->progressBar();
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Downloading model"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("99 percent"));
    EXPECT_EQ(other->downloadCaption(), QStringLiteral("Downloading — file 0 of 2"));
    // The button stays usable during a download because a second press joins the one already
    // running.
    EXPECT_TRUE(other->downloadButton()->isEnabled());
}
