// The first-run flow and its container: where a run starts or resumes, what
// each stage change saves, when the primary button works, and how the flow
// ends.
#include "ui/onboarding/OnboardingFlow.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/SpinUntil.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/onboarding/ModelDownloadStepView.h"
#include "ui/onboarding/OnboardingContainerView.h"
#include "ui/onboarding/OnboardingStageDetails.h"
#include "ui/onboarding/OnboardingStepPlaceholderView.h"
#include "ui/onboarding/WelcomeStepView.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
class OnboardingFlowTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
    // Built over `store`, so it has to be declared after it. Both work on the same data, which
    // lets a test set a stage through `preferences` and read the raw saved text through
    // savedStage().
    AppPreferences preferences { store };
    int finished = 0;

    std::unique_ptr<OnboardingContainerView> container()
    {
        // A desktop where everything holds, and a try-out that hears "hello".
        auto made
            = std::make_unique<OnboardingContainerView>(OnboardingContainerView::Inputs { .preferences = preferences,
                .onFinished = [this] { ++finished; },
                .modelStore = nullptr,
                .runTrial =
                    [](std::function<void(const ShortcutTrialResult&)> handler) {
                        // The answer is given inside the call, before the id 1 is returned, so the
                        // step has to cope with a result that comes before it knows the id of its
                        // own try-out.
                        handler(QStringLiteral("hello"));
                        return quint64(1);
                    },
                .probes = { [] { return true; }, [] { return true; }, [] { return true; }, [](SettingsPanel) {} } });
        made->show();
        return made;
    }
    // Reads the stored text itself and not a parsed stage, so an empty result means that no stage
    // was ever written, which a fallback to welcome would hide.
    std::optional<QString> savedStage() const { return store.string(PreferenceKey::onboardingStage); }
};
} // namespace

TEST_F(OnboardingFlowTest, ARunStartsOrResumesWhereTheSavedStageSays)
{
    const struct {
        std::optional<QString> saved;
        OnboardingStage stage;
    } cases[] = {
        { std::nullopt, OnboardingStage::welcome },
        { QStringLiteral("model"), OnboardingStage::model },
        { QStringLiteral("hotkeyMode"), OnboardingStage::shortcut }, // the older name
        { QStringLiteral("junk"), OnboardingStage::welcome },
    };
    for (const auto& c : cases) {
        // Each case gets a store of its own, so a stage saved for one row cannot decide where the
        // next one starts. For the first row the key is left out altogether.
        MemoryPreferenceStore fresh;
        if (c.saved)
            fresh.setString(PreferenceKey::onboardingStage, *c.saved);
        EXPECT_EQ(OnboardingFlow(AppPreferences(fresh)).stage(), c.stage) << c.saved.value_or("none").toStdString();
    }
}

TEST_F(OnboardingFlowTest, EveryStageChangeIsSavedAndFinishingWritesTheFlagOnce)
{
    auto view = container();
    EXPECT_TRUE(dynamic_cast<WelcomeStepView*>(view->step()));
    EXPECT_FALSE(view->backButton()->isVisible());
    EXPECT_FALSE(view->progressBar()->isVisible());
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Continue"));
    EXPECT_FALSE(savedStage()); // nothing is written before the first step

    view->primaryButton()->click();
    EXPECT_EQ(savedStage(), QStringLiteral("permissions"));
    EXPECT_TRUE(view->backButton()->isVisible());
    EXPECT_EQ(view->backButton()->accessibleName(), QStringLiteral("Back"));
    // A click on a disabled button does nothing, so the test must wait for the probes to answer
    // before it presses Continue on the permissions stage.
    ASSERT_TRUE(test::spinUntil([&] { return view->isStepReady(); }, 10s)) << "once the desktop has answered";
    // Two clicks go from permissions to microphone and on to model. No wait is needed between
    // them, because without a capture the microphone stage is ready as soon as it shows.
    view->primaryButton()->click();
    view->primaryButton()->click();
    EXPECT_EQ(savedStage(), QStringLiteral("model"));
    view->backButton()->click();
    EXPECT_EQ(savedStage(), QStringLiteral("microphone"));
    EXPECT_EQ(view->flow().stage(), OnboardingStage::microphone);

    // Moves the flow directly, from microphone to model and from model to shortcut. The button
    // could not do the second move: with no model store it stays disabled on the model stage,
    // while advance() does not ask whether the step is ready.
    view->flow().advance(); // the model stage waits for its model
    view->flow().advance();
    EXPECT_EQ(view->flow().stage(), OnboardingStage::shortcut);
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Start using Mivato"));
    ASSERT_TRUE(test::spinUntil([&] { return view->isStepReady(); }, 10s)) << "once the try-out has heard words";
    view->primaryButton()->click();
    EXPECT_TRUE(preferences.onboardingCompleted());
    // Finishing sets the completed flag but leaves the saved stage at the last one; it is neither
    // cleared nor moved on.
    EXPECT_EQ(savedStage(), QStringLiteral("shortcut"));
    EXPECT_EQ(finished, 1);
    // The window is still there after the end, so the button can be pressed again. The second
    // press must not call `onFinished` another time.
    view->primaryButton()->click();
    EXPECT_EQ(finished, 1);
}

TEST_F(OnboardingFlowTest, EachStageShowsItsProgressStepAndReadiness)
{
    // Permissions wait for the desktop's answer and the try-out for words;
    // without a capture the microphone shows its placeholder and lets the
    // user go on; the model stage waits for the model, which never comes
    // without a store.
    const struct {
        // The bar moves a fifth per stage, with welcome as the first of five: permissions is the
        // second and gives 2 / 5 = 0.4, and shortcut is the fifth and gives 1.0.
        OnboardingStage stage;
        double progress;
        bool placeholder;
        bool ready;
    } cases[] = {
        { OnboardingStage::permissions, 0.4, false, false },
        { OnboardingStage::microphone, 0.6, true, true },
        { OnboardingStage::model, 0.8, false, false },
        { OnboardingStage::shortcut, 1.0, false, false },
    };
    // Every stage is reached in two ways, restored from the saved value when the container is
    // built and entered by advancing from the stage before. Both must end in the same view and the
    // same readiness.
    for (const bool restored : { false, true }) {
        for (const auto& c : cases) {
            const QString name = rawValue(c.stage) + (restored ? " restored" : " entered");
            std::unique_ptr<OnboardingContainerView> view;
            if (restored) {
                preferences.setOnboardingStage(c.stage);
                view = container();
            } else {
                // For the model row this saves microphone, builds the container there and advances
                // once. The value() call needs a previous stage to exist, so welcome cannot be
                // added to the table.
                preferences.setOnboardingStage(OnboardingStageDetails::previous(c.stage).value());
                view = container();
                view->flow().advance();
            }
            ASSERT_EQ(view->flow().stage(), c.stage) << name.toStdString();
            EXPECT_DOUBLE_EQ(view->progressBar()->value(), c.progress) << name.toStdString();
            EXPECT_DOUBLE_EQ(OnboardingStageDetails::progress(c.stage), c.progress);
            EXPECT_EQ(bool(qobject_cast<OnboardingStepPlaceholderView*>(view->step())), c.placeholder)
                << name.toStdString();
            // Read without letting the step wait for its answers, so the table gives the readiness
            // at first sight. That is why permissions and shortcut are false here, although the
            // same probes and try-out make them ready in the test above.
            EXPECT_EQ(view->primaryButton()->isEnabled(), c.ready) << name.toStdString();
            EXPECT_EQ(view->isStepReady(), c.ready) << name.toStdString();
        }
    }
}

TEST_F(OnboardingFlowTest, ReturnPressesThePrimaryButtonOnlyWhileItIsEnabled)
{
    preferences.setOnboardingStage(OnboardingStage::microphone);
    auto view = container();
    view->activateWindow();
    // The key press should reach a window that has the focus, as it would for a user. The test
    // stops here if the window is never activated, since the checks below would then say nothing
    // about the button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));

    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_EQ(view->flow().stage(), OnboardingStage::model);
    ASSERT_TRUE(qobject_cast<ModelDownloadStepView*>(view->step()));
    EXPECT_FALSE(view->primaryButton()->isEnabled());
    // The same key as before, now with the button disabled: it must neither move the flow nor
    // change the saved stage.
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(view->flow().stage(), OnboardingStage::model);
    EXPECT_EQ(savedStage(), QStringLiteral("model"));
}

TEST_F(OnboardingFlowTest, TheWindowIsFixedAndDarkWhateverTheAppearance)
{
    auto view = container();
    EXPECT_EQ(view->size(), QSize(500, 580));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_EQ(colorSchemeOf(view.get()), ColorScheme::dark);
}
