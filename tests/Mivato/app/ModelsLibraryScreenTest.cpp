// The models library as the main window builds it, over a real composition
// root in a temporary home: its store downloads from a local hub that serves
// generated models for two catalogue entries (the catalogue pinned to those
// files), and "Make active" runs the shell's real switch of the engine.
#include "AppFakes.h"
#include "app/AppEnvironment.h"
#include "app/MivatoApp.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "support/CatalogueModel.h"
#include "support/FakeModelHub.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/MainWindowSections.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LanguagePickerPopover.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/SearchListRowView.h"
#include "ui/library/ModelPreparationNotice.h"
#include "ui/library/ModelRowView.h"
#include "ui/library/ModelsLibraryView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
using Kind = ModelDownloadState::Kind;

// Both texts are compared whole with the tooltips of disabled buttons, so a change of wording on
// the screen has to be made here too.
const QString recordingText = QStringLiteral("Mivato can’t switch models while a recording is in progress.");
const QString switchingText = QStringLiteral("Mivato is still getting another model ready.");

// Member order matters, since members are destroyed in reverse: the screen goes before the
// environment it was built from, and both go before the state, preferences, hub and temporary home
// they use.
class ModelsLibraryScreenTest : public ::testing::Test {
protected:
    // The generator scripts run once for the whole suite, and the tests share their output. It is
    // read from here and copied elsewhere, so a test that damages a model file damages its own
    // copy in the temporary home.
    static void SetUpTestSuite()
    {
        generated = new QTemporaryDir;
        test::runModelGenerator(
            "make_nemo_transducer.py", { generated->filePath("tdt"), "--variant", "emit", "--duration", "2" });
        test::runModelGenerator("make_nemo_ctc.py", { generated->filePath("ctc"), "--variant", "emit", "--suffix=" });
    }
    static void TearDownTestSuite() { delete generated; }

    test::TempHome home;
    test::FakeModelHub hub;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    ModelDescriptor large; // the first catalogue entry
    ModelDescriptor small; // the second
    std::unique_ptr<AppEnvironment> environment;
    std::unique_ptr<ModelsLibraryView> screen;
    // How long a transfer may stay below the speed floor; the environment takes it when made.
    std::chrono::milliseconds slowTransferWindow = 30s;

    // Both models have to be published before the environment is made, because makeEnvironment()
    // copies the pinned descriptors into its catalogue.
    void SetUp() override
    {
        large = publish(test::catalogueModel("parakeet-tdt-0.6b-v3-int8"), "tdt");
        small = publish(test::ctcModel(), "ctc");
        environment = makeEnvironment(hub.url());
    }
    // The screen goes first, while the environment is still there. The environment itself lives
    // until the fixture is destroyed, so the wait for running downloads happens with both it and
    // the hub alive.
    void TearDown() override
    {
        screen.reset();
        state.setRecordingState(RecordingState::idle);
        // A transfer still running would outlive the hub.
        test::spinUntil([] { return ModelNetworkGate::runningDownloads() == 0; }, 30s);
    }

    // Serves the generated files of one folder under the entry's own component paths. The
    // descriptor that comes back is pinned to those bytes, and it is the one to use afterwards, as
    // the entry passed in doesn't match the small generated files.
    ModelDescriptor publish(const ModelDescriptor& entry, const QString& folder)
    {
        ModelDescriptor pinned = hub.publish(entry, entry.repoRevision,
            [folder](const QString& path) { return test::readFile(generated->filePath(folder + u'/' + path)); });
        EXPECT_TRUE(pinned.isContentPinned());
        return pinned;
    }

    // A test that needs another hub or another transfer window calls this again and replaces the
    // environment before open(), since the screen is built from the environment current at that
    // time.
    std::unique_ptr<AppEnvironment> makeEnvironment(const QUrl& hubURL)
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        options.modelHub = { .baseUrl = hubURL, .stallTimeoutMs = 5000, .slowTransferWindow = slowTransferWindow };
        QList<ModelDescriptor> catalogue = ModelDescriptor::catalogue();
        // The two published models take the first two places and the other entries stay as they
        // are. The order counts: with both installed and nothing stored, the first one becomes
        // active.
        catalogue[0] = large;
        catalogue[1] = small;
        options.modelCatalogue = catalogue;
        return std::make_unique<AppEnvironment>(state, std::make_shared<test::FakeCapture>(), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options);
    }

    QString folderOf(const ModelDescriptor& model) const
    {
        return home.dataFolder() + "/Models.noindex/" + model.directoryName;
    }
    // Puts a model on disk without a download. The tests call it before open(), so the screen
    // finds the model installed when it is built.
    void installFiles(const ModelDescriptor& model, const QString& generatedFolder)
    {
        for (const QString& path : model.componentPaths())
            test::writeFile(
                folderOf(model) + u'/' + path, test::readFile(generated->filePath(generatedFolder + u'/' + path)));
    }

    // The screen the main window builds for its models-library section.
    ModelsLibraryView& open()
    {
        const MainWindowInputs inputs = MivatoApp::mainWindowInputs(state, *environment, [] { return nullptr; });
        QWidget* built = MainWindowSections::standIns().modelsLibrary(inputs, {});
        // The section comes back as a plain widget without a parent, so the fixture takes
        // ownership of it here.
        screen.reset(qobject_cast<ModelsLibraryView*>(built));
        EXPECT_NE(screen, nullptr);
        screen->resize(720, 900);
        // A child widget counts as visible only once its window is shown, and the tests check
        // visibility as well as presence.
        screen->show();
        return *screen;
    }
    // Looks the row up anew on each call. Its controls come and go with the model's state, so the
    // tests fetch them again after a step instead of keeping pointers. The model has to be in the
    // catalogue, as the result is dereferenced unchecked.
    ModelRowView& row(const ModelDescriptor& model) { return *screen->row(model.identifier); }
    // Reads the badge on the screen, not the preference; the tests check the stored identifier
    // separately.
    bool isActive(const ModelDescriptor& model) { return row(model).activeBadge() != nullptr; }
    // This is also true before a switch has begun, so a wait that starts with a download pairs it
    // with isActive().
    bool settled() { return !screen->library().isSwitchingAny(); }
    qsizetype fileRequests(const QString& path, bool ranged = false) const { return hub.fileRequests(path, ranged); }

    // The small model's download fails as `failing` makes the hub misbehave,
    // says it was interrupted, keeps what arrived, and the retry asks only
    // for the rest.
    void failThenResume(const test::FakeModelHub::Switches& failing)
    {
        // The hub's behaviour is set before the download is pressed, so the first transfer already
        // meets it.
        hub.configure(failing);
        open();
        row(small).downloadButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return row(small).retryButton() != nullptr; }, 30s));
        EXPECT_EQ(row(small).downloadFailure(),
            QStringLiteral("The download was interrupted. Retrying picks up where it stopped — you won’t start over."));
        // The bytes that arrived stay in a file beside the final name, which gives the retry
        // something to continue from.
        EXPECT_GT(QFileInfo(folderOf(small) + "/model.onnx.partial").size(), 0);

        // An empty set of switches makes the hub behave again before the retry; otherwise the
        // second transfer would fail like the first.
        hub.configure({});
        row(small).retryButton()->click();
        EXPECT_EQ(row(small).downloadFailure(), QString());
        ASSERT_TRUE(test::spinUntil([&] { return isActive(small) && settled(); }, 60s));
        // One ranged request for the file shows that the retry continued the transfer instead of
        // starting at the first byte.
        EXPECT_EQ(fileRequests("model.onnx", true), 1);
    }

    static QTemporaryDir* generated;
};
QTemporaryDir* ModelsLibraryScreenTest::generated = nullptr;
} // namespace

TEST_F(ModelsLibraryScreenTest, TheFirstInstallBecomesTheDictationModelAndASecondLeavesItAlone)
{
    ModelsLibraryView& view = open();
    ASSERT_EQ(view.rows().size(), std::size_t(5));
    EXPECT_NE(view.emptyState(), nullptr);
    bool noticeShown = false;
    // The notice exists only while the engine is being prepared and could come and go between two
    // polls of the wait below, so it is caught from the change signal.
    QObject::connect(&view.library(), &ModelsLibraryModel::changed, [&] {
        if (ModelPreparationNotice* notice = row(large).preparationNotice()) {
            noticeShown = true;
            EXPECT_EQ(notice->title(), QStringLiteral("Getting this model ready for the first time"));
        }
    });

    ASSERT_NE(row(large).downloadButton(), nullptr);
    row(large).downloadButton()->click();
    // No events are processed between the click and these checks: the progress bar and its first
    // caption have to be there as soon as the click returns.
    ASSERT_NE(row(large).progressBar(), nullptr);
    EXPECT_EQ(row(large).downloadCaption(), QStringLiteral("Looking up the model files…"));
    // The download and the switch that follows it are both covered by this wait; a finished
    // download alone doesn't bring the badge.
    ASSERT_TRUE(test::spinUntil([&] { return isActive(large) && settled(); }, 60s));
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(view.library().downloadState(large.identifier).kind, Kind::ready);
    EXPECT_EQ(row(large).progressBar(), nullptr);
    EXPECT_EQ(row(large).switchFailure(), QString());
    EXPECT_EQ(preferences.activeModelIdentifier(), large.identifier);
    EXPECT_TRUE(preferences.preparedModelIdentifiers().contains(large.identifier));
    EXPECT_NE(environment->engine(), nullptr);
    EXPECT_EQ(view.emptyState(), nullptr);
    EXPECT_GT(view.library().totalSizeBytes(), 0);

    row(small).downloadButton()->click();
    // For the second model the offer to make it active marks the end of the install. No switch may
    // follow, because a dictation model is already in place.
    ASSERT_TRUE(test::spinUntil([&] { return row(small).makeActiveButton() != nullptr; }, 60s));
    EXPECT_TRUE(settled());
    EXPECT_TRUE(isActive(large));
    EXPECT_FALSE(isActive(small));
    EXPECT_EQ(preferences.activeModelIdentifier(), large.identifier);
}

TEST_F(ModelsLibraryScreenTest, MakeActiveSwitchesTheEngineAndAFailedLoadStaysUntilTheNextAttempt)
{
    installFiles(large, "tdt");
    installFiles(small, "ctc");
    ModelsLibraryView& view = open();
    ASSERT_TRUE(isActive(large)); // nothing stored: the first installed model
    // Holding the old engine keeps its address taken, so the comparison after the switch can't be
    // fooled by a new engine allocated in the same spot.
    const std::shared_ptr<ASREngine> before = environment->engine();

    row(small).makeActiveButton()->click();
    // The switch starts within the click, so the notice and the other row's refusal can be checked
    // before any waiting.
    ASSERT_NE(row(small).preparationNotice(), nullptr);
    // While it runs, the other rows refuse with the switching text.
    ASSERT_NE(row(large).removeButton(), nullptr);
    EXPECT_FALSE(row(large).removeButton()->isEnabled());
    EXPECT_EQ(row(large).removeButton()->toolTip(), switchingText);
    ASSERT_TRUE(test::spinUntil([&] { return isActive(small) && settled(); }, 60s));
    EXPECT_EQ(row(small).preparationNotice(), nullptr);
    EXPECT_EQ(preferences.activeModelIdentifier(), small.identifier);
    EXPECT_NE(environment->engine(), nullptr);
    EXPECT_NE(environment->engine(), before);
    EXPECT_TRUE(row(large).removeButton()->isEnabled());

    // A model file that is there but cannot be loaded.
    test::writeFile(folderOf(large) + "/encoder.int8.onnx", QByteArray(4096, 'x'));
    const QString failure = QStringLiteral("Mivato could not load Parakeet TDT 0.6B v3 (int8).");
    // The damaged file still exists, so the row keeps offering the switch and the fault shows only
    // on loading. The small model is active by now, so its files are untouched.
    row(large).makeActiveButton()->click();
    // Waiting for settled() alone is enough here: the click has already started the switch, and a
    // failed one never brings the badge.
    ASSERT_TRUE(test::spinUntil([&] { return settled(); }, 60s));
    EXPECT_EQ(row(large).switchFailure(), failure);
    // A failed load leaves the previous model active, both on the screen and in the preferences.
    EXPECT_TRUE(isActive(small));
    EXPECT_EQ(preferences.activeModelIdentifier(), small.identifier);

    row(large).makeActiveButton()->click();
    // The new attempt clears the old message at once. As the file is still damaged, the same
    // message returns when the attempt ends.
    EXPECT_EQ(row(large).switchFailure(), QString());
    EXPECT_NE(row(large).preparationNotice(), nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return settled(); }, 60s));
    EXPECT_EQ(row(large).switchFailure(), failure);
}

TEST_F(ModelsLibraryScreenTest, WhileRecordingNothingSwitchesAndTheActiveFilesStay)
{
    installFiles(large, "tdt");
    installFiles(small, "ctc");
    state.setRecordingState(RecordingState::recording);
    open();
    ASSERT_TRUE(isActive(large));
    // Switching to another model and removing the active one are refused for the same reason,
    // which is also given to assistive technology.
    for (QAbstractButton* refused : { row(small).makeActiveButton(), row(large).removeButton() }) {
        ASSERT_NE(refused, nullptr);
        EXPECT_FALSE(refused->isEnabled());
        EXPECT_EQ(refused->toolTip(), recordingText);
        EXPECT_EQ(refused->accessibleDescription(), recordingText);
    }
    // The inactive model isn't used by the recording, so it may still be removed.
    EXPECT_TRUE(row(small).removeButton()->isEnabled());
}

TEST_F(ModelsLibraryScreenTest, TheConfirmationCancelsOrRemovesAndTheScreenReadsTheDiskAgain)
{
    installFiles(large, "tdt");
    installFiles(small, "ctc");
    ModelsLibraryView& view = open();
    const std::int64_t sizeBefore = view.library().totalSizeBytes();
    ASSERT_GT(sizeBefore, 0);
    // The raw stored value is kept, whatever it is, even unset, so that cancelling can be shown to
    // write nothing.
    const auto storedBefore = store.value(QStringLiteral("activeModelIdentifier"));

    row(small).removeButton()->click();
    ASSERT_NE(view.confirmation(), nullptr);
    EXPECT_TRUE(view.confirmation()->isVisible());
    EXPECT_EQ(view.confirmation()->explanation(),
        QStringLiteral("“Parakeet TDT-CTC 110M” will be removed from this computer."));
    view.confirmation()->cancelButton()->click();
    // Cancelling drops the pending removal at once, while the dialog itself goes a little later,
    // hence the wait that follows.
    EXPECT_EQ(view.library().pendingRemoval(), std::nullopt);
    ASSERT_TRUE(test::spinUntil([&] { return view.confirmation() == nullptr; }, 5s));
    EXPECT_TRUE(QFileInfo::exists(folderOf(small)));
    EXPECT_EQ(store.value(QStringLiteral("activeModelIdentifier")), storedBefore);
    EXPECT_EQ(view.library().totalSizeBytes(), sizeBefore);

    row(small).removeButton()->click();
    view.confirmation()->destructiveButton()->click();
    // The download button comes back once the removal is done and the row no longer counts the
    // model as installed.
    ASSERT_TRUE(test::spinUntil([&] { return row(small).downloadButton() != nullptr; }, 10s));
    EXPECT_FALSE(QFileInfo::exists(folderOf(small)));
    EXPECT_LT(view.library().totalSizeBytes(), sizeBefore);
    // The amount depends on the generated files, so just the fixed end of the line is compared.
    EXPECT_TRUE(view.diskLine().endsWith(QStringLiteral(" used on this computer")));
    EXPECT_TRUE(isActive(large));
    EXPECT_EQ(row(small).removalFailure(), QString());
}

TEST_F(ModelsLibraryScreenTest, RemovingTheActiveModelMakesTheFallbackTheDictationModel)
{
    installFiles(large, "tdt");
    installFiles(small, "ctc");
    // The choice is stored explicitly here, so the later change of the preference to the small
    // model has to come from the removal.
    preferences.setActiveModelIdentifier(large.identifier);
    ModelsLibraryView& view = open();

    row(large).removeButton()->click();
    EXPECT_EQ(view.confirmation()->explanation(),
        QStringLiteral("Removing “Parakeet TDT 0.6B v3 (int8)” stops dictation from working until you pick another "
                       "model. Your history and settings stay. Transcribing files and links stops as well — including "
                       "watched folders and files opened with Mivato. “Parakeet TDT-CTC 110M” is already installed — "
                       "make it active to keep dictating."));
    view.confirmation()->destructiveButton()->click();
    // Nobody presses "Make active" here: the removal itself starts the switch to the remaining
    // model. The wait needs both conditions, as the stored identifier alone doesn't show that the
    // switch is over.
    ASSERT_TRUE(
        test::spinUntil([&] { return preferences.activeModelIdentifier() == small.identifier && settled(); }, 60s));
    EXPECT_TRUE(isActive(small));
    EXPECT_TRUE(preferences.preparedModelIdentifiers().contains(small.identifier));
    EXPECT_NE(environment->engine(), nullptr);
    EXPECT_NE(row(large).downloadButton(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folderOf(large)));
}

TEST_F(ModelsLibraryScreenTest, AnUnreachableHostExplainsItselfWithoutRetry)
{
    // Listening picks a free port, and closing the server leaves that port with no listener, so
    // the connection is refused without any outside network.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    environment = makeEnvironment(nowhere);
    open();

    row(small).downloadButton()->click();
    ASSERT_TRUE(test::spinUntil([&] { return !row(small).downloadFailure().isEmpty(); }, 30s));
    EXPECT_TRUE(row(small).downloadFailure().startsWith(QStringLiteral("Mivato can’t reach the model host.")));
    // Unlike an interrupted transfer, this failure offers no retry; the ordinary download button
    // stays for another attempt.
    EXPECT_EQ(row(small).retryButton(), nullptr);
    EXPECT_NE(row(small).downloadButton(), nullptr);
}

TEST_F(ModelsLibraryScreenTest, AnInterruptedDownloadResumesOnRetry)
{
    // The cut is set for model.onnx alone, after 4000 bytes, so a partial file is left for the
    // retry to continue.
    failThenResume({ .cutAfter = { { "model.onnx", 4000 } } });
}

// A byte every 1.5 s never stalls the transfer, but stays below the floor of
// 1 KiB/s, over a window shortened to 2 s here.
TEST_F(ModelsLibraryScreenTest, ATricklingDownloadIsInterruptedAndResumesOnRetry)
{
    // SetUp() has already made an environment with the 30 s window, so the shorter one takes
    // effect only through the new environment made next.
    slowTransferWindow = 2s;
    environment = makeEnvironment(hub.url());
    // One byte per 1.5 s gives one or two bytes in the 2 s window, far below the 2048 that 1 KiB/s
    // asks for. The gaps stay under the 5 s stall timeout, so it is the speed floor that ends the
    // transfer.
    failThenResume({ .throttled = { "model.onnx" }, .throttleInterval = 1500ms });
}

TEST_F(ModelsLibraryScreenTest, ASecondPressJoinsTheRunningInstall)
{
    // Slowing the small tokens file keeps the install running long enough for a second press.
    hub.configure({ .throttled = { "tokens.txt" } });
    ModelsLibraryView& view = open();
    row(small).downloadButton()->click();
    // The second press has to come after the first has reached the hub, or it would not meet a
    // running transfer.
    ASSERT_TRUE(test::spinUntil([&] { return fileRequests("tokens.txt") > 0; }, 30s));
    ASSERT_NE(row(small).downloadButton(), nullptr);
    EXPECT_TRUE(row(small).downloadButton()->isEnabled());
    row(small).downloadButton()->click();
    EXPECT_NE(row(small).progressBar(), nullptr);

    ASSERT_TRUE(test::spinUntil([&] { return isActive(small) && settled(); }, 120s));
    EXPECT_EQ(view.library().downloadState(small.identifier).kind, Kind::ready);
    std::map<QByteArray, int> requested;
    // Other requests to the hub, such as those that look up the files, are left out of the count.
    // The two model files with one request each show that the second press started no transfer of
    // its own.
    for (const auto& request : hub.requests())
        if (request.path.contains("/resolve/"))
            ++requested[request.path];
    EXPECT_EQ(requested.size(), std::size_t(2));
    for (const auto& [path, count] : requested)
        EXPECT_EQ(count, 1) << path.constData();
}

TEST_F(ModelsLibraryScreenTest, ThePickerSavesTheLanguageAndAutoRemovesIt)
{
    ModelsLibraryView& view = open();
    LanguagePickerView* picker = row(large).languagePicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(row(small).languagePicker(), nullptr); // English only: no choice

    picker->present();
    // Typing "ger" narrows the list to German and Return takes it, so "de" is stored under the
    // identifier of this model.
    QTest::keyClicks(picker->popover()->searchField(), "ger");
    QTest::keyClick(picker->popover()->searchField(), Qt::Key_Return);
    EXPECT_EQ(preferences.modelLanguages(), (std::map<QString, QString> { { large.identifier, "de" } }));
    EXPECT_EQ(picker->language(), ASRLanguage { "de" });
    EXPECT_EQ(view.library().selectedLanguage(large.identifier), ASRLanguage { "de" });

    picker->present();
    SearchListRowView* automatic = nullptr;
    // The automatic choice is the row without a language code. Rows that a search has hidden can
    // still be found as children, so only visible ones count.
    for (auto* choice : picker->popover()->findChildren<SearchListRowView*>())
        if (choice->isVisible() && !choice->row().code)
            automatic = choice;
    ASSERT_NE(automatic, nullptr);
    QTest::mouseClick(automatic, Qt::LeftButton);
    // Going back to automatic removes the model's entry instead of storing an empty code, which
    // leaves the map empty and the picker without a language.
    EXPECT_TRUE(preferences.modelLanguages().empty());
    EXPECT_EQ(picker->language(), std::nullopt);
}
