// The onboarding window's speech-model stage as the application builds it:
// the real container over a real composition root in a temporary home, whose
// model store downloads from a local hub that serves a generated model under
// the default model's repository and revision, the catalogue pinned to those
// files.
#include "AppFakes.h"
#include "app/AppEnvironment.h"
#include "app/MivatoApp.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "support/FakeModelHub.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/onboarding/ModelDownloadRing.h"
#include "ui/onboarding/ModelDownloadStepView.h"
#include "ui/onboarding/OnboardingContainerView.h"
#include "ui/onboarding/OnboardingFlow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
using Kind = ModelDownloadState::Kind;

// Members are destroyed in reverse order of declaration: the window goes before the environment it
// was built on, and the environment before the hub, the preferences and the temporary home it
// uses. Keep that order when adding members.
class OnboardingModelStepTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The generator runs once for the whole suite and every test reads the same files, so a
        // test must copy them and not change them in place.
        generated = new QTemporaryDir;
        test::runModelGenerator("make_nemo_transducer.py", { generated->path(), "--variant", "emit" });
    }
    static void TearDownTestSuite() { delete generated; }

    test::TempHome home;
    test::FakeModelHub hub;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    ModelDescriptor model;
    std::unique_ptr<AppEnvironment> environment;
    std::unique_ptr<QWidget> window;
    int finished = 0;

    void SetUp() override
    {
        const ModelDescriptor& base = ModelDescriptor::defaultDescriptor();
        model = hub.publish(
            base, base.repoRevision, [](const QString& path) { return test::readFile(generated->filePath(path)); });
        // A fatal failure here leaves SetUp before the environment is built, and GoogleTest then
        // skips the test body, so no test runs on a null environment.
        ASSERT_TRUE(model.isContentPinned());
        environment = makeEnvironment(hub.url());
    }
    void TearDown() override
    {
        // The page has to go while its environment still exists. The download count read next
        // belongs to the process and not to this fixture, so a leftover transfer would also show
        // up in the next test's waits.
        window.reset();
        // A transfer still running would outlive the hub.
        test::spinUntil([] { return ModelNetworkGate::runningDownloads() == 0; }, 30s);
    }

    // Needs `model` to be set already. The address is a parameter so that a test can swap in a
    // second environment that points elsewhere but has the same pinned catalogue.
    std::unique_ptr<AppEnvironment> makeEnvironment(const QUrl& hubURL)
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        options.modelHub = { hubURL, 5000 };
        QList<ModelDescriptor> catalogue = ModelDescriptor::catalogue();
        // The matching entry is overwritten in place, so the order and number of models stay as
        // they are. Without a match the catalogue would silently keep its own entry and not the
        // hub's files.
        for (ModelDescriptor& entry : catalogue)
            if (entry.identifier == model.identifier)
                entry = model;
        options.modelCatalogue = catalogue;
        return std::make_unique<AppEnvironment>(state, std::make_shared<test::FakeCapture>(), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options);
    }

    // Has to mirror the layout the store uses on disk: files planted in another folder would not
    // be found, and the page would turn to the hub.
    QString modelFolder() const { return home.dataFolder() + "/Models.noindex/" + model.directoryName; }
    // Writes straight to disk, past the store, as if an earlier install had left the files. Call
    // it before open(), because the page checks the folder by itself once it is up.
    void installFiles(const QStringList& paths)
    {
        for (const QString& path : paths)
            test::writeFile(modelFolder() + u'/' + path, test::readFile(generated->filePath(path)));
    }

    // The onboarding window on the stage saved in the preferences.
    OnboardingContainerView& open(OnboardingStage stage = OnboardingStage::model)
    {
        // The flow picks its starting stage from the preferences, so the stage must be saved
        // before the flow is built.
        preferences.setOnboardingStage(stage);
        window = std::make_unique<QWidget>();
        QWidget* flow = MivatoApp::defaultOnboardingFlow(*environment, [this] { ++finished; });
        // The parent takes ownership, so window.reset() deletes the flow too and the returned
        // reference is good only until then. The cast below is unchecked and relies on the default
        // flow being an OnboardingContainerView.
        flow->setParent(window.get());
        window->show();
        return *static_cast<OnboardingContainerView*>(flow);
    }
    // Null while the container shows another stage's step.
    static ModelDownloadStepView* page(const OnboardingContainerView& container)
    {
        return qobject_cast<ModelDownloadStepView*>(container.step());
    }
    // Looks the page up again on every poll, because the container can replace its step in the
    // meantime. A missing page counts as not there yet.
    static bool reaches(const OnboardingContainerView& container, Kind kind, std::chrono::milliseconds within = 30s)
    {
        return test::spinUntil([&] { return page(container) && page(container)->state().kind == kind; }, within);
    }
    qsizetype fileRequests(const QString& path, bool ranged = false) const { return hub.fileRequests(path, ranged); }

    static QTemporaryDir* generated;
};
QTemporaryDir* OnboardingModelStepTest::generated = nullptr;
} // namespace

TEST_F(OnboardingModelStepTest, AnIntactModelIsReadyAtOnceWithoutAskingTheHub)
{
    installFiles(model.componentPaths());
    OnboardingContainerView& container = open();
    // A restored stage starts as not ready until the check says otherwise.
    EXPECT_FALSE(container.primaryButton()->isEnabled());
    ASSERT_TRUE(reaches(container, Kind::ready));
    EXPECT_TRUE(container.primaryButton()->isEnabled());
    EXPECT_EQ(page(container)->caption(), QStringLiteral("The model is installed and verified."));
    EXPECT_TRUE(page(container)->ring()->isComplete());
    // Asked last, so a request made at any point on the way to ready would be seen.
    EXPECT_TRUE(hub.requests().isEmpty());
}

TEST_F(OnboardingModelStepTest, AMissingFileIsDownloadedByItselfAndTheStageBecomesReady)
{
    // tokens.txt is left out. No button is clicked before ready, so the page has to start the
    // install on its own.
    installFiles({ "encoder.int8.onnx", "decoder.int8.onnx", "joiner.int8.onnx" });
    OnboardingContainerView& container = open();
    ASSERT_TRUE(reaches(container, Kind::ready));
    EXPECT_TRUE(container.primaryButton()->isEnabled());
    EXPECT_EQ(test::readFile(modelFolder() + "/tokens.txt"), test::readFile(generated->filePath("tokens.txt")));
    // Throws on a bad install, so this also covers the three planted files, not just the
    // downloaded one.
    EXPECT_NO_THROW(environment->modelStore()->verify(model));

    container.primaryButton()->click();
    EXPECT_EQ(container.flow().stage(), OnboardingStage::shortcut);
}

TEST_F(OnboardingModelStepTest, AnInterruptedDownloadOffersRetryWhichResumesWithARangeRequest)
{
    // Breaks off the encoder's transfer part-way, which leaves a partial file for the retry to
    // build on.
    hub.configure({ .cutAfter = { { "encoder.int8.onnx", 4000 } } });
    OnboardingContainerView& container = open();
    ASSERT_TRUE(reaches(container, Kind::failed));
    EXPECT_EQ(page(container)->failureText(),
        QStringLiteral("The download was interrupted. Retrying picks up where it stopped — you won’t start over."));
    ASSERT_NE(page(container)->retryButton(), nullptr);
    EXPECT_FALSE(container.primaryButton()->isEnabled());

    // Lifts the cut. This must come before the click, or the retry would be interrupted as well.
    hub.configure({});
    page(container)->retryButton()->click();
    // No events are processed after the click, so the click itself must switch the page to
    // running.
    EXPECT_EQ(page(container)->state().kind, Kind::running);
    ASSERT_TRUE(reaches(container, Kind::ready));
    // One ranged request means the retry went on from the partial file, and did so in a single
    // attempt.
    EXPECT_EQ(fileRequests("encoder.int8.onnx", true), 1);
    EXPECT_TRUE(container.primaryButton()->isEnabled());
}

TEST_F(OnboardingModelStepTest, AnUnreachableHostExplainsItselfWithoutRetry)
{
    // Listening briefly makes the system pick a free port. Once closed, it refuses connections at
    // once, so the test need not wait for a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    environment = makeEnvironment(nowhere);

    OnboardingContainerView& container = open();
    ASSERT_TRUE(reaches(container, Kind::failed));
    EXPECT_TRUE(page(container)->failureText().startsWith(QStringLiteral("Mivato can’t reach the model host.")));
    // The button is absent, not just disabled, unlike after an interrupted download.
    EXPECT_EQ(page(container)->retryButton(), nullptr);
    EXPECT_FALSE(container.primaryButton()->isEnabled());
}

TEST_F(OnboardingModelStepTest, LeavingStopsTheInstallThePageStartedByItself)
{
    hub.configure({ .throttled = { "tokens.txt" } });
    OnboardingContainerView& container = open();
    // Makes sure the install is under way. Going back earlier could pass the test with nothing to
    // stop.
    ASSERT_TRUE(test::spinUntil([&] { return fileRequests("tokens.txt") > 0; }, 30s));
    container.backButton()->click();
    EXPECT_EQ(container.flow().stage(), OnboardingStage::microphone);
    EXPECT_EQ(preferences.onboardingStage(), OnboardingStage::microphone);
    EXPECT_TRUE(container.primaryButton()->isEnabled());

    // Stopped, not finished: the trickling file never completes.
    ASSERT_TRUE(test::spinUntil([] { return ModelNetworkGate::runningDownloads() == 0; }, 10s));
    // An unfinished transfer must not leave a file under the final name, where it could be taken
    // for an installed one.
    EXPECT_FALSE(QFile::exists(modelFolder() + "/tokens.txt"));
    EXPECT_ANY_THROW(environment->modelStore()->verify(model));
}

// The counterpart of the test above: an install the user asked for with a button is not stopped by
// leaving the page.
TEST_F(OnboardingModelStepTest, AButtonsInstallOutlivesThePageAndAPageShownAgainJoinsIt)
{
    // The cut is only a way to get a retry button, since the first install starts without a click.
    hub.configure({ .cutAfter = { { "encoder.int8.onnx", 4000 } } });
    OnboardingContainerView& container = open();
    ASSERT_TRUE(reaches(container, Kind::failed));

    hub.configure({ .throttled = { "tokens.txt" } });
    // The failed first install has already asked for the encoder, and the retry asks again. Taking
    // the count before the click keeps those earlier requests out of the tally.
    const qsizetype before = hub.requests().size();
    page(container)->retryButton()->click();
    ASSERT_TRUE(test::spinUntil([&] { return fileRequests("tokens.txt") > 0; }, 30s));

    container.backButton()->click(); // the retry keeps going
    EXPECT_GT(ModelNetworkGate::runningDownloads(), 0);
    container.primaryButton()->click(); // and the page shown again joins it
    ASSERT_EQ(container.flow().stage(), OnboardingStage::model);
    ASSERT_TRUE(reaches(container, Kind::ready, 60s));
    EXPECT_TRUE(container.primaryButton()->isEnabled());
    // One set of requests: no file was asked for twice since the retry.
    std::map<QByteArray, int> requested;
    // Only file downloads have /resolve/ in their path, so other requests to the hub are not
    // counted.
    for (qsizetype i = 0; i < hub.requests().size(); ++i)
        if (hub.requests()[i].path.contains("/resolve/") && i >= before)
            ++requested[hub.requests()[i].path];
    for (const auto& [path, count] : requested)
        EXPECT_EQ(count, 1) << path.constData();
    EXPECT_EQ(fileRequests("tokens.txt"), 1);
}

TEST_F(OnboardingModelStepTest, WithoutAModelStoreTheStageNeverBecomesReady)
{
    // Built by hand and not through open(), because the missing store has to be passed in. No
    // stage is saved, so the flow begins at its first one and three advances lead to the model.
    OnboardingContainerView container(
        { .preferences = preferences, .onFinished = {}, .modelStore = nullptr, .model = model });
    container.flow().advance(); // permissions
    container.flow().advance(); // microphone
    container.flow().advance(); // model
    container.show();
    auto* step = page(container);
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->downloadButton(), nullptr);
    step->downloadButton()->click();
    // Gives work queued by the click a chance to run, so that idle is not just seen too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(step->state().kind, Kind::idle);
    EXPECT_FALSE(container.primaryButton()->isEnabled());
    EXPECT_TRUE(hub.requests().isEmpty());
}
